// The connection search on the model's masks. Every try of the finder's fixed order becomes a free
// run from each tile in each direction (the first occupied cell found by a bit scan), intersected,
// then checked over the few rows or columns in between; the turning points come out exactly as the
// cell-by-cell walk gives them.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/board_state.h"
#include "board/test_costs.h"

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

// Whether two cells packed as a tile's two coordinate bytes read as one 16-bit number are
// neighbours: they differ by 1 or 256, whichever byte comes first.
inline std::uint32_t Neighbours(int p, int q) {
  // The square of the difference is 1 or 256 * 256 exactly then; of all squares no other has its
  // bits among those two (and the two cells differ, so it is not 0).
  const int d = p - q;
  return static_cast<std::uint32_t>((d * d & ~(1 | 256 * 256)) == 0);
}

// The neighbour pairs among four tiles, in the order of the four tiles' table: `spots` holds their
// four packed cells as 16-bit numbers.
inline std::uint32_t NeighbourPairsOfFour(std::uint64_t spots) {
#if defined(__SSE2__)
  // Both sides of the six pairs side by side: (0,1) (0,2) (0,3) (1,2) (1,3) (2,3), two lanes spare.
  const __m128i four = _mm_set1_epi64x(static_cast<long long>(spots));
  const __m128i first = _mm_shufflehi_epi16(_mm_shufflelo_epi16(four, _MM_SHUFFLE(1, 0, 0, 0)), _MM_SHUFFLE(3, 3, 2, 1));
  const __m128i second = _mm_shufflehi_epi16(_mm_shufflelo_epi16(four, _MM_SHUFFLE(2, 3, 2, 1)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i d = _mm_sub_epi16(first, second);
  const __m128i near = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(d, _mm_set1_epi16(1)), _mm_cmpeq_epi16(d, _mm_set1_epi16(-1))),
                                    _mm_or_si128(_mm_cmpeq_epi16(d, _mm_set1_epi16(256)), _mm_cmpeq_epi16(d, _mm_set1_epi16(-256))));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(near, _mm_setzero_si128()))) & 0x3f;
#else
  const auto at = [spots](int i) { return static_cast<int>((spots >> (16 * i)) & 0xffff); };
  return Neighbours(at(0), at(1)) | Neighbours(at(0), at(2)) << 1 | Neighbours(at(0), at(3)) << 2 |
         Neighbours(at(1), at(2)) << 3 | Neighbours(at(1), at(3)) << 4 | Neighbours(at(2), at(3)) << 5;
#endif
}

// The pairs of `table` whose two cells are neighbours.
inline std::uint32_t NeighbourPairs(const PairTable& table, const int* packed) {
  std::uint32_t near = 0;
  for (int k = 0; k < table.count; ++k) near |= Neighbours(packed[table.first[k]], packed[table.second[k]]) << k;
  return near;
}

constexpr Mask Bit(int i) { return Mask{1} << i; }

// Bits lo..hi, 0 <= lo <= hi <= 63.
constexpr Mask Span(int lo, int hi) { return (~Mask{0} << lo) & (~Mask{0} >> (63 - hi)); }

// Where the free run down from `at` starts: one past the nearest occupied cell below `at`, or 0 when
// there is none, and the run goes on into the ring.
inline int RunStart(Mask occupied, int at) {
  // Cell k is bit k + 1 of the mask shifted up by one, under a marker in bit 0 that stands for the
  // ring; bits 0..at of it are the ring and the cells below `at`. 2 << 63 wraps to 0, so that all
  // 64 bits are kept for at = 63.
  // The marker goes in after the cut, where the compiler can see that the count never sees 0.
  return 63 - std::countl_zero(((occupied << 1) & ((Mask{2} << at) - 1)) | 1);
}

// The farthest free cell from `at` towards higher indices, or `size` when the run reaches the ring.
inline int ReachAbove(Mask occupied, int at, int size) {
  // Shifted in two steps so that at = 63 is defined; with no cell above, 64 steps pass the ring.
  return std::min(at + std::countr_zero((occupied >> at) >> 1), size);
}

