#pragma once

#include <cstdint>
#include <vector>

namespace twinpath {

// A rectangle of window pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelRect United(const PixelRect& o) const {
    return {x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1, y1 > o.y1 ? y1 : o.y1};
  }
  PixelRect Intersected(const PixelRect& o) const {
    return {x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
  }
  long long Area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One thing a frame draws: what it looks like (a hash of its picture and colour) and where.
struct DrawnPiece {
  std::uint64_t look = 0;
  PixelRect bounds;
};

// The parts of the window that must be drawn again to turn the picture of `before` into that of
// `after`: the places of pieces that appeared, vanished or changed, merged into at most `maxRects`
// rectangles that do not overlap (too many: the nearest join first). Pieces that are the same in both
// frames cost nothing.
std::vector<PixelRect> Damage(const std::vector<DrawnPiece>& before, const std::vector<DrawnPiece>& after,
                              std::size_t maxRects = 8);

}  // namespace twinpath
