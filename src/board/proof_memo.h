#pragma once

#include <optional>

#include "board/board_state.h"
#include "board/solver.h"

namespace twinpath {

// The last proof the smart hint made, kept so that the board after the next match can often be
// answered without a search. A proven line stays proven for the board its first match leads to,
// which is where a player who follows the hint stands; and every board one match beyond a board
// that cannot be cleared cannot be cleared either. Both hold whatever the solver would find on a
// fresh search, so the answers stay true and the hints follow one line.
class ProofMemo {
 public:
  // Keeps what `result` proves about `board` under `level`; an undecided result keeps nothing.
  void Remember(const BoardState& board, int level, const SolveResult& result);
  // What the kept proof says of `board` under `level`: Clearable with the rest of the line when
  // `board` is the one the line's first match leads to; NotClearable when `board` is one match
  // beyond the board proven not clearable; nothing otherwise (a shuffle, an undo, another match).
  // An answer found is kept in turn, so a line is followed to its end.
  std::optional<SolveResult> Recall(const BoardState& board, int level);
  void Forget() { kept_ = false; }

 private:
  BoardState board_;
  int level_ = 0;
  SolveResult result_;
  bool kept_ = false;
};

}  // namespace twinpath