// The farthest cell reachable from `at` towards lower indices through the free cells of `occupied`;
// one past the end (-1) is the free ring.
inline int ReachBelow(Mask occupied, int at) {
  // A run that starts at 0 with no cell below it reaches on into the ring.
  const int start = RunStart(occupied, at);
  return start - static_cast<int>(start == 0);
}

// Free runs of one tile: the farthest row up and down its column, the farthest column left and
// right along its row (ring cells included).
struct Runs {
  int up;
  int down;
  int left;
  int right;
};

// Whether the tiles on a and b are joined by a path of at most three segments on a board of
// width x height with these row and column masks.
inline bool Joined(const Mask* rows, const Mask* columns, int width, int height, Point a, Point b) {
  // Every path of at most three segments turns on one column (along a's row, down or up that
  // column, along b's row) or on one row; a straight line or an L is such a path with a segment of
  // no length. So the pair connects when some column both tiles reach along their rows is free
  // over the rows between them, or some row both reach along their columns is free over the
  // columns between. Which path the finder would draw does not matter here.
  // A tile's scans start beside it, so its own cell is never looked at; the other tile's cell is
  // taken off where the two share a row or a column.
  // Shifting the 0 or 1 of the test, rather than choosing, keeps the compiler from a branch: on a
  // full board most candidate pairs share the top or the bottom row, about as often as not.
  const Mask sameRow = a.y == b.y;
  const Mask sameColumn = a.x == b.x;
  const Mask rowA = rows[a.y] & ~(sameRow << b.x);
  const Mask rowB = rows[b.y] & ~(sameRow << a.x);

  // Turning on a column: [lo, hi] are the columns both reach along their rows. lo = 0 means no
  // cell stops either on the way left, so both reach the ring's column, as does hi = width.
  const int lo = std::max(RunStart(rowA, a.x), RunStart(rowB, b.x));
  const int hi = std::min(ReachAbove(rowA, a.x, width), ReachAbove(rowB, b.x, width));
  if (lo <= hi) {
    if (lo == 0 || hi == width) return true;
    // The two tiles' own rows are free over [lo, hi]: both runs cover it.
    Mask blocked = 0;
    for (int y = std::min(a.y, b.y) + 1, last = std::max(a.y, b.y); y < last; ++y) blocked |= rows[y];
    if ((Span(lo, hi) & ~blocked) != 0) return true;
  }
  // Turning on a row, the same way round.
  const Mask colA = columns[a.x] & ~(sameColumn << b.y);
  const Mask colB = columns[b.x] & ~(sameColumn << a.y);
  const int up = std::max(RunStart(colA, a.y), RunStart(colB, b.y));
  const int down = std::min(ReachAbove(colA, a.y, height), ReachAbove(colB, b.y, height));
  if (up > down) return false;
  if (up == 0 || down == height) return true;
  Mask blocked = 0;
  for (int x = std::min(a.x, b.x) + 1, last = std::max(a.x, b.x); x < last; ++x) blocked |= columns[x];
  return (Span(up, down) & ~blocked) != 0;
}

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
    const Mask sameRow = a.y == b.y;
    const Mask sameColumn = a.x == b.x;
    const Mask targetsA = Bit(a.x) | sameRow << b.x;
    const Mask targetsB = Bit(b.x) | sameRow << a.x;
    rowA = s.RowMask(a.y) & ~targetsA;
    rowB = s.RowMask(b.y) & ~targetsB;
    const Mask downA = Bit(a.y) | sameColumn << b.y;
    const Mask downB = Bit(b.y) | sameColumn << a.y;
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
    return Runs{ReachBelow(column, p.y), ReachAbove(column, p.y, board.rows_), ReachBelow(row, p.x),
                ReachAbove(row, p.x, board.cols_)};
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

bool BoardState::Connects(Point a, Point b) const { return Joined(rowMasks(), columnMasks(), cols_, rows_, a, b); }

