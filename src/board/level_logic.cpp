/*
 * Slides the model first, then places the tiles from the result.
 */
#include "board/level_logic.h"

#include "board/board.h"

namespace twinpath {

void LevelLogic::UpdateLevel(Board& board, int level) {
  if (level < 2 || level > 13) return;
  board.state.Slide(level);
  board.PlaceTilesFromState();
}

}  // namespace twinpath
