#include "board/proof_memo.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/board_state.h"
#include "board/plain_deal.h"
#include "board/solver.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

constexpr SolveBudget kAmple{500'000};

BoardState After(BoardState board, const TilePair& move, int level) {
  board.RemovePair(move);
  if (board.tileCount() > 0) board.Slide(level);
  return board;
}

using testing::PlainDeal;

// A proven line is followed match by match to its end; each board gets the rest of the line.
TEST(ProofMemoTest, FollowsAProvenLineToItsEnd) {
  Solver solver;
  const int level = 3;
  BoardState board = PlainDeal(7);
  SolveResult proof = solver.Solve(board, level, kAmple);
  for (unsigned seed = 8; proof.answer != SolveAnswer::Clearable; ++seed) {
    board = PlainDeal(seed);
    proof = solver.Solve(board, level, kAmple);
  }
  ProofMemo memo;
  memo.Remember(board, level, proof);
  for (std::size_t k = 1; k < proof.moves.size(); ++k) {
    board = After(board, proof.moves[k - 1], level);
    const std::optional<SolveResult> known = memo.Recall(board, level);
    ASSERT_TRUE(known.has_value()) << "match " << k;
    EXPECT_EQ(known->answer, SolveAnswer::Clearable);
    EXPECT_EQ(known->moves, std::vector<TilePair>(proof.moves.begin() + static_cast<std::ptrdiff_t>(k), proof.moves.end()));
  }
}

// Any other board gets nothing from a kept line: another match, the board itself again, another
// rule, a shuffled board.
TEST(ProofMemoTest, AKeptLineSaysNothingOfOtherBoards) {
  Solver solver;
  const int level = 1;
  const BoardState board = PlainDeal(3);
  const SolveResult proof = solver.Solve(board, level, kAmple);
  ASSERT_EQ(proof.answer, SolveAnswer::Clearable);
  std::vector<TilePair> moves;
  board.ListMoves(moves);
  ASSERT_GT(moves.size(), 1u);
  ProofMemo memo;
  memo.Remember(board, level, proof);
  for (const TilePair& move : moves) {
    if (move == proof.moves.front()) continue;
    EXPECT_FALSE(memo.Recall(After(board, move, level), level).has_value());
  }
  EXPECT_FALSE(memo.Recall(board, level).has_value());
  EXPECT_FALSE(memo.Recall(After(board, proof.moves.front(), level), 2).has_value());
  BoardState shuffled = After(board, proof.moves.front(), level);
  SeededRandom random(11);
  shuffled.Shuffle(random, ShuffleOrder::Reading);
  EXPECT_FALSE(memo.Recall(shuffled, level).has_value());
  // An undecided search keeps nothing, not even the older proof.
  memo.Remember(board, level, SolveResult{});
  EXPECT_FALSE(memo.Recall(After(board, proof.moves.front(), level), level).has_value());
}

// Every board one match beyond a board proven not clearable is not clearable, as a search finds.
TEST(ProofMemoTest, ADeadEndStaysADeadEndMatchAfterMatch) {
  Solver solver;
  const int level = 3;
  BoardState board;
  SolveResult proof;
  for (unsigned seed = 1; proof.answer != SolveAnswer::NotClearable; ++seed) {
    board = PlainDeal(seed);
    proof = solver.Solve(board, level, kAmple);
  }
  ProofMemo memo;
  memo.Remember(board, level, proof);
  std::vector<TilePair> moves;
  board.ListMoves(moves);
  ASSERT_FALSE(moves.empty());
  // Two matches on is not one match beyond the kept board: nothing is said.
  const BoardState one = After(board, moves.front(), level);
  std::vector<TilePair> further;
  one.ListMoves(further);
  ASSERT_FALSE(further.empty());
  EXPECT_FALSE(memo.Recall(After(one, further.front(), level), level).has_value());
  for (int step = 0; step < 5; ++step) {
    moves.clear();
    board.ListMoves(moves);
    ASSERT_FALSE(moves.empty()) << "step " << step;
    board = After(board, moves.back(), level);
    const std::optional<SolveResult> known = memo.Recall(board, level);
    ASSERT_TRUE(known.has_value()) << "step " << step;
    EXPECT_EQ(known->answer, SolveAnswer::NotClearable);
    EXPECT_EQ(solver.Solve(board, level, kAmple).answer, SolveAnswer::NotClearable) << "step " << step;
  }
}

}  // namespace
}  // namespace twinpath
