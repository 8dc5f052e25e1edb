// The level rules on the model. Which lanes have a gap before a tile is read off the masks for a
// whole rule at once (the rows from the column masks, the columns from the row masks), so a slide
// after one match touches only the lanes that match opened.

#include <bit>
#include <cstdint>

#include "board/board_state.h"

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

void BoardState::SlideLane(int x, int y, int dx, int dy, int length) {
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
  while (tiles != 0) {
    const int bit = step > 0 ? std::countr_zero(tiles) : 63 - std::countl_zero(tiles);
    tiles &= ~(Mask{1} << bit);
    const int k = step > 0 ? bit : length - 1 - bit;  // cells from the target end
    MoveTile(Point(x + k * dx, y + k * dy), Point(x + free * dx, y + free * dy));
    ++free;
  }
}

void BoardState::SlideRule(int rule) {
  const int c = cols_;
  const int r = rows_;
  const int halfC = c / 2;
  const int halfR = r / 2;
  // Closes up cells [start, start + length) of the rows in `open` towards the low or high end.
  const auto rowLanes = [&](Mask open, int start, int length, bool towardLow) {
    for (; open != 0; open &= open - 1) {
      const int y = std::countr_zero(open);
      if (towardLow) {
        SlideLane(start, y, 1, 0, length);
      } else {
        SlideLane(start + length - 1, y, -1, 0, length);
      }
    }
  };
  // The same for rows [start, start + length) of the columns in `open`. Closing up one lane
  // changes only its own bit of the cross masks, so the others stay as they were found.
  const auto columnLanes = [&](Mask open, int start, int length, bool towardLow) {
    for (; open != 0; open &= open - 1) {
      const int x = std::countr_zero(open);
      if (towardLow) {
        SlideLane(x, start, 0, 1, length);
      } else {
        SlideLane(x, start + length - 1, 0, -1, length);
      }
    }
  };
  const Mask* rows = rowMasks();
  const Mask* columns = columnMasks();
  switch (rule) {
    case 2:  // up
      columnLanes(OpenLanes<true>(rows, 0, c, 0, r), 0, r, true);
      break;
    case 3:  // right
      rowLanes(OpenLanes<false>(columns, 0, r, 0, c), 0, c, false);
      break;
    case 4:  // down
      columnLanes(OpenLanes<false>(rows, 0, c, 0, r), 0, r, false);
      break;
    case 5:  // left
      rowLanes(OpenLanes<true>(columns, 0, r, 0, c), 0, c, true);
      break;
    case 6:  // halves apart, sideways
      rowLanes(OpenLanes<true>(columns, 0, r, 0, halfC), 0, halfC, true);
      rowLanes(OpenLanes<false>(columns, 0, r, halfC, c - halfC), halfC, c - halfC, false);
      break;
    case 7:  // halves apart, vertically
      columnLanes(OpenLanes<true>(rows, 0, c, 0, halfR), 0, halfR, true);
      columnLanes(OpenLanes<false>(rows, 0, c, halfR, r - halfR), halfR, r - halfR, false);
      break;
    case 8:  // halves together, vertically
      columnLanes(OpenLanes<false>(rows, 0, c, 0, halfR), 0, halfR, false);
      columnLanes(OpenLanes<true>(rows, 0, c, halfR, r - halfR), halfR, r - halfR, true);
      break;
    case 9:  // halves together, sideways
      rowLanes(OpenLanes<false>(columns, 0, r, 0, halfC), 0, halfC, false);
      rowLanes(OpenLanes<true>(columns, 0, r, halfC, c - halfC), halfC, c - halfC, true);
      break;
    case 10:  // top half right, bottom half left
      rowLanes(OpenLanes<false>(columns, 0, halfR, 0, c), 0, c, false);
      rowLanes(OpenLanes<true>(columns, halfR, r, 0, c), 0, c, true);
      break;
    case 11:  // left half up, right half down
      columnLanes(OpenLanes<true>(rows, 0, halfC, 0, r), 0, r, true);
      columnLanes(OpenLanes<false>(rows, halfC, c, 0, r), 0, r, false);
      break;
    default:
      break;
  }
}

void BoardState::Slide(int level) {
  switch (level) {
    case 12:
      SlideRule(9);
      SlideRule(8);
      break;
    case 13:
      SlideRule(6);
      SlideRule(7);
      break;
    default:
      SlideRule(level);
      break;
  }
}

}  // namespace twinpath
