#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace twinpath {

// Where a picture lies on a sheet, in pixels from the sheet's top-left corner.
struct SpriteRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Nine-slice insets in pixels: when any is non-zero the corners keep their size (in canvas units,
// inset / pixelsPerUnit), the edges stretch along one axis and the middle along both. Panels, pills and
// bars of any size come from one small picture this way.
struct SliceBorder {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool any() const { return left != 0 || right != 0 || top != 0 || bottom != 0; }
};

// A picture: straight RGBA pixels, row-major from the top-left, 0xRRGGBBAA per pixel. A sprite without
// pixels and without a sheet draws as a solid rectangle of the image's tint. Renderers upload a sprite's
// pixels (or its sheet's, once for every picture cut from it) as they first see it.
struct Sprite {
  std::string name;
  int width = 0;   // pixels (the region's size when the picture is cut from a sheet)
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // Set when the picture is a region of a packed sheet; `pixels` is then empty.
  std::shared_ptr<const Sprite> sheet;
  SpriteRegion region;
  SliceBorder slice;
  // Pixels per canvas unit of the picture as drawn at its nominal size (2 for art rasterized for a
  // window of twice the canvas's resolution); scales the slice insets.
  float pixelsPerUnit = 1.0f;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace twinpath
