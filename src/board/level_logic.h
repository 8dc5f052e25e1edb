#pragma once

namespace twinpath {

class Board;

// The per-level rules that slide the remaining tiles after a match.
class LevelLogic {
 public:
  // Runs the rule of `level`; level 1 and numbers outside 2..13 change nothing.
  static void UpdateLevel(Board& board, int level);
};

}  // namespace twinpath
