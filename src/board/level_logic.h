#pragma once

namespace twinpath {

class Board;

// The per-level rules that slide the remaining tiles after a match. The rules themselves live in
// the board's model (BoardState::Slide); this is the door the board's steps call.
class LevelLogic {
 public:
  // Runs the rule of `level`; level 1 and numbers outside 2..13 change nothing.
  static void UpdateLevel(Board& board, int level);
};

}  // namespace twinpath
