#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/board_state.h"

namespace twinpath {

class Board;

// The grid the connection rules are told on: collumCount x rowCount cells indexed [column, row] in
// grid coordinates (board coordinates + 2), each EMPTY, TARGET or BARRIER. The outer ring is a wall,
// the inner ring is free space around the playing area, and every tile is a barrier. The search
// itself runs on the board's model; this grid is what PrintArray shows.
//
// The cells live in a fixed array, so a grid never touches the heap. Playing areas are at most
// kMaxPlaySide cells on a side.
class PathGrid {
 public:
  static constexpr int EMPTY = 0;
  static constexpr int TARGET = 1;
  static constexpr int BARRIER = 2;
  static constexpr int kMaxPlaySide = BoardState::kMaxSide;
  static constexpr int kMaxSide = kMaxPlaySide + 4;

  // Lays out an empty grid (walls and free ring only) of the given size. False, leaving the grid
  // without cells, when the size is outside 5..kMaxSide on either side.
  bool Reset(int collumCount, int rowCount);
  // The grid of a board: the walls, the free ring, and a barrier on every cell that holds a tile.
  bool ConvertBoardToData(const Board& board);
  bool ConvertStateToData(const BoardState& state);
  // Builds from any record of occupied playing cells: occupied(column, row) in board coordinates.
  template <class Occupied>
  bool ConvertToData(int collumCount, int rowCount, Occupied occupied) {
    if (!Reset(collumCount, rowCount)) return false;
    for (int x = 2; x <= collumCount - 3; ++x) {
      for (int y = 2; y <= rowCount - 3; ++y) {
        if (occupied(x - 2, y - 2)) Set(x, y, BARRIER);
      }
    }
    return true;
  }

  int collumCount() const { return collumCount_; }
  int rowCount() const { return rowCount_; }
  int At(int x, int y) const { return cells_[Index(x, y)]; }
  void Set(int x, int y, int code) { cells_[Index(x, y)] = static_cast<std::uint8_t>(code); }

  // One line per row, each cell as "<code> ", each row followed by two line breaks.
  std::string ToText() const;

 private:
  int Index(int x, int y) const { return x * rowCount_ + y; }

  int collumCount_ = 0;
  int rowCount_ = 0;
  // Only the first collumCount x rowCount entries are in use; Reset writes all of them.
  std::array<std::uint8_t, kMaxSide * kMaxSide> cells_;
};

}  // namespace twinpath
