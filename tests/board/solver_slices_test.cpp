// A solve taken in slices ends exactly as one run at once with the same budget: the same answer,
// nodes, work and line, however small the slices, and each slice spends what it was given.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/solver.h"
#include "named_case.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct SliceCase {
  const char* name;
  unsigned seed;
  int level;
  std::uint64_t budget;
  SolveAnswer answer;  // what the case's search ends on, so that every ending is covered
};

// Past its slice a pause may overrun by one node's own cost: a few units on a game's board.
constexpr std::uint64_t kMostNodeCost = 8;

BoardState DealtBoard(unsigned seed) {
  SeededRandom random(seed);
  BoardState board = BoardState::Deal(8, 15, 30, 30, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  return board;
}

class SolverSlicesTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SolverSlicesTest, EndsAsTheWholeSolveForEverySliceSize) {
  const SliceCase& c = GetParam();
  const BoardState board = DealtBoard(c.seed);
  Solver solver;
  const SolveResult whole = solver.Solve(board, c.level, SolveBudget{c.budget});
  ASSERT_EQ(whole.answer, c.answer);
  for (const std::uint64_t slice : {std::uint64_t{1}, std::uint64_t{7}, std::uint64_t{1000}, std::uint64_t{10'000}}) {
    SCOPED_TRACE("slice " + std::to_string(slice));
    const std::uint64_t solve = solver.Start(board, c.level, SolveBudget{c.budget});
    std::optional<SolveResult> sliced;
    std::uint64_t slices = 0;
    std::uint64_t before = 0;
    while (!(sliced = solver.Continue(slice))) {
      ASSERT_TRUE(solver.Running(solve));
      const std::uint64_t spent = solver.workSpent();
      ASSERT_GE(spent - before, slice) << "paused early, slice " << slices;
      ASSERT_LE(spent - before, slice + kMostNodeCost) << "slice " << slices;
      before = spent;
      ++slices;
    }
    EXPECT_FALSE(solver.Running(solve));
    EXPECT_EQ(sliced->answer, whole.answer);
    EXPECT_EQ(sliced->nodes, whole.nodes);
    EXPECT_EQ(sliced->work, whole.work);
    EXPECT_EQ(sliced->moves, whole.moves);
    EXPECT_GE(slices, whole.work / (slice + kMostNodeCost));
  }
}

INSTANTIATE_TEST_SUITE_P(Deals, SolverSlicesTest,
                         ::testing::Values(SliceCase{"ClearedAtLevelThree", 7, 3, 40'000, SolveAnswer::Clearable},
                                           SliceCase{"ClearedAtLevelFive", 16, 5, 40'000, SolveAnswer::Clearable},
                                           SliceCase{"ClearedAtLevelOne", 12, 1, 40'000, SolveAnswer::Clearable},
                                           SliceCase{"ClearedAtLevelNine", 21, 9, 40'000, SolveAnswer::Clearable},
                                           SliceCase{"ADeadEndAtLevelThree", 4, 3, 40'000, SolveAnswer::NotClearable},
                                           SliceCase{"ADeadEndAtLevelNine", 48, 9, 10'000'000, SolveAnswer::NotClearable},
                                           SliceCase{"UndecidedAtLevelFive", 1, 5, 40'000, SolveAnswer::Unknown}),
                         [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

// Another solve on the same solver ends the one in hand: it is no longer running and gives nothing.
TEST(SolverSlicesTest, AnotherSolveEndsTheOneInHand) {
  const BoardState board = DealtBoard(7);
  Solver solver;
  const std::uint64_t first = solver.Start(board, 3, SolveBudget{40'000});
  ASSERT_FALSE(solver.Continue(10));
  solver.Solve(DealtBoard(8), 3, SolveBudget{100});
  EXPECT_FALSE(solver.Running(first));
  EXPECT_FALSE(solver.Continue(10));
}

}  // namespace
}  // namespace twinpath
