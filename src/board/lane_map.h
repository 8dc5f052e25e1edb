#pragma once

#include <cstdint>
#include <vector>

#include "board/board_state.h"
#include "board/closed_lane.h"
#include "board/point.h"

namespace twinpath {

// The lanes one slide rule closes up, laid out cell by cell, for code that follows a slide without
// making it: each lane's cells from its end on, and for each cell its lane, its place counted
// from the lane's end and the next cell behind it. Kept while the rule and the size stay the same.
class LaneMap {
 public:
  // One lane: the cells of one row (or column) mask that close up towards one end.
  struct Lane {
    bool alongRow = true;
    int line = 0;             // the row or column
    std::uint64_t cells = 0;  // its cells in that mask
    int first = 0;            // its cells from the end on start here in the map's order
    int end = 0;              // the bit of the cell it closes up towards
    bool towardLow = true;
  };
  // Where a cell lies: its lane (-1: none, its tile never moves) and its place from the lane's end.
  struct Place {
    int lane = -1;
    int fromEnd = 0;
  };

  // The lanes of `rule` (see LanesOf; a rule without lanes leaves every cell in none) on a board
  // of cols x rows.
  void Build(int rule, int cols, int rows);

  int count() const { return static_cast<int>(lanes_.size()); }
  const Lane& lane(int index) const { return lanes_[static_cast<std::size_t>(index)]; }
  int CellIndex(Point p) const { return p.y * cols_ + p.x; }
  const Place& PlaceAt(int cell) const { return places_[static_cast<std::size_t>(cell)]; }
  const Place& PlaceOf(Point p) const { return PlaceAt(CellIndex(p)); }
  // The cell `fromEnd` places from the end of `lane`, as a point and as a cell number.
  Point PointAt(const Lane& lane, int fromEnd) const { return order_[static_cast<std::size_t>(lane.first + fromEnd)]; }
  const Point* Points(const Lane& lane) const { return order_.data() + lane.first; }
  const int* Cells(const Lane& lane) const { return orderCells_.data() + lane.first; }
  // The next cell of the lane of cell `cell` away from its end, or -1 for its last cell or none.
  int Behind(int cell) const { return behind_[static_cast<std::size_t>(cell)]; }
  // The tiles of `lane` on a board closed up under the rule.
  static int TilesIn(const BoardState& board, const Lane& lane) {
    const std::uint64_t mask = lane.alongRow ? board.RowMask(lane.line) : board.ColumnMask(lane.line);
    return TilesClosedUp(mask & lane.cells, lane.end, lane.towardLow);
  }

 private:
  int rule_ = -1;
  int cols_ = -1;
  int rows_ = -1;
  std::vector<Lane> lanes_;
  std::vector<Place> places_;  // by cell
  std::vector<int> behind_;    // by cell
  // Each lane's cells from its end on, as points and as cell numbers.
  std::vector<Point> order_;
  std::vector<int> orderCells_;
};

}  // namespace twinpath
