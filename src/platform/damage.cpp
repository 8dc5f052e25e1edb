#include "platform/damage.h"

#include <unordered_map>

namespace twinpath {

namespace {

// A piece is the same in two frames when it looks the same in the same place.
std::uint64_t Key(const DrawnPiece& p) {
  std::uint64_t key = p.look;
  for (int v : {p.bounds.x0, p.bounds.y0, p.bounds.x1, p.bounds.y1}) {
    key = (key ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))) * 1099511628211ull;
  }
  return key;
}

// Pieces of `from` that `against` does not have as often, added to `out`.
void Unmatched(const std::vector<DrawnPiece>& from, const std::vector<DrawnPiece>& against,
               std::vector<PixelRect>& out) {
  std::unordered_map<std::uint64_t, int> counts;
  for (const DrawnPiece& p : against) ++counts[Key(p)];
  for (const DrawnPiece& p : from) {
    auto it = counts.find(Key(p));
    if (it != counts.end() && it->second > 0) {
      --it->second;
    } else if (!p.bounds.empty()) {
      out.push_back(p.bounds);
    }
  }
}

}  // namespace

std::vector<PixelRect> Damage(const std::vector<DrawnPiece>& before, const std::vector<DrawnPiece>& after,
                              std::size_t maxRects) {
  std::vector<PixelRect> rects;
  Unmatched(after, before, rects);
  Unmatched(before, after, rects);
  // Overlapping rectangles become one, until none overlaps.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (rects[i].Overlaps(rects[j])) {
          rects[i] = rects[i].United(rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
  // Too many: the two whose union adds the least area become one, until few enough are left, so that
  // damage in far-apart places (a burst here, a label there) does not become one rectangle over all.
  while (maxRects > 0 && rects.size() > maxRects) {
    std::size_t bestI = 0, bestJ = 1;
    long long bestCost = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const long long cost = rects[i].United(rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (bestCost < 0 || cost < bestCost) {
          bestCost = cost;
          bestI = i;
          bestJ = j;
        }
      }
    }
    rects[bestI] = rects[bestI].United(rects[bestJ]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    // The union may now overlap others: they join it.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t j = 0; j < rects.size(); ++j) {
        if (j != bestI && rects[bestI].Overlaps(rects[j])) {
          rects[bestI] = rects[bestI].United(rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          if (j < bestI) --bestI;
          merged = true;
          break;
        }
      }
    }
  }
  return rects;
}

}  // namespace twinpath
