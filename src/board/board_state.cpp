#include "board/board_state.h"

#include <algorithm>
#include <cstddef>

namespace twinpath {

BoardState::BoardState(int cols, int rows, int pictures)
    : cols_(std::clamp(cols, 0, kMaxSide)),
      rows_(std::clamp(rows, 0, kMaxSide)),
      cells_(static_cast<std::size_t>(cols_ * rows_), static_cast<std::int16_t>(kEmpty)),
      ranges_(static_cast<std::size_t>(std::max(pictures, 0))),
      masks_(static_cast<std::size_t>(cols_ + rows_), 0) {}

BoardState BoardState::FromCells(int cols, int rows, const std::vector<int>& cells, int pictures) {
  BoardState state(cols, rows, pictures);
  const int count = std::min(state.cols_ * state.rows_, static_cast<int>(cells.size()));
  // Counting first gives every list its room at once instead of growing it tile by tile.
  std::vector<int> perPicture(state.ranges_.size(), 0);
  for (int k = 0; k < count; ++k) {
    const int picture = cells[static_cast<std::size_t>(k)];
    if (picture >= 0 && picture < state.pictures()) ++perPicture[static_cast<std::size_t>(picture)];
  }
  int begin = 0;
  for (std::size_t t = 0; t < perPicture.size(); ++t) {
    state.ranges_[t] = Range{static_cast<std::uint16_t>(begin), 0,
                             static_cast<std::uint16_t>(perPicture[t])};
    begin += perPicture[t];
  }
  state.spots_.resize(static_cast<std::size_t>(begin));
  for (int k = 0; k < count; ++k) {
    const int picture = cells[static_cast<std::size_t>(k)];
    if (picture >= 0 && picture < state.pictures()) state.AddTile(picture, Point(k % cols, k / cols));
  }
  return state;
}

int BoardState::IndexAt(Point p) const {
  const int picture = cells_[Index(p)];
  if (picture == kEmpty) return -1;
  const Range r = ranges_[picture];
  for (int i = 0; i < r.count; ++i) {
    const Spot s = spots_[r.begin + i];
    if (s.x == p.x && s.y == p.y) return i;
  }
  return -1;
}

BoardState::Spot& BoardState::SpotOf(Point p) {
  const Range r = ranges_[cells_[Index(p)]];
  Spot* s = &spots_[r.begin];
  while (s->x != p.x || s->y != p.y) ++s;
  return *s;
}

namespace {

// The Zobrist key of a picture on a cell: a multiply-xorshift mix, random-looking enough that sums
// of keys do not cancel, and cheap enough for every tile a slide moves.
std::uint64_t CellKey(int cell, int picture) {
  std::uint64_t k = (static_cast<std::uint64_t>(cell) << 16 | static_cast<std::uint64_t>(picture + 1)) *
                    0x9E3779B97F4A7C15ULL;
  k ^= k >> 29;
  k *= 0xBF58476D1CE4E5B9ULL;
  return k ^ (k >> 32);
}

}  // namespace

void BoardState::Occupy(Point p, int picture) {
  masks_[p.y] |= std::uint64_t{1} << p.x;
  masks_[rows_ + p.x] |= std::uint64_t{1} << p.y;
  hash_ ^= CellKey(Index(p), picture);
}

void BoardState::Vacate(Point p, int picture) {
  masks_[p.y] &= ~(std::uint64_t{1} << p.x);
  masks_[rows_ + p.x] &= ~(std::uint64_t{1} << p.y);
  hash_ ^= CellKey(Index(p), picture);
}

void BoardState::AddTile(int picture, Point p) {
  Range& r = ranges_[picture];
  if (r.count == r.capacity) {
    // Room for a few more, so that tiles added one by one do not move the later lists every time.
    constexpr std::uint16_t kGrowth = 4;
    const auto at = spots_.begin() + r.begin + r.capacity;
    spots_.insert(at, kGrowth, Spot{});
    r.capacity = static_cast<std::uint16_t>(r.capacity + kGrowth);
    for (std::size_t t = static_cast<std::size_t>(picture) + 1; t < ranges_.size(); ++t) {
      ranges_[t].begin = static_cast<std::uint16_t>(ranges_[t].begin + kGrowth);
    }
  }
  spots_[r.begin + r.count] = Spot{static_cast<std::int8_t>(p.x), static_cast<std::int8_t>(p.y)};
  ++r.count;
  cells_[Index(p)] = static_cast<std::int16_t>(picture);
  Occupy(p, picture);
  ++tileCount_;
}

void BoardState::RemoveTile(int picture, int index) {
  Range& r = ranges_[picture];
  Spot* list = &spots_[r.begin];
  const Point p(list[index].x, list[index].y);
  std::copy(list + index + 1, list + r.count, list + index);
  --r.count;
  cells_[Index(p)] = static_cast<std::int16_t>(kEmpty);
  Vacate(p, picture);
  --tileCount_;
}

void BoardState::RemovePair(const TilePair& pair) {
  // The later place first, so that the earlier one still names its tile.
  RemoveTile(pair.picture, std::max(pair.first, pair.second));
  RemoveTile(pair.picture, std::min(pair.first, pair.second));
}

void BoardState::MoveTile(Point from, Point to) {
  const int picture = cells_[Index(from)];
  SpotOf(from) = Spot{static_cast<std::int8_t>(to.x), static_cast<std::int8_t>(to.y)};
  cells_[Index(to)] = static_cast<std::int16_t>(picture);
  cells_[Index(from)] = static_cast<std::int16_t>(kEmpty);
  Vacate(from, picture);
  Occupy(to, picture);
}

void BoardState::SwapCells(Point a, Point b) {
  if (a == b) return;
  const bool hasA = IsOccupied(a);
  const bool hasB = IsOccupied(b);
  if (hasA && hasB) {
    Spot& sa = SpotOf(a);
    Spot& sb = SpotOf(b);
    std::swap(sa, sb);
    const int pa = cells_[Index(a)];
    const int pb = cells_[Index(b)];
    hash_ ^= CellKey(Index(a), pa) ^ CellKey(Index(b), pb) ^ CellKey(Index(a), pb) ^ CellKey(Index(b), pa);
    std::swap(cells_[Index(a)], cells_[Index(b)]);
  } else if (hasA) {
    MoveTile(a, b);
  } else if (hasB) {
    MoveTile(b, a);
  }
}

}  // namespace twinpath
