#include "board/move_calculator.h"

#include <cstddef>
#include <vector>

#include "board/board.h"
#include "board/box.h"
#include "board/path_grid.h"
#include "platform/platform.h"

namespace twinpath {

static_assert(MoveCalculator::EMPTY == PathGrid::EMPTY && MoveCalculator::TARGET == PathGrid::TARGET &&
              MoveCalculator::BARRIER == PathGrid::BARRIER);

namespace {

// A board too large for the fixed grid cannot come from a deal or a checked saved game; say so rather
// than search a wrong grid.
void ReportOversizedBoard(const Board& board) {
  if (!Platform::HasCurrent()) return;
  Platform::Current().log().Error(
      board.collumCount > PathGrid::kMaxSide || board.rowCount > PathGrid::kMaxSide
          ? "Board too large for the path finder"
          : "Board grid does not match its size");
}

}  // namespace

std::optional<Line> MoveCalculator::CheckBoxMatch(const Board& board, const Box& b1, const Box& b2) {
  PathGrid grid;
  if (!grid.ConvertBoardToData(board)) {
    ReportOversizedBoard(board);
    return std::nullopt;
  }
  const auto marks = grid.SetTargetInData(b1.pos, b2.pos);
  return grid.CheckTwoPoint(b1.pos, b2.pos);
}

bool MoveCalculator::CheckMoveAvailable(Board& board) {
  PathGrid grid;
  if (!grid.ConvertBoardToData(board)) {
    ReportOversizedBoard(board);
    return false;
  }
  for (const std::vector<Ref<Box>>& tiles : board.quickSameTypeList) {
    const std::size_t count = tiles.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const Box* first = tiles[i].get();
      if (first == nullptr) continue;
      for (std::size_t j = i + 1; j < count; ++j) {
        const Box* second = tiles[j].get();
        if (second == nullptr) continue;
        const auto marks = grid.SetTargetInData(first->pos, second->pos);
        if (grid.CheckTwoPoint(first->pos, second->pos)) {
          board.hint1 = tiles[i];
          board.hint2 = tiles[j];
          return true;
        }
      }
    }
  }
  return false;
}

void MoveCalculator::PrintArray(const PathGrid& input) {
  Platform::Current().log().Debug(input.ToText());
}

}  // namespace twinpath
