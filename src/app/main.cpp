/*
 * Sorts the command line into one of two runs and hands the rest to that run's own parser. A
 * refused argument ends with exit code 2 and the usage on the error stream; otherwise the exit
 * code is the one the run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/play/play_command.h"

// `twinpath` plays in a window; `twinpath --autoplay` plays whole games without one.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool autoplay = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--autoplay") {
      autoplay = true;
    } else if (arg == "--version") {
      // Answered as soon as it is met, so nothing after it is read.
      std::cout << twinpath::VersionLine() << '\n';
      return 0;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << twinpath::PlayUsage() << "\nwithout a window:\n" << twinpath::AutoplayUsage();
      return 0;
    } else {
      // Kept unchecked, because a later --autoplay still decides which parser reads it.
      args.push_back(std::move(arg));
    }
  }
  std::string error;
  if (autoplay) {
    std::optional<twinpath::AutoplayOptions> options = twinpath::ParseAutoplayOptions(args, error);
    if (!options) {
      std::cerr << "twinpath: " << error << '\n' << twinpath::AutoplayUsage();
      return 2;
    }
    return twinpath::RunAutoplay(*options, std::cout, std::cerr);
  }
  std::optional<twinpath::PlayOptions> options = twinpath::ParsePlayOptions(args, error);
  if (!options) {
    std::cerr << "twinpath: " << error << '\n' << twinpath::PlayUsage();
    return 2;
  }
  return twinpath::RunPlay(*options, std::cout, std::cerr);
}
