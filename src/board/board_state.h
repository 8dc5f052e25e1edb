#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "board/point.h"

namespace twinpath {

class Random;

// One move: two tiles of one picture, by their places in that picture's list (first < second).
struct TilePair {
  int picture = 0;
  int first = 0;
  int second = 0;
  friend constexpr bool operator==(const TilePair&, const TilePair&) = default;
};

// The pair tests a move listing makes: one per candidate pair of a short list, one per pair of
// tiles looked at in a long list (a few for a pair it may try to connect). A listing whose next
// tests would pass `limit` stops before them and says so, so that a caller can bound its work on
// any board, however many tiles a picture has.
struct PairTests {
  std::uint64_t made = 0;
  std::uint64_t limit = ~std::uint64_t{0};
  bool stopped = false;  // the listing stopped at the limit before it was complete
};

// The order in which a shuffle visits the tiles: the order they were laid on the board (reading
// order, before any layout) or the drawing order a layout leaves (column by column).
enum class ShuffleOrder { Reading, Drawing };

// The board as a plain value: the playing area's size, the picture in each cell, the tiles of each
// picture in list order, and an occupancy bit mask per row and per column. No engine objects, so it
// can be copied, searched and played out freely. Positions are board coordinates; the ring of free
// cells around the playing area and the wall beyond it are implied.
//
// A picture's list keeps its tiles in the order they were added; removing a tile closes the gap,
// moving and swapping change only positions. That is exactly how the board keeps its per-picture
// lists, so a place in a list names the same tile in both.
class BoardState {
 public:
  static constexpr int kEmpty = -1;
  // Each row and column is one 64-bit mask.
  static constexpr int kMaxSide = 64;
  // The pictures a game deals: four tiles each on the 15 x 8 board.
  static constexpr int kPictureCount = 30;

  BoardState() = default;
  // An empty playing area of cols x rows (each 1..kMaxSide) with `pictures` empty lists.
  BoardState(int cols, int rows, int pictures);
  // A board holding `cells` (row-major picture numbers below `pictures`, kEmpty for none), the
  // tiles added in reading order.
  static BoardState FromCells(int cols, int rows, const std::vector<int>& cells, int pictures);

  BoardState(const BoardState& other);
  BoardState(BoardState&& other) noexcept;
  BoardState& operator=(const BoardState& other);
  BoardState& operator=(BoardState&& other) noexcept;
  ~BoardState() = default;

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int pictures() const { return pictures_; }
  int tileCount() const { return tileCount_; }
  bool Inside(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < cols_ && p.y < rows_; }
  int PictureAt(Point p) const { return cells()[Index(p)]; }
  bool IsOccupied(Point p) const { return cells()[Index(p)] != kEmpty; }
  int CountOf(int picture) const { return ranges()[picture].count; }
  Point TileAt(int picture, int index) const {
    const Spot s = spots()[ranges()[picture].begin + index];
    return Point(s.x, s.y);
  }
  // The place of the tile on `p` in its picture's list, or -1 for an empty cell.
  int IndexAt(Point p) const;
  // The row-major picture numbers of the playing area, kEmpty for an empty cell.
  std::vector<int> Cells() const;
  // A Zobrist hash of the cells: equal boards hash alike, kept up to date by every change.
  std::uint64_t hash() const { return hash_; }
  std::uint64_t RowMask(int y) const { return rowMasks()[y]; }
  std::uint64_t ColumnMask(int x) const { return columnMasks()[x]; }

  // Puts a tile of `picture` on the empty cell `p` and appends it to the picture's list.
  void AddTile(int picture, Point p);
  // Takes the tile at `index` of the picture's list off the board; later tiles move up one place.
  void RemoveTile(int picture, int index);
  // Takes both tiles of a move off the board.
  void RemovePair(const TilePair& pair);
  // Moves the tile on `from` to the empty cell `to`.
  void MoveTile(Point from, Point to);
  // Exchanges the contents of two cells (tile or none).
  void SwapCells(Point a, Point b);

