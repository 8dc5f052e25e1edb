#pragma once

#include <string>
#include <string_view>

namespace twinpath {

// A file's path shown whole in a box of a given width: at the largest size that fits (down to the
// text floor), and where even the floor is too wide, broken after a '/' into as few lines as fit.
// A path is one long word, so a label's own layout would run it out of its card.
struct FittedPath {
  std::string text;  // the path, with '\n' where it breaks
  float fontSize = 0.0f;
};

FittedPath FitPath(std::string_view path, float boxWidth, float largest, float smallest);

}  // namespace twinpath
