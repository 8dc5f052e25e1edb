#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay.h"

// There is no window yet: without --autoplay one game is played at real-time pace, so that it can be
// watched line by line; --autoplay plays as fast as the machine allows.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool autoplay = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--autoplay") {
      autoplay = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << twinpath::AutoplayUsage();
      return 0;
    } else {
      args.push_back(std::move(arg));
    }
  }
  std::string error;
  std::optional<twinpath::AutoplayOptions> options = twinpath::ParseAutoplayOptions(args, error);
  if (!options) {
    std::cerr << "twinpath: " << error << '\n' << twinpath::AutoplayUsage();
    return 2;
  }
  if (!autoplay) {
    if (options->speed <= 0.0) options->speed = 1.0;
    std::cout << "twinpath: no window yet; watching the hint pair play one game at " << options->speed
              << "x speed (Ctrl+C stops it, --autoplay plays at full speed)" << std::endl;
  }
  return twinpath::RunAutoplay(*options, std::cout, std::cerr);
}
