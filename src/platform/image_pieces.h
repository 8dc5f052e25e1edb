#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace twinpath {

// A part of an image to draw: a rectangle in the object's own space (canvas units, y up) and the
// part of the texture that covers it (pixels, y down; v0 at the rectangle's bottom edge y0).
struct ImagePiece {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// The pieces that draw `image` over `rect`: one for a plain picture, nine for a nine-sliced one
// (corners keep their size, edges stretch along one axis, the middle along both), each cut back to
// the fill amount. `region` is where the picture lies on its texture; without a texture (a solid
// rectangle) pass an empty region and ignore the texture coordinates.
std::vector<ImagePiece> ImagePieces(const Image& image, const RectGeometry& rect, const SpriteRegion& region,
                                    const SliceBorder& slice, float pixelsPerUnit);

}  // namespace twinpath
