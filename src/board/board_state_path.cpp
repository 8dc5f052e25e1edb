// The connection search on the model's masks. Every try of the finder's fixed order becomes a free
// run from each tile in each direction (the first occupied cell found by a bit scan), intersected,
// then checked over the few rows or columns in between; the turning points come out exactly as the
// cell-by-cell walk gives them.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/board_state.h"

namespace twinpath {

namespace {

using Mask = std::uint64_t;

// Lists up to this long are searched through a table of their pairs.
constexpr int kShortList = 8;

// The pairs (first < second) of a list of n tiles in the search's order: by first, then second;
// pair k of n tiles is bit k of a pair set.
struct PairTable {
  int count = 0;
  std::uint8_t first[kShortList * (kShortList - 1) / 2] = {};
  std::uint8_t second[kShortList * (kShortList - 1) / 2] = {};
};

constexpr auto kPairTables = [] {
  std::array<PairTable, kShortList + 1> tables{};
  for (int n = 0; n <= kShortList; ++n) {
    PairTable& table = tables[static_cast<std::size_t>(n)];
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        table.first[table.count] = static_cast<std::uint8_t>(i);
        table.second[table.count] = static_cast<std::uint8_t>(j);
        ++table.count;
      }
    }
  }
  return tables;
}();

// For n tiles and the set of open ones, the set of pairs whose two tiles are both open.
constexpr auto kOpenPairs = [] {
  std::array<std::array<std::uint32_t, 1u << kShortList>, kShortList + 1> sets{};
  for (int n = 0; n <= kShortList; ++n) {
    const PairTable& table = kPairTables[static_cast<std::size_t>(n)];
    for (std::uint32_t open = 0; open < (1u << n); ++open) {
      std::uint32_t pairs = 0;
      for (int k = 0; k < table.count; ++k) {
        if (((open >> table.first[k]) & (open >> table.second[k]) & 1) != 0) pairs |= 1u << k;
      }
      sets[n][open] = pairs;
    }
  }
  return sets;
}();

// The pairs of `table` whose two cells (packed as row * 128 + column) are neighbours: they differ
// by 1 or 128.
inline std::uint32_t NeighbourPairs(const PairTable& table, const int* packed) {
  std::uint32_t near = 0;
  for (int k = 0; k < table.count; ++k) {
    const int d = packed[table.first[k]] - packed[table.second[k]];
    const int distance = d < 0 ? -d : d;
    near |= static_cast<std::uint32_t>(distance == 1 || distance == 128) << k;
  }
  return near;
}

constexpr Mask Bit(int i) { return Mask{1} << i; }

// Bits lo..hi, 0 <= lo <= hi <= 63.
constexpr Mask Span(int lo, int hi) { return (~Mask{0} << lo) & (~Mask{0} >> (63 - hi)); }

// The farthest cell reachable from `at` towards lower indices through the free cells of `occupied`;
// one past the end (-1) is the free ring.
inline int RunLow(Mask occupied, int at) {
  const Mask below = occupied & (Bit(at) - 1);
  return below == 0 ? -1 : 64 - std::countl_zero(below);
}

// The same towards higher indices; `size` is the ring beyond the last cell.
inline int RunHigh(Mask occupied, int at, int size) {
  const Mask above = at + 1 < 64 ? occupied >> (at + 1) : 0;
  return above == 0 ? size : at + std::countr_zero(above);
}

// Free runs of one tile: the farthest row up and down its column, the farthest column left and
// right along its row (ring cells included).
struct Runs {
  int up;
  int down;
  int left;
  int right;
};

}  // namespace

// The masks of the rows and columns the two tiles stand in, with the tiles' own cells free.
struct BoardState::PairView {
  const BoardState& board;
  Point a;
  Point b;
  Mask rowA;
  Mask rowB;
  Mask colA;
  Mask colB;

