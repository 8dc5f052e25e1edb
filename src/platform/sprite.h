#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace twinpath {

// A picture: straight RGBA pixels, row-major from the top-left, 0xRRGGBBAA per pixel. A sprite without
// pixels draws as a solid rectangle of the image's tint. Sprites are made by the game's own art code;
// renderers upload them as they first see them.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace twinpath
