#pragma once

#include <cstdint>
#include <vector>

#include "board/board_state.h"
#include "board/lane_map.h"

namespace twinpath {

// The hash a board will have after one match and the level's slide, worked out from the board as
// it stands without making the new one: the keys of the two tiles taken off, and of every tile the
// slide moves one or two cells along its lane. A search uses it to pass over boards it has already
// proven dead ends at a fraction of the cost of building them.
//
// It follows the one-rule slides (every level but the two that slide twice), on boards whose
// lanes are already closed up under that rule, as every board a slide has left is.
class ChildHash {
 public:
  // Gets ready for boards of this one's size under `level`; says whether it can follow it. The
  // keys are read off the board model itself (the hash of a board holding one tile), so they are
  // the model's own; they and the lanes are kept while the size and the rule stay the same.
  bool Prepare(const BoardState& board, int level);
  // The hash of `board` once `pair` is taken off and the tiles have slid; after a Prepare that
  // said yes, for a board of that size closed up under the rule.
  std::uint64_t After(const BoardState& board, const TilePair& pair) const;

 private:
  using Lane = LaneMap::Lane;

  void BuildKeys();
  int CellIndex(Point p) const { return p.y * cols_ + p.x; }
  // The keys of one picture, by cell.
  const std::uint64_t* KeysOf(int picture) const {
    return keys_.data() + static_cast<std::size_t>(picture) * static_cast<std::size_t>(cols_ * rows_);
  }
  // The keys that change when the tiles of `lane` from place `from` on (counted from its end) up
  // to its last tile move `by` places towards its end.
  std::uint64_t Closing(const BoardState& board, const Lane& lane, int from, int to, int by) const;

  int cols_ = -1;
  int rows_ = -1;
  int pictures_ = -1;
  int rule_ = -1;  // 0: the tiles stay
  std::vector<std::uint64_t> keys_;  // by picture, then cell
  bool keysValid_ = false;
  LaneMap lanes_;  // the rule's lanes, when it has any
};

}  // namespace twinpath
