/*
 * Keeps a board of picture tiles in one block of memory, holding the same tiles in several forms:
 * a picture per cell, a list of places per picture, occupancy bits per row and column, and a
 * running hash. Layout divides the block into parts found by offsets from its start, so a whole
 * board is copied with one memcpy. AddTile, RemoveTile, MoveTile and SwapCells update all the
 * forms together; changing one form alone would make lookups, equality and hash disagree. Small
 * boards live inside the object, larger ones on the heap.
 */
#include "board/board_state.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "board/cell_key.h"

namespace twinpath {

namespace {

// Rounds up to a multiple of 8, for example 13 to 16, so that each part of the block starts on a
// 64-bit boundary.
constexpr std::uint32_t RoundUp8(std::size_t bytes) { return static_cast<std::uint32_t>((bytes + 7) & ~std::size_t{7}); }

// Room a list gets when it fills up, so that tiles added one by one do not move the later lists
// every time.
constexpr std::uint16_t kGrowth = 4;

}  // namespace

BoardState::BoardState(int cols, int rows, int pictures)
    : cols_(std::clamp(cols, 0, kMaxSide)), rows_(std::clamp(rows, 0, kMaxSide)), pictures_(std::max(pictures, 0)) {
  // Every tile stands on its own cell; after a repack the lists leave room for one more growth.
  spotCapacity_ = static_cast<std::uint32_t>(cols_ * rows_ + kGrowth);
  Layout();
}

// Each part starts where the one before it ends, so the offsets must be computed in this order.
// Reserve needs the finished size and may change data_, which is why the block is cleared and the
// cells filled only afterwards.
void BoardState::Layout() {
  const std::size_t cellCount = static_cast<std::size_t>(cols_ * rows_);
  pictureMaskAt_ = RoundUp8(static_cast<std::size_t>(rows_ + 2 + cols_) * sizeof(std::uint64_t));
  rangeAt_ = pictureMaskAt_ + static_cast<std::uint32_t>(2 * PictureWords() * sizeof(std::uint64_t));
  spotAt_ = rangeAt_ + RoundUp8(static_cast<std::size_t>(pictures_) * sizeof(Range));
  cellAt_ = spotAt_ + RoundUp8(spotCapacity_ * sizeof(Spot));
  size_ = cellAt_ + RoundUp8(cellCount * sizeof(std::int16_t));
  Reserve(size_);
  std::memset(data_, 0, size_);
  std::fill_n(cells(), cellCount, static_cast<std::int16_t>(kEmpty));
  spotsUsed_ = 0;
}

// Points data_ at room for the given bytes without keeping the old contents. A heap block that is
// already large enough is reused.
void BoardState::Reserve(std::size_t bytes) {
  if (bytes <= kInlineBytes) {
    heap_.reset();
    heapSize_ = 0;
    data_ = inline_;
    return;
  }
  if (heapSize_ < bytes) {
    heap_.reset(new std::byte[bytes]);  // left uninitialised: Clear() or a copy fills it
    heapSize_ = bytes;
  }
  data_ = heap_.get();
}

void BoardState::CopySizes(const BoardState& other) {
  cols_ = other.cols_;
  rows_ = other.rows_;
  pictures_ = other.pictures_;
  tileCount_ = other.tileCount_;
  hash_ = other.hash_;
  pictureMaskAt_ = other.pictureMaskAt_;
  rangeAt_ = other.rangeAt_;
  spotAt_ = other.spotAt_;
  cellAt_ = other.cellAt_;
  size_ = other.size_;
  spotCapacity_ = other.spotCapacity_;
  spotsUsed_ = other.spotsUsed_;
}

// The sizes come first because Reserve works from size_. The copied offsets hold for the new block
// too, as they are relative to data_.
void BoardState::CopyFrom(const BoardState& other) {
  CopySizes(other);
  Reserve(size_);
  if (size_ > 0) std::memcpy(data_, other.data_, size_);
}

BoardState::BoardState(const BoardState& other) { CopyFrom(other); }

BoardState& BoardState::operator=(const BoardState& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

BoardState::BoardState(BoardState&& other) noexcept { *this = std::move(other); }

BoardState& BoardState::operator=(BoardState&& other) noexcept {
  if (this == &other) return *this;
  if (other.heap_) {
    // A large board's block changes hands.
    CopySizes(other);
    heap_ = std::move(other.heap_);
    heapSize_ = other.heapSize_;
    data_ = heap_.get();
  } else {
    // A board without a heap block fits the inline buffer, so this copy allocates nothing and
    // cannot throw out of a noexcept move.
    CopyFrom(other);
  }
  // The board moved from is left empty.
  other.CopySizes(BoardState());
  other.heap_.reset();
  other.heapSize_ = 0;
  other.data_ = other.inline_;
  return *this;
}

// The order within each picture's list counts: two boards with the same cells but differently
// ordered lists are unequal. Where a list begins and how much spare room it has are ignored.
bool operator==(const BoardState& a, const BoardState& b) {
  if (a.cols_ != b.cols_ || a.rows_ != b.rows_ || a.pictures_ != b.pictures_ || a.tileCount_ != b.tileCount_) {
    return false;
  }
  const std::size_t cellCount = static_cast<std::size_t>(a.cols_ * a.rows_);
  if (!std::equal(a.cells(), a.cells() + cellCount, b.cells())) return false;
  for (int t = 0; t < a.pictures_; ++t) {
    const BoardState::Range ra = a.ranges()[t];
    const BoardState::Range rb = b.ranges()[t];
    if (ra.count != rb.count) return false;
    for (int i = 0; i < ra.count; ++i) {
      const BoardState::Spot sa = a.spots()[ra.begin + i];
      const BoardState::Spot sb = b.spots()[rb.begin + i];
      if (sa.x != sb.x || sa.y != sb.y) return false;
    }
  }
  return true;
}

std::vector<int> BoardState::Cells() const {
  return std::vector<int>(cells(), cells() + static_cast<std::size_t>(cols_ * rows_));
}

BoardState BoardState::FromCells(int cols, int rows, const std::vector<int>& cells, int pictures) {
  BoardState state(cols, rows, pictures);
  const int count = std::min(state.cols_ * state.rows_, static_cast<int>(cells.size()));
  // Counting first gives every list its room at once instead of growing it tile by tile.
  Range* ranges = state.ranges();
  // Only the capacity is raised here; the count stays 0 until AddTile fills the list. For cells 1,
  // 0, 1, 0 both pictures get capacity 2, and their lists begin at 0 and 2.
  for (int k = 0; k < count; ++k) {
    const int picture = cells[static_cast<std::size_t>(k)];
    if (picture >= 0 && picture < state.pictures()) ++ranges[picture].capacity;
  }
  std::uint32_t begin = 0;
  for (int t = 0; t < state.pictures(); ++t) {
    ranges[t].begin = static_cast<std::uint16_t>(begin);
    begin += ranges[t].capacity;
  }
  state.spotsUsed_ = begin;
  for (int k = 0; k < count; ++k) {
    const int picture = cells[static_cast<std::size_t>(k)];
    if (picture >= 0 && picture < state.pictures()) state.AddTile(picture, Point(k % cols, k / cols));
  }
  return state;
}

int BoardState::LongestList() const {
  int longest = 0;
  for (int t = 0; t < pictures_; ++t) longest = std::max(longest, static_cast<int>(ranges()[t].count));
  return longest;
}

// Gives the tile's place in its picture's list, or -1 for an empty cell.
int BoardState::IndexAt(Point p) const {
  const int picture = cells()[Index(p)];
  if (picture == kEmpty) return -1;
  const Range r = ranges()[picture];
  for (int i = 0; i < r.count; ++i) {
    const Spot s = spots()[r.begin + i];
    if (s.x == p.x && s.y == p.y) return i;
  }
  return -1;
}

// Cell (3, 1) sets bit 3 of row mask 1 and bit 1 of column mask 3. XOR undoes itself, so Vacate
// with the same cell and picture takes the key out of the hash again.
void BoardState::Occupy(Point p, int picture) {
  rowMasks()[p.y] |= std::uint64_t{1} << p.x;
  columnMasks()[p.x] |= std::uint64_t{1} << p.y;
  hash_ ^= CellKey(Index(p), picture);
}

void BoardState::Vacate(Point p, int picture) {
  rowMasks()[p.y] &= ~(std::uint64_t{1} << p.x);
  columnMasks()[p.x] &= ~(std::uint64_t{1} << p.y);
  hash_ ^= CellKey(Index(p), picture);
}

// Must follow every change of a list's count. Exactly two tiles set the bit in the first mask,
// more than two in the second, and none or one in neither. Picture 70 uses bit 6 of word 1.
void BoardState::Recount(int picture) {
  const int count = ranges()[picture].count;
  const unsigned at = static_cast<unsigned>(picture);
  const std::uint64_t bit = std::uint64_t{1} << (at % 64);
  std::uint64_t& two = twoLeft()[at / 64];
  std::uint64_t& more = moreLeft()[at / 64];
  two = (two & ~bit) | (count == 2 ? bit : 0);
  more = (more & ~bit) | (count > 2 ? bit : 0);
}

// Squeezes the spare room out of all lists. Each is then exactly full, so the next tile added to
// any of them makes it grow.
void BoardState::Repack() {
  Range* r = ranges();
  Spot* s = spots();
  std::uint32_t begin = 0;
  for (int t = 0; t < pictures_; ++t) {
    // Lists only move towards the front, so each can be moved in place in order.
    std::memmove(s + begin, s + r[t].begin, r[t].count * sizeof(Spot));
    r[t].begin = static_cast<std::uint16_t>(begin);
    r[t].capacity = r[t].count;
    begin += r[t].count;
  }
  spotsUsed_ = begin;
}

// The cell must be empty: a tile already there would stay in its own picture's list and in the
// hash.
void BoardState::AddTile(int picture, Point p) {
  if (ranges()[picture].count == ranges()[picture].capacity) {
    if (spotsUsed_ + kGrowth > spotCapacity_) Repack();
    Range* r = ranges();
    Spot* s = spots();
    // The later lists move back to make room at the end of this one.
    const std::uint32_t end = r[picture].begin + r[picture].capacity;
    // With this list ending at 12 and 30 spots in use, spots 12 to 29 move to 16 to 33. Their
    // begin values then rise by the same 4.
    std::memmove(s + end + kGrowth, s + end, (spotsUsed_ - end) * sizeof(Spot));
    r[picture].capacity = static_cast<std::uint16_t>(r[picture].capacity + kGrowth);
    for (int t = picture + 1; t < pictures_; ++t) r[t].begin = static_cast<std::uint16_t>(r[t].begin + kGrowth);
    spotsUsed_ += kGrowth;
  }
  Range& r = ranges()[picture];
  spots()[r.begin + r.count] = Spot{static_cast<std::int8_t>(p.x), static_cast<std::int8_t>(p.y)};
  ++r.count;
  Recount(picture);
  cells()[Index(p)] = static_cast<std::int16_t>(picture);
  Occupy(p, picture);
  ++tileCount_;
}

void BoardState::RemoveTile(int picture, int index) {
  Range& r = ranges()[picture];
  Spot* list = spots() + r.begin;
  // The place is copied out first, because closing the gap overwrites it. The remaining tiles keep
  // their order.
  const Point p(list[index].x, list[index].y);
  if (r.capacity >= 4 && r.count <= 4) {
    // A game's list closes up in one 64-bit word (its room holds four places): the places above
    // the removed one move down a lane; the lane freed at the end is left as 0.
    std::uint64_t four = 0;
    std::memcpy(&four, list, sizeof four);
    // Each place takes 16 bits. Removing index 1 from A, B, C, D keeps the low 16 bits (A) and
    // takes the rest from the shifted word, giving A, C, D, 0.
    const int below = 16 * index;
    four = (four & ((std::uint64_t{1} << below) - 1)) | ((four >> 16) & (~std::uint64_t{0} << below));
    std::memcpy(static_cast<void*>(list), &four, sizeof four);
  } else {
    std::copy(list + index + 1, list + r.count, list + index);
  }
  --r.count;
  Recount(picture);
  cells()[Index(p)] = static_cast<std::int16_t>(kEmpty);
  Vacate(p, picture);
  --tileCount_;
}

// For places 1 and 3, removing 1 first would move the other tile from 3 to 2.
void BoardState::RemovePair(const TilePair& pair) {
  // The later place first, so that the earlier one still names its tile.
  RemoveTile(pair.picture, std::max(pair.first, pair.second));
  RemoveTile(pair.picture, std::min(pair.first, pair.second));
}

// Expects a tile at the first cell and none at the second. The tile keeps its index in the list,
// and no count changes, so Recount is not needed.
void BoardState::MoveTile(Point from, Point to) {
  const int picture = cells()[Index(from)];
  SpotOf(from) = Spot{static_cast<std::int8_t>(to.x), static_cast<std::int8_t>(to.y)};
  cells()[Index(to)] = static_cast<std::int16_t>(picture);
  cells()[Index(from)] = static_cast<std::int16_t>(kEmpty);
  Vacate(from, picture);
  Occupy(to, picture);
}

void BoardState::SwapCells(Point a, Point b) {
  if (a == b) return;
  const bool hasA = IsOccupied(a);
  const bool hasB = IsOccupied(b);
  if (hasA && hasB) {
    // Both references are taken before either changes: with one rewritten, two tiles of the same
    // picture would briefly claim the same cell.
    Spot& sa = SpotOf(a);
    Spot& sb = SpotOf(b);
    std::swap(sa, sb);
    const int pa = cells()[Index(a)];
    const int pb = cells()[Index(b)];
    // Takes out the two old keys and puts in the two new ones. For equal pictures all four cancel
    // and the hash stays the same. The row and column masks need no change, as both cells remain
    // occupied.
    hash_ ^= CellKey(Index(a), pa) ^ CellKey(Index(b), pb) ^ CellKey(Index(a), pb) ^ CellKey(Index(b), pa);
    std::swap(cells()[Index(a)], cells()[Index(b)]);
  } else if (hasA) {
    MoveTile(a, b);
  } else if (hasB) {
    MoveTile(b, a);
  }
}

}  // namespace twinpath
