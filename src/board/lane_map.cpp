/*
 * Flattens a slide rule's lanes into arrays indexed by cell, so that following a slide takes
 * lookups instead of geometry. The lookups need a Build first, which returns early when rule and
 * size are unchanged.
 */
#include "board/lane_map.h"

#include "board/slide_lanes.h"

namespace twinpath {

void LaneMap::Build(int rule, int cols, int rows) {
  if (rule == rule_ && cols == cols_ && rows == rows_) return;
  rule_ = rule;
  cols_ = cols;
  rows_ = rows;
  lanes_.clear();
  order_.clear();
  orderCells_.clear();
  places_.assign(static_cast<std::size_t>(cols * rows), Place{});
  behind_.assign(places_.size(), -1);
  const RuleLanes lanes = LanesOf(rule, cols, rows);
  for (int g = 0; g < lanes.count; ++g) {
    const LaneGroup& group = lanes.groups[g];
    if (group.length <= 0) continue;
    // Shifting a 64-bit value by 64 is undefined, so that length takes all ones; length 3 gives
    // 0b111.
    const std::uint64_t all = group.length >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << group.length) - 1;
    for (int line = group.from; line < group.to; ++line) {
      const int index = static_cast<int>(lanes_.size());
      lanes_.push_back(Lane{group.alongRow, line, all << group.start, static_cast<int>(order_.size()),
                            group.towardLow ? group.start : group.start + group.length - 1, group.towardLow});
      for (int k = 0; k < group.length; ++k) {
        // With start 2 and length 4, a lane closing towards its high end is walked 5, 4, 3, 2.
        const int along = group.towardLow ? group.start + k : group.start + group.length - 1 - k;
        const Point p = group.alongRow ? Point(along, line) : Point(line, along);
        const int cell = CellIndex(p);
        // The list still ends with this lane's previous cell, so the link must be set before the
        // push.
        if (k > 0) behind_[static_cast<std::size_t>(orderCells_.back())] = cell;
        order_.push_back(p);
        orderCells_.push_back(cell);
        places_[static_cast<std::size_t>(cell)] = Place{index, k};
      }
    }
  }
}

}  // namespace twinpath