  // The connection between the tiles on `a` and `b`: at most two turns through free cells and the
  // ring, with the turning points in grid coordinates (board + 2), chosen in the finder's fixed order
  // of tries. The two cells count as free; what lies on them is not looked at.
  std::optional<Line> FindLine(Point a, Point b) const;
  // Whether FindLine would find a connection, without working out which.
  bool Connects(Point a, Point b) const;
  // Whether the tiles on `a` and `b` would connect if the cells `gone1` and `gone2` were empty too.
  bool ConnectsWithout(Point a, Point b, Point gone1, Point gone2) const;
  // The first connectable pair of one picture: lowest picture, then lowest first and second places.
  std::optional<TilePair> FindFirstMove() const;
  // Every connectable pair, appended to `moves` in the order FindFirstMove tries them; the tests
  // made are counted in `tests` when given.
  void ListMoves(std::vector<TilePair>& moves, PairTests* tests = nullptr) const;
  // The pictures a partial listing takes: those with exactly two tiles left (a match finishes
  // them) or the others.
  enum class MoveGroup { Finishing, Others };
  // Appends the connectable pairs of the pictures of `group` from `picture` on, in the order of
  // ListMoves (with `firstPictureOnly`, up to and including the first picture that has any);
  // returns the picture to go on from (pictures() when none is left). A search that needs only
  // its first few moves lists them without listing the rest.
  int ListMovesFrom(int picture, MoveGroup group, bool firstPictureOnly, std::vector<TilePair>& moves,
                    PairTests* tests = nullptr) const;

  // Slides the tiles by the rule of `level` (2..13; anything else changes nothing). Returns the
  // number of tiles it moved.
  int Slide(int level);
  // The same, unless it would move more than `mostMoved` tiles: then it stops before the lane that
  // would pass them, leaves the board part slid and returns -1. A search that pays for the tiles a
  // slide moves checks what it can pay before it slides.
  int SlideWithin(int level, int mostMoved);
  // The most tiles any picture has: what finding one tile in its list may cost.
  int LongestList() const;

  // A fresh deal of rows x cols (one of them even) with `types` pictures, before any shuffle: pairs
  // of consecutive pictures in reading order, starting one after a random draw.
  static BoardState Deal(int rows, int cols, int types, int pictures, Random& random);
  // Shuffle passes until a move exists, visiting the tiles in `order` as the board's list holds them.
  // Returns the number of passes; a board without tiles takes one pass and changes nothing.
  int Shuffle(Random& random, ShuffleOrder order);
  // One shuffle pass: the k-th tile, now on at[k], swaps cells with a random one; `at` follows them.
  void SwapRound(Random& random, std::vector<Point>& at);

  // The same size, the same tiles on the same cells and the same lists.
  friend bool operator==(const BoardState& a, const BoardState& b);

 private:
  struct Spot {
    std::int8_t x = 0;
    std::int8_t y = 0;
  };
  struct Range {
    std::uint16_t begin = 0;
    std::uint16_t count = 0;
    std::uint16_t capacity = 0;
  };
  // A pair test's view of the board: the two tiles' own cells count as free.
  struct PairView;
  // The pictures a move search takes: all with two tiles or more, or one of the two groups.
  enum class PictureSet { Every, Finishing, Others };

  // Everything lives in one block: the row and column masks, which pictures have two tiles left and
  // which more, the pictures' ranges, their lists and the cells, in the order a move search reads
  // them. A game's board fits in the object itself, so a copy is one memcpy and a search over many
  // boards walks memory in order.
  static constexpr std::size_t kInlineBytes = 1024;

  int Index(Point p) const { return p.y * cols_ + p.x; }
  // Sizes the block for the current cols_, rows_, pictures_ and spotCapacity_, all zero.
  void Layout();
  void Reserve(std::size_t bytes);
  // Everything but the block itself; CopyFrom copies that too.
  void CopySizes(const BoardState& other);
  void CopyFrom(const BoardState& other);
  // The row masks have an empty row before and after them (the ring), so that a row's neighbours
  // can be read without a test; the column masks follow.
  std::uint64_t* rowMasks() { return reinterpret_cast<std::uint64_t*>(data_) + 1; }
  const std::uint64_t* rowMasks() const { return reinterpret_cast<const std::uint64_t*>(data_) + 1; }
  std::uint64_t* columnMasks() { return rowMasks() + rows_ + 1; }
  const std::uint64_t* columnMasks() const { return rowMasks() + rows_ + 1; }
  // One bit per picture, 64 to a word: the pictures with exactly two tiles, then those with more.
  int PictureWords() const { return (pictures_ + 63) / 64; }
  std::uint64_t* twoLeft() { return reinterpret_cast<std::uint64_t*>(data_ + pictureMaskAt_); }
  const std::uint64_t* twoLeft() const { return reinterpret_cast<const std::uint64_t*>(data_ + pictureMaskAt_); }
  std::uint64_t* moreLeft() { return twoLeft() + PictureWords(); }
  const std::uint64_t* moreLeft() const { return twoLeft() + PictureWords(); }
  Range* ranges() { return reinterpret_cast<Range*>(data_ + rangeAt_); }
  const Range* ranges() const { return reinterpret_cast<const Range*>(data_ + rangeAt_); }
  Spot* spots() { return reinterpret_cast<Spot*>(data_ + spotAt_); }
  const Spot* spots() const { return reinterpret_cast<const Spot*>(data_ + spotAt_); }
  std::int16_t* cells() { return reinterpret_cast<std::int16_t*>(data_ + cellAt_); }
  const std::int16_t* cells() const { return reinterpret_cast<const std::int16_t*>(data_ + cellAt_); }

