// The level rules on the model. Which lanes have a gap before a tile is read off the masks for a
// whole rule at once (for columns, all of them from the row masks in one pass), so a slide after
// one match touches only the lanes that match opened.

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

// Whether cells [start, start + length) of a row (or column) mask hold a tile with a free cell
// between it and the lane's target end: a free cell right before an occupied one, seen from that
// end.
inline bool LaneOpen(Mask mask, int start, int length, bool towardLow) {
  const Mask nextOccupied = mask >> 1;  // bit i: cell i + 1
  const Mask gaps = towardLow ? ~mask & nextOccupied : mask & ~nextOccupied;
  return (gaps & Bits(start, start + length - 2)) != 0;
}

}  // namespace

void BoardState::SlideLane(int x, int y, int dx, int dy, int length) {
  // Walking from the target end, every tile moves into the first free cell behind the tiles
  // already placed: they close up in the order they had, each moving at most once. The lane's
  // tiles are read off its mask, nearest to the target end first.
  const bool alongRow = dy == 0;
  const Mask mask = alongRow ? RowMask(y) : ColumnMask(x);
  const int at = alongRow ? x : y;
  const int step = alongRow ? dx : dy;
  const int start = step > 0 ? at : at - length + 1;
  Mask tiles = (mask >> start) & Bits(0, length - 1);
  int free = 0;  // cells from the target end
  while (tiles != 0) {
    const int bit = step > 0 ? std::countr_zero(tiles) : 63 - std::countl_zero(tiles);
    tiles &= ~(Mask{1} << bit);
    const int k = step > 0 ? bit : length - 1 - bit;  // cells from the target end
    if (k != free) MoveTile(Point(x + k * dx, y + k * dy), Point(x + free * dx, y + free * dy));
    ++free;
  }
}

void BoardState::SlideRule(int rule) {
  const int c = cols_;
  const int r = rows_;
  const int halfC = c / 2;
  const int halfR = r / 2;
  // Rows yFrom..yTo - 1, each closing up cells [start, start + length) towards its low or high end.
  const auto rowLanes = [&](int yFrom, int yTo, int start, int length, bool towardLow) {
    if (length <= 0) return;
    for (int y = yFrom; y < yTo; ++y) {
      if (!LaneOpen(RowMask(y), start, length, towardLow)) continue;
      if (towardLow) {
        SlideLane(start, y, 1, 0, length);
      } else {
        SlideLane(start + length - 1, y, -1, 0, length);
      }
    }
  };
  // Columns xFrom..xTo - 1, each closing up rows [start, start + length). A column has a gap when
  // some row of the lane has a free cell where the next row away from the target end has a tile,
  // so one pass over the row masks finds every such column. Closing up one column changes only
  // its own bit of the row masks.
  const auto columnLanes = [&](int xFrom, int xTo, int start, int length, bool towardLow) {
    if (length <= 0 || xFrom >= xTo) return;
    const Mask* rows = rowMasks();
    Mask open = 0;
    for (int y = start; y + 1 < start + length; ++y) {
      open |= towardLow ? ~rows[y] & rows[y + 1] : rows[y] & ~rows[y + 1];
    }
    open &= Bits(xFrom, xTo - 1);
    while (open != 0) {
      const int x = std::countr_zero(open);
      open &= open - 1;
      if (towardLow) {
        SlideLane(x, start, 0, 1, length);
      } else {
        SlideLane(x, start + length - 1, 0, -1, length);
      }
    }
  };
  switch (rule) {
    case 2:  // up
      columnLanes(0, c, 0, r, true);
      break;
    case 3:  // right
      rowLanes(0, r, 0, c, false);
      break;
    case 4:  // down
      columnLanes(0, c, 0, r, false);
      break;
    case 5:  // left
      rowLanes(0, r, 0, c, true);
      break;
    case 6:  // halves apart, sideways
      rowLanes(0, r, 0, halfC, true);
      rowLanes(0, r, halfC, c - halfC, false);
      break;
    case 7:  // halves apart, vertically
      columnLanes(0, c, 0, halfR, true);
      columnLanes(0, c, halfR, r - halfR, false);
      break;
    case 8:  // halves together, vertically
      columnLanes(0, c, 0, halfR, false);
      columnLanes(0, c, halfR, r - halfR, true);
      break;
    case 9:  // halves together, sideways
      rowLanes(0, r, 0, halfC, false);
      rowLanes(0, r, halfC, c - halfC, true);
      break;
    case 10:  // top half right, bottom half left
      rowLanes(0, halfR, 0, c, false);
      rowLanes(halfR, r, 0, c, true);
      break;
    case 11:  // left half up, right half down
      columnLanes(0, halfC, 0, r, true);
      columnLanes(halfC, c, 0, r, false);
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
