/*
 * Collects, as a bit mask of cell numbers, the cells that taking a pair off can change, following
 * each tile's half-row and then the half-columns it empties into.
 */
#include "board/quarter_zones.h"

#include <algorithm>

namespace twinpath {

QuarterZone::QuarterZone(const BoardState& board, const LaneMap& halfRows, const LaneMap& halfColumns,
                         const TilePair& pair) {
  // The mask has two 64-bit words; a larger board leaves known_ false, so Apart answers false.
  if (board.cols() * board.rows() > 128) return;
  const Point at[2] = {board.TileAt(pair.picture, pair.first), board.TileAt(pair.picture, pair.second)};
  const LaneMap::Place place[2] = {halfRows.PlaceOf(at[0]), halfRows.PlaceOf(at[1])};
  const bool sameRow = place[0].lane == place[1].lane;
  for (int t = 0; t < (sameRow ? 1 : 2); ++t) {
    if (place[t].lane < 0) return;
    // One walk from the nearer tile covers both: with 5 tiles and the pair at places 1 and 3,
    // cells 1 to 4 are added, then the columns through cells 4 and 3.
    const int from = sameRow ? std::min(place[0].fromEnd, place[1].fromEnd) : place[t].fromEnd;
    const int leaving = sameRow ? 2 : 1;
    const LaneMap::Lane& row = halfRows.lane(place[t].lane);
    const int length = LaneMap::TilesIn(board, row);
    const int* rowCells = halfRows.Cells(row);
    for (int k = from; k < length; ++k) Add(rowCells[k]);
    // The row's last cells empty, and their half-columns close up over them.
    for (int h = 1; h <= leaving; ++h) {
      const LaneMap::Place up = halfColumns.PlaceAt(rowCells[length - h]);
      if (up.lane < 0) return;
      const LaneMap::Lane& column = halfColumns.lane(up.lane);
      const int height = LaneMap::TilesIn(board, column);
      const int* columnCells = halfColumns.Cells(column);
      for (int k = up.fromEnd; k < height; ++k) Add(columnCells[k]);
    }
  }
  // Set last, so a zone left half filled by an early return never counts as apart.
  known_ = true;
}

}  // namespace twinpath
