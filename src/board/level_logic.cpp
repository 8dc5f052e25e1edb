#include "board/level_logic.h"

#include "board/board.h"
#include "board/box.h"

namespace twinpath {

void LevelLogic::UpdateLevel(Board& board, int level) {
  switch (level) {
    case 1: Level1(board); break;
    case 2: Level2(board); break;
    case 3: Level3(board); break;
    case 4: Level4(board); break;
    case 5: Level5(board); break;
    case 6: Level6(board); break;
    case 7: Level7(board); break;
    case 8: Level8(board); break;
    case 9: Level9(board); break;
    case 10: Level10(board); break;
    case 11: Level11(board); break;
    case 12: Level12(board); break;
    case 13: Level13(board); break;
    default: break;
  }
}

void LevelLogic::SlideLane(Board& board, int x, int y, int dx, int dy, int length) {
  // Walking from the target end, every tile moves into the first free cell behind the tiles already
  // placed: the tiles close up against the end in the order they had, each moving at most once.
  int freeX = x;
  int freeY = y;
  for (int k = 0; k < length; ++k) {
    const int cellX = x + k * dx;
    const int cellY = y + k * dy;
    const Ref<Box> tile = board.data(cellX + 2, cellY + 2);
    if (!tile) continue;
    if (cellX != freeX || cellY != freeY) {
      board.data.Set(cellX + 2, cellY + 2, nullptr);
      tile->pos = Point(freeX, freeY);
      board.data.Set(freeX + 2, freeY + 2, tile);
    }
    freeX += dx;
    freeY += dy;
  }
}

void LevelLogic::Level1(Board& /*board*/) {}

void LevelLogic::Level2(Board& board) {
  for (int x = 0; x < board.collumReal; ++x) SlideLane(board, x, 0, 0, 1, board.rowReal);
}

void LevelLogic::Level3(Board& board) {
  const int right = board.collumReal - 1;
  for (int y = 0; y < board.rowReal; ++y) SlideLane(board, right, y, -1, 0, board.collumReal);
}

void LevelLogic::Level4(Board& board) {
  const int bottom = board.rowReal - 1;
  for (int x = 0; x < board.collumReal; ++x) SlideLane(board, x, bottom, 0, -1, board.rowReal);
}

void LevelLogic::Level5(Board& board) {
  for (int y = 0; y < board.rowReal; ++y) SlideLane(board, 0, y, 1, 0, board.collumReal);
}

void LevelLogic::Level6(Board& board) {
  const int half = board.collumReal / 2;
  for (int y = 0; y < board.rowReal; ++y) {
    SlideLane(board, 0, y, 1, 0, half);
    SlideLane(board, board.collumReal - 1, y, -1, 0, board.collumReal - half);
  }
}

void LevelLogic::Level7(Board& board) {
  const int half = board.rowReal / 2;
  for (int x = 0; x < board.collumReal; ++x) {
    SlideLane(board, x, 0, 0, 1, half);
    SlideLane(board, x, board.rowReal - 1, 0, -1, board.rowReal - half);
  }
}

void LevelLogic::Level8(Board& board) {
  const int half = board.rowReal / 2;
  for (int x = 0; x < board.collumReal; ++x) {
    SlideLane(board, x, half - 1, 0, -1, half);
    SlideLane(board, x, half, 0, 1, board.rowReal - half);
  }
}

void LevelLogic::Level9(Board& board) {
  const int half = board.collumReal / 2;
  for (int y = 0; y < board.rowReal; ++y) {
    SlideLane(board, half - 1, y, -1, 0, half);
    SlideLane(board, half, y, 1, 0, board.collumReal - half);
  }
}

void LevelLogic::Level10(Board& board) {
  const int half = board.rowReal / 2;
  const int right = board.collumReal - 1;
  for (int y = 0; y < half; ++y) SlideLane(board, right, y, -1, 0, board.collumReal);
  for (int y = half; y < board.rowReal; ++y) SlideLane(board, 0, y, 1, 0, board.collumReal);
}

void LevelLogic::Level11(Board& board) {
  const int half = board.collumReal / 2;
  const int bottom = board.rowReal - 1;
  for (int x = 0; x < half; ++x) SlideLane(board, x, 0, 0, 1, board.rowReal);
  for (int x = half; x < board.collumReal; ++x) SlideLane(board, x, bottom, 0, -1, board.rowReal);
}

void LevelLogic::Level12(Board& board) {
  Level9(board);
  Level8(board);
}

void LevelLogic::Level13(Board& board) {
  Level6(board);
  Level7(board);
}

}  // namespace twinpath
