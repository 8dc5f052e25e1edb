#pragma once

#include <iosfwd>

#include "app/play/play_options.h"

namespace twinpath {

// The play command: the game in a window on the SDL host, with its preferences in the user's data
// directory (or --data-dir). Without a display it says so in one line, names --autoplay, and returns
// a non-zero exit code.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace twinpath
