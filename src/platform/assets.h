#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite.h"

namespace twinpath {

// What the game asks of a picture: its name and its size in canvas units at which it is drawn
// normally (the platform family rasterizes to that size times the window's scale).
struct SpriteSpec {
  std::string name;
  int width = 0;
  int height = 0;
  SliceBorder slice;  // in canvas units; the family scales it to pixels
};

// Pictures by name, made or loaded by the platform family (the window's family renders emoji and
// rasterizes the game's SVG files; the headless family answers with placeholders of the right size).
class Assets {
 public:
  virtual ~Assets() = default;
  // The picture called `name`. Never null: a name the family cannot make gives a placeholder of the
  // catalogue entry's size and one error line, so the scene always has something to draw.
  virtual SpriteRef GetSprite(std::string_view name) = 0;
};

}  // namespace twinpath
