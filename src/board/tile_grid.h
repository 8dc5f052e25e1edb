#pragma once

#include <cstddef>
#include <vector>

#include "platform/component.h"

namespace twinpath {

class Box;

// The tile grid: collumCount x rowCount cells indexed [column, row] in grid coordinates (board
// coordinates + 2). A cell holds a tile reference or none; a destroyed tile counts as none. It is
// the on-screen side of the board: which tile object stands where. What a cell holds for the rules
// is the board's model, which the board keeps in step with this grid.
class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int collumCount, int rowCount)
      : collumCount_(collumCount), rowCount_(rowCount),
        cells_(static_cast<std::size_t>(collumCount) * static_cast<std::size_t>(rowCount)) {}

  int collumCount() const { return collumCount_; }
  int rowCount() const { return rowCount_; }

  const Ref<Box>& operator()(int column, int row) const { return cells_[Index(column, row)]; }
  void Set(int column, int row, Ref<Box> tile) { cells_[Index(column, row)] = tile; }
  bool HasTile(int column, int row) const { return static_cast<bool>((*this)(column, row)); }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rowCount_) +
           static_cast<std::size_t>(row);
  }

  int collumCount_ = 0;
  int rowCount_ = 0;
  std::vector<Ref<Box>> cells_;
};

}  // namespace twinpath
