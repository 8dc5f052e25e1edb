/*
 * Feeds the reader grid from two sides: Heard moves its cursor as events arrive, while Update
 * rebuilds the names by comparing the board with what was last read.
 */
#include "frontend/voice/board_names.h"

#include "board/board.h"
#include "platform/accessible_grid.h"
#include "platform/platform.h"

namespace twinpath {

void BoardNames::Awake() { hold_.Listen(game, this); }

void BoardNames::OnDestroy() { hold_.Stop(); }

void BoardNames::Heard(const GameEvent& event) {
  AccessibleGrid* cells = grid.get();
  if (cells == nullptr) return;
  if (event.kind != GameEvent::Kind::CursorMoved) return;
  cells->cursorCol = event.first.x;
  cells->cursorRow = event.first.y;
}

void BoardNames::Update() {
  AccessibleGrid* cells = grid.get();
  const Board* shown = board.get();
  if (cells == nullptr || shown == nullptr) return;
  const std::uint64_t now = shown->state.hash();
  // The column count starts at -1, so the first frame with a board always reads it.
  if (now == readHash_ && readCols_ == shown->collumReal && GameWords().language() == readLanguage_) return;
  readHash_ = now;
  readCols_ = shown->collumReal;
  readLanguage_ = GameWords().language();
  cells->cols = shown->collumReal;
  cells->rows = shown->rowReal;
  cells->cellNames.clear();
  // Names go in row by row: with 10 columns, cell (3, 2) is entry 23.
  for (int y = 0; y < cells->rows; ++y) {
    for (int x = 0; x < cells->cols; ++x) {
      const Point cell(x, y);
      // A cell outside the state is named with picture -1.
      const int picture = shown->state.Inside(cell) ? shown->state.PictureAt(cell) : -1;
      cells->cellNames.push_back(CellWords(pictureNames, picture, cell));
    }
  }
}

}  // namespace twinpath
