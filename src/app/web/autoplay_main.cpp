#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay.h"

// `twinpath --autoplay` built for the browser's toolchain and run under node: the same games, line for
// line, as the native build plays.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg != "--autoplay") args.push_back(std::move(arg));
  }
  std::string error;
  std::optional<twinpath::AutoplayOptions> options = twinpath::ParseAutoplayOptions(args, error);
  if (!options) {
    std::cerr << "twinpath: " << error << '\n' << twinpath::AutoplayUsage();
    return 2;
  }
  return twinpath::RunAutoplay(*options, std::cout, std::cerr);
}
