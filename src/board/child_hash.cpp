#include "board/child_hash.h"

#include <algorithm>
#include <bit>

#include "board/slide_lanes.h"

namespace twinpath {

namespace {

constexpr std::size_t kMaxKeys = std::size_t{1} << 18;

}  // namespace

bool ChildHash::Prepare(const BoardState& board, int level) {
  const LevelRules rules = RulesOf(level);
  if (rules.count > 1) return false;
  // A key per cell and picture: past a game's size by far, building them would cost more than
  // they save.
  if (static_cast<std::size_t>(board.cols() * board.rows()) * static_cast<std::size_t>(board.pictures()) > kMaxKeys) {
    return false;
  }
  const int rule = rules.count == 1 ? rules.rules[0] : 0;
  const bool newSize = board.cols() != cols_ || board.rows() != rows_ || board.pictures() != pictures_;
  cols_ = board.cols();
  rows_ = board.rows();
  pictures_ = board.pictures();
  if (newSize) BuildKeys();
  rule_ = rule;
  lanes_.Build(rule, cols_, rows_);
  if (!keysValid_) return false;
  // The board's own hash must be the keys of its tiles together.
  std::uint64_t hash = 0;
  for (int t = 0; t < pictures_; ++t) {
    for (int i = 0; i < board.CountOf(t); ++i) hash ^= KeysOf(t)[CellIndex(board.TileAt(t, i))];
  }
  return hash == board.hash();
}

void ChildHash::BuildKeys() {
  keys_.assign(static_cast<std::size_t>(cols_ * rows_ * pictures_), 0);
  // A board holding one tile hashes to that tile's key; taking it off again must give back the
  // empty board's hash, or the hash is not one key per tile and nothing here holds.
  BoardState scratch(cols_, rows_, pictures_);
  const std::uint64_t empty = scratch.hash();
  keysValid_ = empty == 0;
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      for (int t = 0; t < pictures_; ++t) {
        scratch.AddTile(t, Point(x, y));
        keys_[static_cast<std::size_t>(t * cols_ * rows_ + CellIndex(Point(x, y)))] = scratch.hash();
        scratch.RemoveTile(t, 0);
        keysValid_ = keysValid_ && scratch.hash() == empty;
      }
    }
  }
}

std::uint64_t ChildHash::Closing(const BoardState& board, const Lane& lane, int from, int to, int by) const {
  const Point* points = lanes_.Points(lane);
  const int* cells = lanes_.Cells(lane);
  std::uint64_t change = 0;
  for (int k = from; k < to; ++k) {
    const std::uint64_t* keys = KeysOf(board.PictureAt(points[k]));
    change ^= keys[cells[k]] ^ keys[cells[k - by]];
  }
  return change;
}

std::uint64_t ChildHash::After(const BoardState& board, const TilePair& pair) const {
  const int t = pair.picture;
  const int a = CellIndex(board.TileAt(t, pair.first));
  const int b = CellIndex(board.TileAt(t, pair.second));
  const std::uint64_t hash = board.hash() ^ KeysOf(t)[a] ^ KeysOf(t)[b];
  if (rule_ == 0) return hash;
  const LaneMap::Place pa = lanes_.PlaceAt(a);
  const LaneMap::Place pb = lanes_.PlaceAt(b);
  const Lane& laneA = lanes_.lane(pa.lane);
  // Each lane is closed up: its tiles stand on its first cells from the end. The tiles behind a
  // tile taken off move one place; behind both in one lane, two.
  if (pa.lane == pb.lane) {
    const int near = std::min(pa.fromEnd, pb.fromEnd);
    const int far = std::max(pa.fromEnd, pb.fromEnd);
    return hash ^ Closing(board, laneA, near + 1, far, 1) ^
           Closing(board, laneA, far + 1, LaneMap::TilesIn(board, laneA), 2);
  }
  const Lane& laneB = lanes_.lane(pb.lane);
  return hash ^ Closing(board, laneA, pa.fromEnd + 1, LaneMap::TilesIn(board, laneA), 1) ^
         Closing(board, laneB, pb.fromEnd + 1, LaneMap::TilesIn(board, laneB), 1);
}

}  // namespace twinpath
