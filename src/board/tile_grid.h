#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/path_grid.h"
#include "platform/component.h"

namespace twinpath {

class Box;

// The tile grid: collumCount x rowCount cells indexed [column, row] in grid coordinates (board
// coordinates + 2). A cell holds a tile reference or none; a destroyed tile counts as none.
//
// Beside the references the grid keeps the path grid of its tiles up to date (BARRIER on the outer
// ring and on every cell holding a tile, EMPTY elsewhere), so that a move search starts from a copy
// instead of resolving every reference. The board keeps the two in step: it takes a tile out of its
// cell before the tile's object is destroyed.
class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int collumCount, int rowCount)
      : collumCount_(collumCount), rowCount_(rowCount),
        cells_(static_cast<std::size_t>(collumCount) * static_cast<std::size_t>(rowCount)),
        pathCells_(cells_.size(), PathGrid::EMPTY) {
    for (int x = 0; x < collumCount; ++x) {
      for (int y = 0; y < rowCount; ++y) {
        if (x == 0 || y == 0 || x == collumCount - 1 || y == rowCount - 1) {
          pathCells_[Index(x, y)] = PathGrid::BARRIER;
        }
      }
    }
  }

  int collumCount() const { return collumCount_; }
  int rowCount() const { return rowCount_; }

  const Ref<Box>& operator()(int column, int row) const { return cells_[Index(column, row)]; }
  void Set(int column, int row, Ref<Box> tile) {
    const std::size_t i = Index(column, row);
    pathCells_[i] = tile ? PathGrid::BARRIER : PathGrid::EMPTY;
    cells_[i] = tile;
  }
  bool HasTile(int column, int row) const { return static_cast<bool>((*this)(column, row)); }

  // The path grid of the tiles, column by column like the cells.
  const std::uint8_t* pathCells() const { return pathCells_.data(); }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rowCount_) +
           static_cast<std::size_t>(row);
  }

  int collumCount_ = 0;
  int rowCount_ = 0;
  std::vector<Ref<Box>> cells_;
  std::vector<std::uint8_t> pathCells_;
};

}  // namespace twinpath
