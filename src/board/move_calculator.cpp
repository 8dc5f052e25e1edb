/*
 * Answers connection questions through the board's model, translating between tiles and the
 * model's positions and picture indices.
 */
#include "board/move_calculator.h"

#include "board/board.h"
#include "board/box.h"
#include "board/path_grid.h"
#include "platform/platform.h"

namespace twinpath {

static_assert(MoveCalculator::EMPTY == PathGrid::EMPTY && MoveCalculator::TARGET == PathGrid::TARGET &&
              MoveCalculator::BARRIER == PathGrid::BARRIER);

std::optional<Line> MoveCalculator::CheckBoxMatch(const Board& board, const Box& b1, const Box& b2) {
  const BoardState& state = board.state;
  // A position off the grid counts as no connection and never reaches the path search.
  if (!state.Inside(b1.pos) || !state.Inside(b2.pos)) return std::nullopt;
  return state.FindLine(b1.pos, b2.pos);
}

bool MoveCalculator::CheckMoveAvailable(Board& board) {
  const std::optional<TilePair> move = board.state.FindFirstMove();
  // The earlier hint pair stays as it was when no move exists, so go by the result.
  if (!move) return false;
  board.hint1 = board.TileOf(move->picture, move->first);
  board.hint2 = board.TileOf(move->picture, move->second);
  return true;
}

void MoveCalculator::PrintArray(const PathGrid& input, Log& log) {
  log.Debug(input.ToText());
}

}  // namespace twinpath
