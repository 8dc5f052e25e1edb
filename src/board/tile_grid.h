#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace twinpath {

class Box;

// The tile grid: collumCount x rowCount cells indexed [column, row] in grid coordinates (board
// coordinates + 2). A cell holds a tile reference or none; a destroyed tile counts as none.
//
// Beside the references the grid keeps one byte per cell saying whether a tile was put there, so that
// the move search can lay out its path grid without resolving every reference. The board keeps the
// two in step: it takes a tile out of its cell before the tile's object is destroyed.
class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int collumCount, int rowCount)
      : collumCount_(collumCount), rowCount_(rowCount),
        cells_(static_cast<std::size_t>(collumCount) * static_cast<std::size_t>(rowCount)),
        occupied_(cells_.size(), 0) {}

  int collumCount() const { return collumCount_; }
  int rowCount() const { return rowCount_; }

  const Ref<Box>& operator()(int column, int row) const { return cells_[Index(column, row)]; }
  void Set(int column, int row, Ref<Box> tile) {
    const std::size_t i = Index(column, row);
    occupied_[i] = tile ? 1 : 0;
    cells_[i] = tile;
  }
  bool HasTile(int column, int row) const { return static_cast<bool>((*this)(column, row)); }

  // 1 for every cell a tile was put in, by the same column-major index as the cells.
  const std::uint8_t* occupancy() const { return occupied_.data(); }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rowCount_) +
           static_cast<std::size_t>(row);
  }

  int collumCount_ = 0;
  int rowCount_ = 0;
  std::vector<Ref<Box>> cells_;
  std::vector<std::uint8_t> occupied_;
};

}  // namespace twinpath
