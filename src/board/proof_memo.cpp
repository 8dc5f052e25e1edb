#include "board/proof_memo.h"

#include <vector>

namespace twinpath {

namespace {

// The board after `move` and the level's slide, as the solver plays it.
BoardState After(const BoardState& board, const TilePair& move, int level) {
  BoardState next = board;
  next.RemovePair(move);
  if (next.tileCount() > 0) next.Slide(level);
  return next;
}

}  // namespace

void ProofMemo::Remember(const BoardState& board, int level, const SolveResult& result) {
  kept_ = result.answer == SolveAnswer::NotClearable ||
          (result.answer == SolveAnswer::Clearable && !result.moves.empty());
  if (!kept_) return;
  board_ = board;
  level_ = level;
  result_.answer = result.answer;
  result_.moves = result.moves;
  result_.nodes = 0;
  result_.work = 0;
}

std::optional<SolveResult> ProofMemo::Recall(const BoardState& board, int level) {
  if (!kept_ || level != level_ || board.tileCount() + 2 != board_.tileCount()) return std::nullopt;
  if (result_.answer == SolveAnswer::Clearable) {
    if (result_.moves.size() < 2 || !(After(board_, result_.moves.front(), level) == board)) return std::nullopt;
    SolveResult rest;
    rest.answer = SolveAnswer::Clearable;
    rest.moves.assign(result_.moves.begin() + 1, result_.moves.end());
    Remember(board, level, rest);
    return rest;
  }
  // Not clearable: the board must come from the kept one by one of its matches.
  std::vector<TilePair> moves;
  board_.ListMoves(moves);
  for (const TilePair& move : moves) {
    if (After(board_, move, level) == board) {
      SolveResult dead;
      dead.answer = SolveAnswer::NotClearable;
      Remember(board, level, dead);
      return dead;
    }
  }
  return std::nullopt;
}

}  // namespace twinpath
