#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace twinpath {

// Marks its object's rectangle as a grid of cells a screen reader can walk: `rows` x `cols` cells,
// each named (row-major) by whoever fills it, the cell under the keyboard's cursor, and what a press
// on a cell does. Buttons under this object are its cells, not buttons of their own.
class AccessibleGrid : public Component {
 public:
  int cols = 0;
  int rows = 0;
  std::vector<std::string> cellNames;  // row-major, rows * cols once filled; in the player's language
  std::string name;  // the grid's own name by its English words (a catalog msgid: "Board")
  int cursorCol = -1;                  // -1: no cursor
  int cursorRow = -1;
  // The reader's focus came to a cell (column and row from the top-left): the game's keys act there.
  std::function<void(int col, int row)> onFocus;
};

}  // namespace twinpath
