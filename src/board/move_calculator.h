#pragma once

#include <optional>

#include "board/point.h"
#include "platform/log.h"

namespace twinpath {

class Board;
class Box;
class PathGrid;

// The connection path finder. Stateless; the only lasting effect is the hint pair it writes into the
// board. See path_grid.h for the grid it searches.
class MoveCalculator {
 public:
  static constexpr int EMPTY = 0;
  static constexpr int TARGET = 1;
  static constexpr int BARRIER = 2;

  // The connection between the two tiles, or none. Checks nothing but the path.
  static std::optional<Line> CheckBoxMatch(const Board& board, const Box& b1, const Box& b2);
  // True when some pair of tiles of one picture connects; the first such pair becomes hint1, hint2.
  static bool CheckMoveAvailable(Board& board);
  // Writes the grid to the debug log as one message: one line per row, "<code> " per cell.
  static void PrintArray(const PathGrid& input, Log& log);
};

}  // namespace twinpath
