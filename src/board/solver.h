#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/board_state.h"
#include "board/child_hash.h"
#include "board/move_score.h"
#include "board/sleep_sets.h"

namespace twinpath {

// What the solver could prove about a board within its budget.
enum class SolveAnswer {
  Clearable,     // some order of matches empties the board without a shuffle
  NotClearable,  // every order of matches runs into a board without a move
  Unknown,       // the budget ran out first
};

// What a search may spend, in units of work: one unit is one node on a game's board (a match tried:
// its board made, slid, its matches listed and ranked). Nodes of larger boards cost more by what
// they do, counted in pair tests (see test_costs.h) beyond a game node's share: the pairs of a
// listing and the connections it tries, the matches ranked, the sleep sets kept, the cells of a
// board copied, the tiles a slide moves. Each is counted before it is spent, so a search never
// spends more than its budget and a unit costs about the same time on any board the model holds
// (`solver_bench --units`). Nothing is timed: the same board and budget give the same answer, the
// same line and the same count on every machine and in every build. A match passed over because
// its board is known to be a dead end by another order is no node. On this game's board a search
// does about 1.7 to 2.3 million units a second in an optimised build under one rule (nearly every
// unit a board made and listed) and 2.5 to 3 million under two rules (more units are boards found
// in the table).
struct SolveBudget {
  std::uint64_t work = 500'000;
};

struct SolveResult {
  SolveAnswer answer = SolveAnswer::Unknown;
  // For Clearable: the matches in order, each as it stands on the board before it.
  std::vector<TilePair> moves;
  std::uint64_t nodes = 0;  // matches tried
  std::uint64_t work = 0;   // units spent, at most the budget; equal to nodes on a game's board
};

// Depth-first search over board models: each match takes a pair off and slides the rest by the
// level's rule, as the game does. Boards already shown to be dead ends are remembered by a Zobrist
// hash of their cells, so a position reached in another order is not searched twice, and the search
// restarts with growing node limits, keeping what it proved, so that one bad opening does not hold
// it. A restart tries the matches by a learned score (see MoveScore) mixed with a seeded draw:
// likely matches first, but another order each time; on levels with a fitted score the first
// round goes by the score alone. It does not even try a match whose board is known to be a dead
// end by another order of the same matches (see SleepSets), and under one rule or none a picture's
// last two tiles that can go first without moving any tile are the only match it tries (see
// FindFreeFinish). Keeps its buffers between calls; one solver per thread.
//
// Use: `Solver solver; SolveResult r = solver.Solve(board, level, SolveBudget{100'000});` then
// r.answer, and for Clearable r.moves (the first is a safe hint). Deterministic: no clock, no
// threads, no addresses in any decision.
//
// A solve may also be taken in slices, so that no frame holds a long one: `Start`, then `Continue`
// until it gives the result. The search's decisions depend only on the work counted, never on where
// it paused, so the result (answer, line, nodes, work) is that of one `Solve` with the same budget.
class Solver {
 public:
  Solver();
  SolveResult Solve(const BoardState& board, int level, SolveBudget budget);

  // Begins a solve for `Continue`; returns its number. Any later Start or Solve on this solver
  // ends it unfinished: `Running` tells whether it is still the one in hand.
  std::uint64_t Start(const BoardState& board, int level, SolveBudget budget);
  // Carries the started solve on until `sliceWork` more units are spent (passed by at most one
  // node's own cost) or it ends: nothing yet, or its result. Nothing either with no solve started.
  std::optional<SolveResult> Continue(std::uint64_t sliceWork);
  bool Running(std::uint64_t solve) const { return running_ && solve == solveNumber_; }
  // What the started solve has spent so far (0 with none running).
  std::uint64_t workSpent() const;

 private:
  // A started solve: all it keeps between slices beyond the per-depth buffers below.
  struct Run {
    BoardState board;
    int level = 1;
    SolveResult result;
    std::uint64_t limit = 0;
    std::size_t rememberLimit = 0;
    std::uint64_t copyTests = 0;
    std::uint64_t movedTileTests = 0;
    std::uint64_t freeTests = 0;
    PairTests tests;
    bool forecasting = false;
    bool sleeping = false;
    // Restarts: the nodes the next round may spend, the seed drawn last, the round and where it ends.
    std::uint64_t restartNodes = 0;
    std::uint64_t shuffleSeed = 0;
    int round = 0;
    std::uint64_t roundEnd = 0;
    bool roundBegun = false;
    // Where the round stands: the depth, and whether its board is yet to be entered.
    std::size_t depth = 0;
    bool entering = true;
  };

  // Ranks the matches: finishing a picture first, then by their score (see MoveScore), each score
  // raised by a draw from the seed, so that a restart tries close scores in another order. Counts
  // what it costs in `tests`; false, with nothing done, when that would pass their limit.
  bool Order(const BoardState& board, std::vector<TilePair>& moves, std::uint64_t seed, PairTests& tests);
  bool Seen(std::uint64_t hash) const;
  // Asks for the table's memory where `hash` would be looked up, ahead of the look-up.
  void Prefetch(std::uint64_t hash) const;
  void Remember(std::uint64_t hash);
  // Empties the table of dead ends for a new board.
  void ForgetDeadEnds();
  // Spreads the dead ends over four times the slots.
  void GrowDeadEnds();

  std::vector<std::uint64_t> deadEnds_;  // open addressing, 0 = free
  // The slots in use: a short search stays in a small part of the table that the cache holds.
  std::size_t slots_ = 0;
  std::size_t mostSlots_ = 0;  // what this search's budget lets the table grow to
  std::vector<std::uint32_t> filled_;    // the slots taken, in the order they were taken
  std::vector<BoardState> boards_;      // one per depth, reused
  std::vector<std::vector<TilePair>> moves_;
  // Per depth: the next match to try, the board's hash, how far its matches are listed and the
  // picture the listing goes on from.
  std::vector<std::size_t> next_;
  std::vector<std::uint64_t> hashes_;
  std::vector<int> listed_;
  std::vector<int> from_;
  // Per depth: the next match's forecast hash, worked out ahead, and that match's place.
  std::vector<std::uint64_t> ahead_;
  std::vector<std::size_t> aheadAt_;
  ChildHash childHash_;
  SleepSets sleepSets_;
  MoveScore moveScore_;
  // Order()'s matches with their keys, reused.
  struct RankedMove {
    bool finishing = false;
    std::int64_t key = 0;
    std::size_t place = 0;
    TilePair move;
  };
  std::vector<RankedMove> ranked_;
  Run run_;
  bool running_ = false;
  std::uint64_t solveNumber_ = 0;
};

}  // namespace twinpath