  PairView(const BoardState& s, Point pa, Point pb) : board(s), a(pa), b(pb) {
    const Mask targetsA = Bit(a.x) | (a.y == b.y ? Bit(b.x) : 0);
    const Mask targetsB = Bit(b.x) | (a.y == b.y ? Bit(a.x) : 0);
    rowA = s.RowMask(a.y) & ~targetsA;
    rowB = s.RowMask(b.y) & ~targetsB;
    const Mask downA = Bit(a.y) | (a.x == b.x ? Bit(b.y) : 0);
    const Mask downB = Bit(b.y) | (a.x == b.x ? Bit(a.y) : 0);
    colA = s.ColumnMask(a.x) & ~downA;
    colB = s.ColumnMask(b.x) & ~downB;
  }

  Mask Row(int y) const { return y == a.y ? rowA : y == b.y ? rowB : board.RowMask(y); }
  Mask Column(int x) const { return x == a.x ? colA : x == b.x ? colB : board.ColumnMask(x); }

  // No occupied cell on row y between columns x1 and x2 (both included); the ring rows are free.
  bool RowClear(int y, int x1, int x2) const {
    if (y < 0 || y >= board.rows_) return true;
    return (Row(y) & Span(std::min(x1, x2), std::max(x1, x2))) == 0;
  }
  bool ColumnClear(int x, int y1, int y2) const {
    if (x < 0 || x >= board.cols_) return true;
    return (Column(x) & Span(std::min(y1, y2), std::max(y1, y2))) == 0;
  }

  Runs RunsOf(Point p, Mask row, Mask column) const {
    return Runs{RunLow(column, p.y), RunHigh(column, p.y, board.rows_), RunLow(row, p.x),
                RunHigh(row, p.x, board.cols_)};
  }

  std::optional<Line> Find() const {
    const Point ga(a.x + 2, a.y + 2);
    const Point gb(b.x + 2, b.y + 2);
    if (a.x == b.x && ColumnClear(a.x, a.y, b.y)) return Line{ga, gb};
    if (a.y == b.y && RowClear(a.y, a.x, b.x)) return Line{ga, gb};
    const auto onRow = [&](int r) { return Line{Point(ga.x, r + 2), Point(gb.x, r + 2)}; };
    const auto onColumn = [&](int c) { return Line{Point(c + 2, ga.y), Point(c + 2, gb.y)}; };

    const Runs ra = RunsOf(a, rowA, colA);
    const Runs rb = RunsOf(b, rowB, colB);
    // Every path below turns on a row both tiles reach along their columns, or on a column both
    // reach along their rows; without either there is none.
    if (std::max(ra.up, rb.up) > std::min(ra.down, rb.down) &&
        std::max(ra.left, rb.left) > std::min(ra.right, rb.right)) {
      return std::nullopt;
    }
    // Upper and left tiles; on a tie the first tile counts as both.
    const bool aUpper = a.y <= b.y;
    const Point up = aUpper ? a : b;
    const Point down = aUpper ? b : a;
    const Runs& rUp = aUpper ? ra : rb;
    const Runs& rDown = aUpper ? rb : ra;
    const bool aLeft = a.x <= b.x;
    const Point left = aLeft ? a : b;
    const Point right = aLeft ? b : a;
    const Runs& rLeft = aLeft ? ra : rb;
    const Runs& rRight = aLeft ? rb : ra;

    // Z with a horizontal middle: rows strictly between, reachable down from the upper tile and up
    // from the lower one, topmost first.
    for (int r = std::max(up.y + 1, rDown.up), last = std::min(down.y - 1, rUp.down); r <= last; ++r) {
      if (RowClear(r, up.x, down.x)) return onRow(r);
    }
    // Z with a vertical middle, leftmost first.
    for (int c = std::max(left.x + 1, rRight.left), last = std::min(right.x - 1, rLeft.right); c <= last;
         ++c) {
      if (ColumnClear(c, left.y, right.y)) return onColumn(c);
    }
    // Turning on a row at or below the lower tile: the upper tile's column must reach its row.
    if (rUp.down >= down.y) {
      for (int r = down.y, last = std::min(rUp.down, rDown.down); r <= last; ++r) {
        if (RowClear(r, up.x, down.x)) return onRow(r);
      }
    }
    // At or above the upper tile: the lower tile's column must reach the upper row.
    if (rDown.up <= up.y) {
      for (int r = up.y, last = std::max(rUp.up, rDown.up); r >= last; --r) {
        if (RowClear(r, up.x, down.x)) return onRow(r);
      }
    }
    // At or right of the right tile: the left tile's row must reach its column.
    if (rLeft.right >= right.x) {
      for (int c = right.x, last = std::min(rLeft.right, rRight.right); c <= last; ++c) {
        if (ColumnClear(c, left.y, right.y)) return onColumn(c);
      }
    }
    // At or left of the left tile.
    if (rRight.left <= left.x) {
      for (int c = left.x, last = std::max(rLeft.left, rRight.left); c >= last; --c) {
        if (ColumnClear(c, left.y, right.y)) return onColumn(c);
      }
    }
    return std::nullopt;
  }
};