  // The place of the tile on `p` in its picture's list (inline: a slide finds every tile it moves).
  Spot& SpotOf(Point p);
  // Files the picture under two tiles left, more, or neither, after its count changed.
  void Recount(int picture);
  // Puts the picture on or takes it off cell p: the masks and the hash.
  void Occupy(Point p, int picture);
  void Vacate(Point p, int picture);
  // Packs the lists without room between them, so that a list can grow at the end.
  void Repack();
  // Closes up one lane against its target end (x, y), stepping (dx, dy) for `length` cells;
  // returns the tiles moved. `room` is how many more may move: a lane that would pass it is left
  // as it is and `room` becomes -1.
  int SlideLane(int x, int y, int dx, int dy, int length, int& room);
  int SlideRule(int rule, int& room);
  // Calls visit(pair) for every connectable pair in the order of the hint search, over the pictures
  // of kSet from picture `from` on, until visit returns false (or, with `onePicture`, until a
  // picture has had a pair). Returns the picture it stopped after, plus one.
  template <PictureSet kSet, class Visit>
  int ForEachMove(Visit visit, int from, bool onePicture, PairTests* tests) const;
  // The cells of the tiles, in `order`.
  std::vector<Point> TilesInOrder(ShuffleOrder order) const;

  int cols_ = 0;
  int rows_ = 0;
  int pictures_ = 0;
  int tileCount_ = 0;
  std::uint64_t hash_ = 0;
  // Byte offsets of the block's parts (the masks start it) and its size.
  std::uint32_t pictureMaskAt_ = 0;
  std::uint32_t rangeAt_ = 0;
  std::uint32_t spotAt_ = 0;
  std::uint32_t cellAt_ = 0;
  std::uint32_t size_ = 0;
  // Room for the lists, and how much of it the ranges take up to the end of the last one.
  std::uint32_t spotCapacity_ = 0;
  std::uint32_t spotsUsed_ = 0;
  std::unique_ptr<std::byte[]> heap_;  // a board too large for the object
  std::size_t heapSize_ = 0;
  std::byte* data_ = inline_;
  alignas(std::uint64_t) std::byte inline_[kInlineBytes];
};

inline BoardState::Spot& BoardState::SpotOf(Point p) {
  const Range r = ranges()[cells()[Index(p)]];
  Spot* s = spots() + r.begin;
  if (r.count <= 4) {
    // A game's lists: the four places compared at once as 16-bit lanes, without a branch on where
    // the tile is. Eight bytes from any place in the lists stay inside the block (the cells follow
    // them); lanes past the list's end come after the tile, which is in the list, so they never
    // count. A lane that equals the tile's cell becomes zero; the lowest zero lane is found
    // exactly, a borrow can only mark lanes above it.
    static_assert(sizeof(Spot) == 2);
    std::uint64_t four = 0;
    std::memcpy(&four, s, sizeof four);
    constexpr std::uint64_t kLanes = 0x0001000100010001ULL;
    const std::uint64_t cell = static_cast<std::uint64_t>(static_cast<std::uint8_t>(p.x)) |
                               static_cast<std::uint64_t>(static_cast<std::uint8_t>(p.y)) << 8;
    const std::uint64_t x = four ^ (cell * kLanes);
    const std::uint64_t zero = (x - kLanes) & ~x & (kLanes << 15);
    return s[std::countr_zero(zero) / 16];
  }
  while (s->x != p.x || s->y != p.y) ++s;
  return *s;
}

}  // namespace twinpath
