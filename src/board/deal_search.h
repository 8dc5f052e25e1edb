#pragma once

#include <cstdint>
#include <vector>

#include "board/board_state.h"
#include "board/point.h"
#include "board/solver.h"
#include "platform/log.h"
#include "platform/random.h"

namespace twinpath {

// What a deal or a shuffle asks of its draws, with the budgets in the solver's units of work.
struct DealAim {
  // Draw again until a try proves the board clearable without a shuffle, while `totalWork` lasts.
  bool proofWanted = false;
  std::uint64_t totalWork = 0;
  std::uint64_t tryWork = 0;
  // What a step may spend (about: one node's own cost past it): the tries are taken in slices and a
  // step goes on to the next draws while it has work left. 0: a step is one draw and its whole try.
  std::uint64_t sliceWork = 0;
};

// The draws of one deal or shuffle, one at a time: shuffle passes until a move exists, then, when a
// proof is wanted, one solver try of at most `tryWork`; drawn again until a try proves the board
// clearable or the budget is spent. Random numbers are drawn and tries run in the same order however
// the draws and the tries' slices are spread over calls, so a search taken a step a frame ends on the
// same board, with the same proof, as one run to its end at once.
class DealSearch {
 public:
  // `tiles`: the cell of each tile in the order the shuffle visits them (the board's list); the
  // references must outlive the search.
  DealSearch(const BoardState& board, std::vector<Point> tiles, int level, const DealAim& aim, Random& random,
             Solver& solver, Log& log);

  // One draw and its try, or with a `sliceWork` that much of the draws and tries. Does nothing once
  // the search is over; true when it is.
  bool Step();
  bool done() const { return done_; }

  // The board drawn last, and the cell of each tile (in the order given).
  const BoardState& board() const { return board_; }
  const std::vector<Point>& tiles() const { return tiles_; }
  int draws() const { return draws_; }
  // Work spent from the budget: the passes (a unit a tile) and the tries.
  std::uint64_t spent() const { return aim_.totalWork - workLeft_; }
  // What the solver try that ended in the last step spent (0: none ended there).
  std::uint64_t lastTryWork() const { return lastTryWork_; }
  bool proved() const { return proved_; }
  // A try is under way, to go on at the next step.
  bool trying() const { return trying_; }
  // The proof of the board drawn last, when proved().
  const SolveResult& proof() const { return proof_; }

 private:
  BoardState board_;
  std::vector<Point> tiles_;
  int level_ = 1;
  DealAim aim_;
  Random& random_;
  Solver& solver_;
  Log& log_;
  std::uint64_t workLeft_ = 0;
  std::uint64_t lastTryWork_ = 0;
  int draws_ = 0;
  bool proved_ = false;
  bool done_ = false;
  SolveResult proof_;
  // The try under way: its solve on the solver and its budget.
  bool trying_ = false;
  std::uint64_t solve_ = 0;
  std::uint64_t tryBudget_ = 0;

  // Draws a board with a move and, when a proof is wanted and the budget lasts, starts its try;
  // returns the passes' work.
  std::uint64_t Draw();
  // Takes the ended try's answer.
  void EndTry(SolveResult ended);
};

}  // namespace twinpath
