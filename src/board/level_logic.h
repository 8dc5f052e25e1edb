#pragma once

namespace twinpath {

class Board;

// The per-level rules that slide the remaining tiles after a match.
class LevelLogic {
 public:
  // Runs the rule of `level`; level 1 and numbers outside 2..13 change nothing.
  static void UpdateLevel(Board& board, int level);

 private:
  static void Level1(Board& board);
  static void Level2(Board& board);
  static void Level3(Board& board);
  static void Level4(Board& board);
  static void Level5(Board& board);
  static void Level6(Board& board);
  static void Level7(Board& board);
  static void Level8(Board& board);
  static void Level9(Board& board);
  static void Level10(Board& board);
  static void Level11(Board& board);
  static void Level12(Board& board);
  static void Level13(Board& board);
  // Slides the tiles of one lane against its target end, keeping their order. The lane is `length`
  // cells in board coordinates, starting at the target end (x, y) and running in steps of (dx, dy).
  static void SlideLane(Board& board, int x, int y, int dx, int dy, int length);
};

}  // namespace twinpath
