#pragma once

#include <cstdint>
#include <vector>

#include "board/board_state.h"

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
  // One lane of the rule: cells of one row (or column) mask that close up towards one end.
  struct Lane {
    bool alongRow = true;
    int line = 0;             // the row or column
    std::uint64_t cells = 0;  // its cells in that mask
    int first = 0;            // its cells from the end on in `order_`
    int end = 0;              // the bit of the cell it closes up towards
    bool towardLow = true;
  };
  // Where a cell lies: its lane and its place counted from the lane's end.
  struct Place {
    int lane = 0;
    int fromEnd = 0;
  };

  void BuildKeys();
  void BuildLanes();
  // Adds the lane of row (or column) `line`, cells [start, start + length), closing up towards
  // its low or high end.
  void AddLane(bool alongRow, int line, int start, int length, bool towardLow);
  int CellIndex(Point p) const { return p.y * cols_ + p.x; }
  // The keys of one picture, by cell.
  const std::uint64_t* KeysOf(int picture) const {
    return keys_.data() + static_cast<std::size_t>(picture) * static_cast<std::size_t>(cols_ * rows_);
  }
  // The keys that change when the tiles of `lane` from place `from` on (counted from its end) up
  // to its last tile move `by` places towards its end.
  std::uint64_t Closing(const BoardState& board, const Lane& lane, int from, int to, int by) const;
  // The last place of the lane that holds a tile, plus one: the lane is closed up.
  static int TilesIn(const BoardState& board, const Lane& lane);

  int cols_ = -1;
  int rows_ = -1;
  int pictures_ = -1;
  int rule_ = -1;  // 0: the tiles stay
  std::vector<std::uint64_t> keys_;  // by picture, then cell
  bool keysValid_ = false;
  std::vector<Lane> lanes_;
  std::vector<Place> places_;  // by cell
  // Each lane's cells from its end on, as points and as cell numbers.
  std::vector<Point> order_;
  std::vector<int> orderCells_;
};

}  // namespace twinpath
