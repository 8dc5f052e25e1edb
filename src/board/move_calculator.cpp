#include "board/move_calculator.h"

#include <array>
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
  // Each list's tiles are resolved once, not once per pair; lists longer than the buffer (boards
  // with very few pictures) resolve per pair instead.
  constexpr std::size_t kBuffer = 64;
  std::array<const Box*, kBuffer> resolved;
  for (const std::vector<Ref<Box>>& tiles : board.quickSameTypeList) {
    const std::size_t count = tiles.size();
    if (count < 2) continue;
    const bool buffered = count <= kBuffer;
    if (buffered) {
      for (std::size_t k = 0; k < count; ++k) resolved[k] = tiles[k].get();
    }
    auto tile = [&](std::size_t k) { return buffered ? resolved[k] : tiles[k].get(); };
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const Box* first = tile(i);
      if (first == nullptr) continue;
      for (std::size_t j = i + 1; j < count; ++j) {
        const Box* second = tile(j);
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
