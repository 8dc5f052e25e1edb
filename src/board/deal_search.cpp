#include "board/deal_search.h"

#include <algorithm>
#include <utility>

namespace twinpath {

DealSearch::DealSearch(const BoardState& board, std::vector<Point> tiles, int level, const DealAim& aim,
                       Random& random, Solver& solver, Log& log)
    : board_(board),
      tiles_(std::move(tiles)),
      level_(level),
      aim_(aim),
      random_(random),
      solver_(solver),
      log_(log),
      workLeft_(aim.totalWork) {
  if (tiles_.empty()) {
    // Nothing to rearrange: one pass that finds no tile.
    log_.Debug("Shuffle!!!");
    done_ = true;
  }
}

bool DealSearch::Step() {
  if (done_) return true;
  // A pass and its move search cost about a unit of the solver's work per tile.
  std::uint64_t passWork = 0;
  for (;;) {
    log_.Debug("Shuffle!!!");
    passWork += tiles_.size();
    board_.SwapRound(random_, tiles_);
    // Even picture counts on a board of two or more tiles guarantee that some arrangement has a move.
    if (board_.FindFirstMove()) break;
  }
  ++draws_;
  lastTryWork_ = 0;
  if (!aim_.proofWanted) {
    done_ = true;
    return true;
  }
  workLeft_ -= std::min(workLeft_, passWork);
  if (workLeft_ == 0) {
    done_ = true;
    return true;
  }
  // Each try gets at most a draw's budget, so that one hard board does not use it all.
  proof_ = solver_.Solve(board_, level_, SolveBudget{std::min(workLeft_, aim_.tryWork)});
  workLeft_ -= std::min(workLeft_, proof_.work);
  lastTryWork_ = proof_.work;
  proved_ = proof_.answer == SolveAnswer::Clearable;
  // A spent budget still ends on a fresh draw, untried: the next step's passes.
  done_ = proved_;
  return done_;
}

}  // namespace twinpath
