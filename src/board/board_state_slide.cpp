// The level rules on the model. Which lanes have a gap before a tile is read off the masks for a
// whole rule at once (the rows from the column masks, the columns from the row masks), so a slide
// after one match touches only the lanes that match opened.

#include <bit>
#include <cstdint>
#include <limits>

#include "board/board_state.h"
#include "board/cell_key.h"
#include "board/slide_lanes.h"

namespace twinpath {

namespace {

using Mask = std::uint64_t;

// Bits lo..hi; none when hi < lo.
constexpr Mask Bits(int lo, int hi) {
  if (hi < lo) return 0;
  return (~Mask{0} << lo) & (~Mask{0} >> (63 - hi));
}

// The lanes laneFrom..laneTo - 1 (as bits) whose cells [start, start + length) are not closed up
// towards the lane's low or high end, read off the masks across the lanes (the row masks for
// column lanes, the column masks for row lanes) in one pass: a lane has a gap where one cross
// mask has it free and the next one away from the target end has a tile there.
template <bool towardLow>
inline Mask OpenLanes(const Mask* cross, int laneFrom, int laneTo, int start, int length) {
  Mask open = 0;
  for (int i = start; i + 1 < start + length; ++i) {
    open |= towardLow ? ~cross[i] & cross[i + 1] : cross[i] & ~cross[i + 1];
  }
  return open & Bits(laneFrom, laneTo - 1);
}

}  // namespace

int BoardState::SlideLane(int x, int y, int dx, int dy, int length, int& room) {
  // Walking from the target end, every tile moves into the first free cell behind the tiles
  // already placed: they close up in the order they had, each moving at most once. The lane's
  // tiles are read off its mask, nearest to the target end first; those already against it stay.
  const bool alongRow = dy == 0;
  const Mask mask = alongRow ? RowMask(y) : ColumnMask(x);
  const int at = alongRow ? x : y;
  const int step = alongRow ? dx : dy;
  const int start = step > 0 ? at : at - length + 1;
  Mask tiles = (mask >> start) & Bits(0, length - 1);
  // Cells from the target end: where the next tile goes.
  int free = step > 0 ? std::countr_one(tiles) : std::countl_one(tiles << (64 - length));
  tiles &= step > 0 ? ~Bits(0, free - 1) : ~Bits(length - free, length - 1);
  if (tiles == 0) return 0;
  // A lane moves at most 64 tiles: only a room smaller than that needs them counted first.
  if (room < 64) {
    int count = 0;
    for (Mask t = tiles; t != 0; t &= t - 1) ++count;
    if (count > room) {
      room = -1;
      return 0;
    }
  }
  // Each tile moves its bit in the masks across the lane; the lane's own mask is set once at the
  // end, and the hash takes each tile's two keys.
  std::int16_t* cells = this->cells();
  Mask* across = alongRow ? columnMasks() : rowMasks();
  const Mask laneBit = Mask{1} << (alongRow ? y : x);
  std::uint64_t hash = hash_;
  int moved = 0;
  for (; tiles != 0; ++moved, ++free) {
    const int bit = step > 0 ? std::countr_zero(tiles) : 63 - std::countl_zero(tiles);
    tiles &= ~(Mask{1} << bit);
    const int k = step > 0 ? bit : length - 1 - bit;  // cells from the target end
    const Point from(x + k * dx, y + k * dy);
    const Point to(x + free * dx, y + free * dy);
    const int fromCell = Index(from);
    const int toCell = Index(to);
    const int picture = cells[fromCell];
    SpotOf(from) = Spot{static_cast<std::int8_t>(to.x), static_cast<std::int8_t>(to.y)};
    cells[toCell] = static_cast<std::int16_t>(picture);
    cells[fromCell] = static_cast<std::int16_t>(kEmpty);
    across[alongRow ? from.x : from.y] &= ~laneBit;
    across[alongRow ? to.x : to.y] |= laneBit;
    hash ^= CellKey(fromCell, picture) ^ CellKey(toCell, picture);
  }
  hash_ = hash;
  // The lane's tiles now fill its first `free` cells from the end.
  Mask& own = alongRow ? rowMasks()[y] : columnMasks()[x];
  own = (own & ~Bits(start, start + length - 1)) | (step > 0 ? Bits(at, at + free - 1) : Bits(at - free + 1, at));
  room -= moved;
  return moved;
}

int BoardState::SlideRule(int rule, int& room) {
  int moved = 0;
  const Mask* rows = rowMasks();
  const Mask* columns = columnMasks();
  const auto closeUpGroup = [&](const LaneGroup group) __attribute__((always_inline)) {
    // Rows are read off the column masks and columns off the row masks. Closing up one lane
    // changes only its own bit of those, so the other lanes stay as they were found.
    const Mask* cross = group.alongRow ? columns : rows;
    Mask open = group.towardLow ? OpenLanes<true>(cross, group.from, group.to, group.start, group.length)
                                : OpenLanes<false>(cross, group.from, group.to, group.start, group.length);
    for (; open != 0 && room >= 0; open &= open - 1) {
      const int line = std::countr_zero(open);
      const int end = group.towardLow ? group.start : group.start + group.length - 1;
      const int step = group.towardLow ? 1 : -1;
      if (group.alongRow) {
        moved += SlideLane(end, line, step, 0, group.length, room);
      } else {
        moved += SlideLane(line, end, 0, step, group.length, room);
      }
    }
  };
  const auto closeUp = [&](const RuleLanes lanes) __attribute__((always_inline)) {
    if (lanes.count > 0) closeUpGroup(lanes.groups[0]);
    if (lanes.count > 1) closeUpGroup(lanes.groups[1]);
  };
  // Each rule by name, so that its lanes' ways are known where they are closed up.
  switch (rule) {
    case 2: closeUp(LanesOf(2, cols_, rows_)); break;
    case 3: closeUp(LanesOf(3, cols_, rows_)); break;
    case 4: closeUp(LanesOf(4, cols_, rows_)); break;
    case 5: closeUp(LanesOf(5, cols_, rows_)); break;
    case 6: closeUp(LanesOf(6, cols_, rows_)); break;
    case 7: closeUp(LanesOf(7, cols_, rows_)); break;
    case 8: closeUp(LanesOf(8, cols_, rows_)); break;
    case 9: closeUp(LanesOf(9, cols_, rows_)); break;
    case 10: closeUp(LanesOf(10, cols_, rows_)); break;
    case 11: closeUp(LanesOf(11, cols_, rows_)); break;
    default: break;
  }
  return moved;
}

int BoardState::Slide(int level) { return SlideWithin(level, std::numeric_limits<int>::max()); }

int BoardState::SlideWithin(int level, int mostMoved) {
  const LevelRules rules = RulesOf(level);
  int moved = 0;
  int room = mostMoved;
  for (int k = 0; k < rules.count && room >= 0; ++k) moved += SlideRule(rules.rules[k], room);
  return room < 0 ? -1 : moved;
}

}  // namespace twinpath
