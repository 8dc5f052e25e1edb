#pragma once

#include <cstdint>

#include "board/board_state.h"
#include "board/lane_map.h"

namespace twinpath {

// Under two rules, half-rows then half-columns (levels 12 and 13), each quarter of the board is
// closed up both ways, so taking one tile off changes only its hook: the cells of its half-row from
// it to the row's last tile (which all move one place on) and the half-column through that last
// cell from there on (which closes up over the cell the row left). Every other cell keeps its
// tile, and the only cell that empties is that column's last. A pair's zone is the union of its
// tiles' hooks (two tiles in one half-row leave its last two cells, so two columns close up).
//
// When the zones of two pairs do not meet, neither pair changes a cell the other reads: a row's
// length changes only where its last cell empties, which lies in any hook taken along that row;
// a column's length only where its last cell empties, which lies in any hook taken up that column.
// So either order takes the same tiles off the same cells and moves the same tiles the same way,
// the boards after both are equal, and neither pair's tiles move, so a pair that connects still
// connects after the other (cells only ever empty). For a board closed up under both rules.
class QuarterZone {
 public:
  // The zone of `pair` on `board`, halfRows and halfColumns being the first rule's lanes and the
  // second's; none (meeting every zone) when a tile lies in no lane or the board has more than
  // 128 cells.
  QuarterZone(const BoardState& board, const LaneMap& halfRows, const LaneMap& halfColumns, const TilePair& pair);
  bool Apart(const QuarterZone& other) const {
    return known_ && other.known_ && ((cells_[0] & other.cells_[0]) | (cells_[1] & other.cells_[1])) == 0;
  }

 private:
  void Add(int cell) { cells_[cell / 64] |= std::uint64_t{1} << (cell % 64); }
  bool known_ = false;
  std::uint64_t cells_[2] = {0, 0};
};

}  // namespace twinpath
