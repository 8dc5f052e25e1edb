/*
 * Draws a board as a grid of walls, free cells and tile barriers, and turns that grid into text.
 */
#include "board/path_grid.h"

#include <cstring>

#include "board/board.h"

namespace twinpath {

bool PathGrid::Reset(int collumCount, int rowCount) {
  if (collumCount < 5 || rowCount < 5 || collumCount > kMaxSide || rowCount > kMaxSide) {
    collumCount_ = 0;
    rowCount_ = 0;
    return false;
  }
  // Set finds a cell through rowCount_, so the size is stored before any wall is drawn.
  collumCount_ = collumCount;
  rowCount_ = rowCount;
  const int lastColumn = collumCount - 1;
  const int lastRow = rowCount - 1;
  std::memset(cells_.data(), EMPTY, static_cast<std::size_t>(collumCount) * rowCount);
  for (int x = 0; x <= lastColumn; ++x) {
    Set(x, 0, BARRIER);
    Set(x, lastRow, BARRIER);
  }
  for (int y = 1; y < lastRow; ++y) {
    Set(0, y, BARRIER);
    Set(lastColumn, y, BARRIER);
  }
  return true;
}

bool PathGrid::ConvertStateToData(const BoardState& state) {
  // Two border cells on each side: a 10 by 6 board gives a 14 by 10 grid.
  return ConvertToData(state.cols() + 4, state.rows() + 4,
                       [&state](int x, int y) { return state.IsOccupied(Point(x, y)); });
}

bool PathGrid::ConvertBoardToData(const Board& board) { return ConvertStateToData(board.state); }

std::string PathGrid::ToText() const {
  std::string text;
  // Exact, as each code is one digit: 2 characters a cell and 2 line breaks a row.
  text.reserve(static_cast<std::size_t>(rowCount_) * (collumCount_ * 2 + 2));
  for (int y = 0; y < rowCount_; ++y) {
    for (int x = 0; x < collumCount_; ++x) {
      text += std::to_string(At(x, y));
      text += ' ';
    }
    text += "\n\n";
  }
  return text;
}

}  // namespace twinpath
