/*
 * Builds the textured rectangles that draw an image: first the whole picture or a 3 by 3 grid,
 * then a trim to the fill amount. The grid pairs four x and four y lines with matching texture
 * lines, so neighbouring pieces share their edges exactly. The fill limit is measured over the
 * whole rectangle, not per piece.
 */
#include "platform/image_pieces.h"

#include <algorithm>

namespace twinpath {

namespace {

// Cuts the piece at x = limit (keeping the left part) or y = limit (keeping the bottom part), moving
// the texture coordinates along.
void CutRight(ImagePiece& p, float limit) {
  if (p.x1 <= limit) return;
  // A piece from 0 to 10 cut at 4 gives k = 0.4, so a u range of 0 to 50 ends at 20.
  const float k = p.x1 > p.x0 ? (limit - p.x0) / (p.x1 - p.x0) : 0.0f;
  p.u1 = p.u0 + (p.u1 - p.u0) * k;
  p.x1 = limit;
}

void CutTop(ImagePiece& p, float limit) {
  if (p.y1 <= limit) return;
  const float k = p.y1 > p.y0 ? (limit - p.y0) / (p.y1 - p.y0) : 0.0f;
  p.v1 = p.v0 + (p.v1 - p.v0) * k;
  p.y1 = limit;
}

}  // namespace

std::vector<ImagePiece> ImagePieces(const Image& image, const RectGeometry& rect, const SpriteRegion& region,
                                    const SliceBorder& slice, float pixelsPerUnit) {
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  const float u0 = static_cast<float>(region.x), u1 = static_cast<float>(region.x + region.width);
  const float vTop = static_cast<float>(region.y), vBottom = static_cast<float>(region.y + region.height);
  std::vector<ImagePiece> pieces;
  if (!slice.any() || region.width <= 0 || region.height <= 0) {
    pieces.push_back({x0, y0, x1, y1, u0, vBottom, u1, vTop});
  } else {
    // A zero or negative density counts as one texture pixel per unit, which avoids dividing by
    // zero.
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    float left = static_cast<float>(slice.left) / ppu, right = static_cast<float>(slice.right) / ppu;
    float bottom = static_cast<float>(slice.bottom) / ppu, top = static_cast<float>(slice.top) / ppu;
    // A rectangle smaller than its corners shrinks the corners alike rather than overlapping them.
    const float width = x1 - x0, height = y1 - y0;
    if (left + right > width && left + right > 0.0f) {
      // Width 30 with borders of 20 and 40 gives k = 0.5: they become 10 and 20, and the middle
      // column has no width left.
      const float k = width / (left + right);
      left *= k;
      right *= k;
    }
    if (bottom + top > height && bottom + top > 0.0f) {
      const float k = height / (bottom + top);
      bottom *= k;
      top *= k;
    }
    const float xs[4] = {x0, x0 + left, x1 - right, x1};
    const float ys[4] = {y0, y0 + bottom, y1 - top, y1};
    const float us[4] = {u0, u0 + static_cast<float>(slice.left), u1 - static_cast<float>(slice.right), u1};
    // Rows go up while texture y goes down, so v starts at the region's bottom and decreases.
    const float vs[4] = {vBottom, vBottom - static_cast<float>(slice.bottom), vTop + static_cast<float>(slice.top),
                         vTop};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // A zero border or a squeezed-out middle leaves a column or row without area.
        if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
        pieces.push_back({xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]});
      }
    }
  }

  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fillMethod != FillMethod::None && fill < 1.0f) {
    for (ImagePiece& p : pieces) {
      if (image.fillMethod == FillMethod::LeftToRight) {
        CutRight(p, x0 + (x1 - x0) * fill);
      } else {
        CutTop(p, y0 + (y1 - y0) * fill);
      }
    }
    // A piece wholly beyond the limit now ends before it starts, as 20 to 30 cut at 12 becomes 20
    // to 12, and is dropped here.
    std::erase_if(pieces, [](const ImagePiece& p) { return p.x1 <= p.x0 || p.y1 <= p.y0; });
  }
  return pieces;
}

}  // namespace twinpath