bool BoardState::ConnectsWithout(Point a, Point b, Point gone1, Point gone2) const {
  Mask rows[kMaxSide];
  Mask columns[kMaxSide];
  std::copy_n(rowMasks(), rows_, rows);
  std::copy_n(columnMasks(), cols_, columns);
  for (const Point gone : {gone1, gone2}) {
    rows[gone.y] &= ~Bit(gone.x);
    columns[gone.x] &= ~Bit(gone.y);
  }
  return Joined(rows, columns, cols_, rows_, a, b);
}

template <BoardState::PictureSet kSet, class Visit>
int BoardState::ForEachMove(Visit visit, int from, bool onePicture, PairTests* tests) const {
  if (rows_ == 0 || from >= pictures_) return pictures_;
  const Range* ranges = this->ranges();
  const Spot* spots = this->spots();
  const Mask* rows = rowMasks();
  const Mask* columns = columnMasks();
  const std::uint64_t connection = TestsPerConnection(cols_, rows_);
  // Tiles with a free neighbour (the ring counts as free), row by row. Any path leaves a tile
  // through a neighbour, so two tiles that are not neighbours connect only when both have one.
  Mask exposed[kMaxSide];
  const auto expose = [&] {
    for (int y = 0; y < rows_; ++y) {
      // Bits shifted in from beyond the row's ends are 0, as are the rows before and after the
      // board: the ring is free.
      exposed[y] = rows[y] & ~((rows[y] << 1) & (rows[y] >> 1) & rows[y - 1] & rows[y + 1]);
    }
  };
  // Visits the pairs of picture t; false when the search stops after it.
  const auto search = [&](int t) {
    const Range r = ranges[t];
    const Spot* list = spots + r.begin;
    const auto isOpen = [&](int i) { return ((exposed[list[i].y] >> list[i].x) & 1) != 0; };
    // A tile's two coordinate bytes as one number: a single load, and neighbours differ by 1 or
    // 256.
    static_assert(sizeof(Spot) == sizeof(std::uint16_t));
    const auto packed = [&](int i) {
      std::uint16_t both = 0;
      std::memcpy(&both, &list[i], sizeof both);
      return static_cast<int>(both);
    };
    const auto connects = [&](int i, int j) {
      return Joined(rows, columns, cols_, rows_, Point(list[i].x, list[i].y), Point(list[j].x, list[j].y));
    };
    bool found = false;
    // Hands a pair to `visit`; false stops the search.
    const auto take = [&](int i, int j) {
      found = true;
      return visit(TilePair{t, i, j});
    };
    const int n = r.count;
    // A counted listing takes its tests before it makes them, and stops instead when they would
    // pass the limit: a picture's candidates at a time, or in a long list one tile's pairs.
    const auto spend = [&](std::uint64_t made) {
      if (tests == nullptr) return true;
      if (tests->made + made > tests->limit) {
        tests->stopped = true;
        return false;
      }
      tests->made += made;
      return true;
    };
    if (kSet == PictureSet::Finishing || n == 2) {
      // The last two tiles of a picture: neighbours, or both open and joined.
      // Both open-tile tests are made, so that one branch decides whether the pair is a candidate.
      const bool near = Neighbours(packed(0), packed(1)) != 0;
      const bool joinTried = !near && isOpen(0) && isOpen(1);
      if (!spend(joinTried ? kTestsPerPicture + connection : kTestsPerPicture)) return false;
      if ((near || joinTried) && (near || connects(0, 1)) && !take(0, 1)) return false;
    } else if (n > kShortList) {
      // A pair looked at is a test, and a connection tried between two open tiles costs more.
      std::uint64_t openAfter = 0;  // open tiles after the i-th
      for (int i = 1; i < n; ++i) openAfter += static_cast<std::uint64_t>(isOpen(i));
      for (int i = 0; i + 1 < n; ++i) {
        const std::uint64_t connections = isOpen(i) ? openAfter : 0;
        if (!spend(static_cast<std::uint64_t>(n - i - 1) * kTestsPerPair + connections * connection)) return false;
        openAfter -= static_cast<std::uint64_t>(isOpen(i + 1));
        for (int j = i + 1; j < n; ++j) {
          if ((Neighbours(packed(i), packed(j)) != 0 || (isOpen(i) && isOpen(j) && connects(i, j))) &&
              !take(i, j)) {
            return false;
          }
        }
      }
    } else {
      // A short list (a game's four tiles) tries only its candidate pairs: both tiles open, from
      // a table, or neighbours (a pair of open neighbours is a candidate either way).
      std::uint32_t open = 0;
      std::uint32_t near = 0;
      if (n == 4) {
        // A game's four tiles, every test written out.
        open = static_cast<std::uint32_t>(isOpen(0)) | static_cast<std::uint32_t>(isOpen(1)) << 1 |
               static_cast<std::uint32_t>(isOpen(2)) << 2 | static_cast<std::uint32_t>(isOpen(3)) << 3;
        std::uint64_t four = 0;
        std::memcpy(&four, list, sizeof four);
        near = NeighbourPairsOfFour(four);
      } else {
        int places[kShortList];
        for (int i = 0; i < n; ++i) {
          open |= static_cast<std::uint32_t>(isOpen(i)) << i;
          places[i] = packed(i);
        }
        near = NeighbourPairs(kPairTables[n], places);
      }
      std::uint32_t candidates = kOpenPairs[n][open] | near;
      // A short count of few bits (std::popcount would be a library call without a popcount
      // instruction). A candidate is a test, one that is no neighbour pair a connection tried too.
      std::uint64_t tried = 0;
      for (std::uint32_t c = candidates & ~near; c != 0; c &= c - 1) ++tried;
      std::uint64_t nearTried = 0;
      for (std::uint32_t c = candidates & near; c != 0; c &= c - 1) ++nearTried;
      if (!spend(kTestsPerPicture + (nearTried + tried) * kTestsPerPair + tried * connection)) return false;
      const PairTable& table = kPairTables[n];
      while (candidates != 0) {
        const int k = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const int i = table.first[k];
        const int j = table.second[k];
        if ((((near >> k) & 1) != 0 || connects(i, j)) && !take(i, j)) return false;
      }
    }
    return !(found && onePicture);
  };
  if constexpr (kSet == PictureSet::Every) {
    expose();
    for (int t = from; t < pictures_; ++t) {
      if (ranges[t].count >= 2 && !search(t)) return t + 1;
    }
    return pictures_;
  } else {
    // A group may be a few pictures among many, or none: its pictures are walked by their bits,
    // and the exposed tiles are worked out only once there is one.
    const Mask* group = kSet == PictureSet::Finishing ? twoLeft() : moreLeft();
    bool exposedKnown = false;
    for (int word = from / 64, words = PictureWords(); word < words; ++word) {
      Mask pending = group[word];
      if (word == from / 64) pending &= ~Mask{0} << (from % 64);
      while (pending != 0) {
        const int t = word * 64 + std::countr_zero(pending);
        pending &= pending - 1;
        if (!exposedKnown) {
          expose();
          exposedKnown = true;
        }
        if (!search(t)) return t + 1;
      }
    }
    return pictures_;
  }
}

std::optional<TilePair> BoardState::FindFirstMove() const {
  std::optional<TilePair> found;
  ForEachMove<PictureSet::Every>(
      [&found](const TilePair& pair) {
        found = pair;
        return false;
      },
      0, false, nullptr);
  return found;
}

void BoardState::ListMoves(std::vector<TilePair>& moves, PairTests* tests) const {
  ForEachMove<PictureSet::Every>(
      [&moves](const TilePair& pair) {
        moves.push_back(pair);
        return true;
      },
      0, false, tests);
}

int BoardState::ListMovesFrom(int picture, MoveGroup group, bool firstPictureOnly,
                              std::vector<TilePair>& moves, PairTests* tests) const {
  const auto append = [&moves](const TilePair& pair) {
    moves.push_back(pair);
    return true;
  };
  const int from = std::max(picture, 0);
  return group == MoveGroup::Finishing ? ForEachMove<PictureSet::Finishing>(append, from, firstPictureOnly, tests)
                                       : ForEachMove<PictureSet::Others>(append, from, firstPictureOnly, tests);
}

}  // namespace twinpath
