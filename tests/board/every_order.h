#pragma once

#include <map>
#include <utility>
#include <vector>

#include "board/board_state.h"

namespace twinpath::testing {

// The answer the solver must give, found the slow and plain way: every order of matches tried,
// each board met once (remembered by its cells in `known`), so boards a little larger than a
// plain walk of every order allows can still be checked.
inline bool ClearableByTryingEveryOrderOnce(const BoardState& board, int level,
                                            std::map<std::vector<int>, bool>& known) {
  if (board.tileCount() == 0) return true;
  std::vector<int> cells = board.Cells();
  if (const auto it = known.find(cells); it != known.end()) return it->second;
  std::vector<TilePair> moves;
  board.ListMoves(moves);
  bool clearable = false;
  for (const TilePair& move : moves) {
    BoardState after = board;
    after.RemovePair(move);
    if (after.tileCount() > 0) after.Slide(level);
    if (ClearableByTryingEveryOrderOnce(after, level, known)) {
      clearable = true;
      break;
    }
  }
  known.emplace(std::move(cells), clearable);
  return clearable;
}

}  // namespace twinpath::testing
