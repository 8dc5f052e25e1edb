#include "board/deal_search.h"

#include <algorithm>
#include <optional>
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

std::uint64_t DealSearch::Draw() {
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
  if (!aim_.proofWanted) {
    done_ = true;
    return passWork;
  }
  workLeft_ -= std::min(workLeft_, passWork);
  if (workLeft_ == 0) {
    // A spent budget still ends on a fresh draw, untried.
    done_ = true;
    return passWork;
  }
  // Each try gets at most a draw's budget, so that one hard board does not use it all.
  tryBudget_ = std::min(workLeft_, aim_.tryWork);
  solve_ = solver_.Start(board_, level_, SolveBudget{tryBudget_});
  trying_ = true;
  return passWork;
}

void DealSearch::EndTry(SolveResult ended) {
  trying_ = false;
  proof_ = std::move(ended);
  workLeft_ -= std::min(workLeft_, proof_.work);
  lastTryWork_ = proof_.work;
  proved_ = proof_.answer == SolveAnswer::Clearable;
  // A spent budget ends on a fresh draw: the next step's passes.
  done_ = proved_;
}

bool DealSearch::Step() {
  if (done_) return true;
  lastTryWork_ = 0;
  const bool sliced = aim_.sliceWork > 0;
  std::uint64_t sliceLeft = sliced ? aim_.sliceWork : ~std::uint64_t{0};
  for (;;) {
    if (!trying_) {
      sliceLeft -= std::min(sliceLeft, Draw());
      if (done_) return true;
      if (sliceLeft == 0) return false;
    } else if (!solver_.Running(solve_)) {
      // Another search on the solver dropped the try: begun again, it ends as it would have.
      solve_ = solver_.Start(board_, level_, SolveBudget{tryBudget_});
    }
    const std::uint64_t before = solver_.workSpent();
    std::optional<SolveResult> ended = solver_.Continue(sliceLeft);
    if (!ended) return false;
    sliceLeft -= std::min(sliceLeft, ended->work - before);
    EndTry(std::move(*ended));
    if (done_ || !sliced || sliceLeft == 0) return done_;
  }
}

}  // namespace twinpath