std::optional<Line> BoardState::FindLine(Point a, Point b) const { return PairView(*this, a, b).Find(); }

template <class Visit>
void BoardState::ForEachMove(Visit visit) const {
  // Tiles with a free neighbour (the ring counts as free), row by row. Any path leaves a tile
  // through a neighbour, so two tiles that are not neighbours connect only when both have one.
  Mask exposed[kMaxSide];
  for (int y = 0; y < rows_; ++y) {
    const Mask row = masks_[y];
    const Mask upFree = y == 0 ? ~Mask{0} : ~masks_[y - 1];
    const Mask downFree = y + 1 == rows_ ? ~Mask{0} : ~masks_[y + 1];
    exposed[y] = row & (~(row << 1) | ~(row >> 1) | upFree | downFree);
  }
  for (int t = 0; t < pictures(); ++t) {
    const Range r = ranges_[t];
    if (r.count < 2) continue;
    const Spot* list = &spots_[r.begin];
    const auto isOpen = [&](int i) { return ((exposed[list[i].y] >> list[i].x) & 1) != 0; };
    const auto neighbours = [&](int i, int j) {
      const int dx = list[i].x - list[j].x;
      const int dy = list[i].y - list[j].y;
      return dx * dx + dy * dy == 1;
    };
    const auto connects = [&](int i, int j) {
      return neighbours(i, j) ||
             PairView(*this, Point(list[i].x, list[i].y), Point(list[j].x, list[j].y)).Find().has_value();
    };
    if (r.count > kShortList) {
      for (int i = 0; i + 1 < r.count; ++i) {
        for (int j = i + 1; j < r.count; ++j) {
          if ((neighbours(i, j) || (isOpen(i) && isOpen(j) && connects(i, j))) && !visit(TilePair{t, i, j})) {
            return;
          }
        }
      }
      continue;
    }
    // A short list (a game's four tiles) tries only its candidate pairs: both tiles open, from a
    // table, or neighbours (a pair of open neighbours is a candidate either way).
    const int n = r.count;
    const PairTable& table = kPairTables[n];
    std::uint32_t open = 0;
    int packed[kShortList];
    for (int i = 0; i < n; ++i) {
      open |= static_cast<std::uint32_t>(isOpen(i)) << i;
      packed[i] = list[i].y * 128 + list[i].x;
    }
    std::uint32_t candidates = kOpenPairs[n][open];
    // A game's four tiles take the table known at compile time, so the six tests unroll.
    const std::uint32_t near = n == 4 ? NeighbourPairs(kPairTables[4], packed) : NeighbourPairs(table, packed);
    candidates |= near;
    while (candidates != 0) {
      const int k = std::countr_zero(candidates);
      candidates &= candidates - 1;
      const int i = table.first[k];
      const int j = table.second[k];
      if (((near >> k) & 1) != 0 || connects(i, j)) {
        if (!visit(TilePair{t, i, j})) return;
      }
    }
  }
}

std::optional<TilePair> BoardState::FindFirstMove() const {
  std::optional<TilePair> found;
  ForEachMove([&found](const TilePair& pair) {
    found = pair;
    return false;
  });
  return found;
}

void BoardState::ListMoves(std::vector<TilePair>& moves) const {
  ForEachMove([&moves](const TilePair& pair) {
    moves.push_back(pair);
    return true;
  });
}

}  // namespace twinpath
