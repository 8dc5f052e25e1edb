// The level rules on the model. A lane whose tiles already sit against its target end is told apart
// by its mask alone, so a slide after one match touches only the lanes that match opened.

#include <bit>
#include <cstdint>

#include "board/board_state.h"

namespace twinpath {

namespace {

// Bits [start, start + length) of `mask`, as the lowest bits.
inline std::uint64_t LaneBits(std::uint64_t mask, int start, int length) {
  const std::uint64_t shifted = mask >> start;
  return length >= 64 ? shifted : shifted & ((std::uint64_t{1} << length) - 1);
}

// True when the set bits of `lane` (length cells) sit against bit 0 (towardLow) or against the
// last bit, without a gap.
inline bool Closed(std::uint64_t lane, int length, bool towardLow) {
  if (towardLow) return (lane & (lane + 1)) == 0;
  const std::uint64_t all = length >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
  const std::uint64_t free = ~lane & all;
  return (free & (free + 1)) == 0;
}

}  // namespace

void BoardState::SlideLane(int x, int y, int dx, int dy, int length) {
  if (length <= 0) return;
  // The lane's cells in its row or column mask, and whether the target end is the low end.
  const bool alongRow = dy == 0;
  const std::uint64_t mask = alongRow ? RowMask(y) : ColumnMask(x);
  const int at = alongRow ? x : y;
  const int step = alongRow ? dx : dy;
  const int start = step > 0 ? at : at - length + 1;
  if (Closed(LaneBits(mask, start, length), length, step > 0)) return;

  // Walking from the target end, every tile moves into the first free cell behind the tiles
  // already placed: they close up in the order they had, each moving at most once. The lane's
  // tiles are read off its mask, nearest to the target end first.
  std::uint64_t tiles = LaneBits(mask, start, length);
  int free = 0;  // cells from the target end
  while (tiles != 0) {
    const int bit = step > 0 ? std::countr_zero(tiles) : 63 - std::countl_zero(tiles);
    tiles &= ~(std::uint64_t{1} << bit);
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
  switch (rule) {
    case 2:  // up
      for (int x = 0; x < c; ++x) SlideLane(x, 0, 0, 1, r);
      break;
    case 3:  // right
      for (int y = 0; y < r; ++y) SlideLane(c - 1, y, -1, 0, c);
      break;
    case 4:  // down
      for (int x = 0; x < c; ++x) SlideLane(x, r - 1, 0, -1, r);
      break;
    case 5:  // left
      for (int y = 0; y < r; ++y) SlideLane(0, y, 1, 0, c);
      break;
    case 6:  // halves apart, sideways
      for (int y = 0; y < r; ++y) {
        SlideLane(0, y, 1, 0, halfC);
        SlideLane(c - 1, y, -1, 0, c - halfC);
      }
      break;
    case 7:  // halves apart, vertically
      for (int x = 0; x < c; ++x) {
        SlideLane(x, 0, 0, 1, halfR);
        SlideLane(x, r - 1, 0, -1, r - halfR);
      }
      break;
    case 8:  // halves together, vertically
      for (int x = 0; x < c; ++x) {
        SlideLane(x, halfR - 1, 0, -1, halfR);
        SlideLane(x, halfR, 0, 1, r - halfR);
      }
      break;
    case 9:  // halves together, sideways
      for (int y = 0; y < r; ++y) {
        SlideLane(halfC - 1, y, -1, 0, halfC);
        SlideLane(halfC, y, 1, 0, c - halfC);
      }
      break;
    case 10:  // top half right, bottom half left
      for (int y = 0; y < halfR; ++y) SlideLane(c - 1, y, -1, 0, c);
      for (int y = halfR; y < r; ++y) SlideLane(0, y, 1, 0, c);
      break;
    case 11:  // left half up, right half down
      for (int x = 0; x < halfC; ++x) SlideLane(x, 0, 0, 1, r);
      for (int x = halfC; x < c; ++x) SlideLane(x, r - 1, 0, -1, r);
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
