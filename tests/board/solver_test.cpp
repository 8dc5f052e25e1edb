#include "board/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/board_state.h"
#include "platform/seeded_random.h"
#include "board/every_order.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// Plays the solver's matches on the board: each must connect when it is made, and together they
// must empty it.
void ExpectMovesClearTheBoard(BoardState board, int level, const std::vector<TilePair>& moves) {
  for (const TilePair& move : moves) {
    ASSERT_LT(move.first, board.CountOf(move.picture));
    ASSERT_LT(move.second, board.CountOf(move.picture));
    ASSERT_TRUE(board.FindLine(board.TileAt(move.picture, move.first), board.TileAt(move.picture, move.second)))
        << "picture " << move.picture;
    board.RemovePair(move);
    if (board.tileCount() > 0) board.Slide(level);
  }
  EXPECT_EQ(board.tileCount(), 0);
}

constexpr SolveBudget kAmple{10'000'000};

TEST(SolverTest, FindsTheOneOrderThatClearsTheBoard) {
  // Two matches are open at the start; only taking picture 4's pair first leaves a clearable board.
  const BoardState board = BoardState::FromCells(6, 4,
                                                 {3, 5, 1, 0, 2, 4,
                                                  0, 1, 3, 2, 1, 0,
                                                  4, 5, 0, 3, 5, 2,
                                                  4, 2, 3, 5, 4, 1},
                                                 6);
  std::vector<TilePair> opening;
  board.ListMoves(opening);
  ASSERT_EQ(opening.size(), 2u);

  Solver solver;
  const SolveResult result = solver.Solve(board, 1, kAmple);
  ASSERT_EQ(result.answer, SolveAnswer::Clearable);
  ASSERT_FALSE(result.moves.empty());
  EXPECT_EQ(result.moves.front(), (TilePair{4, 2, 3}));
  ExpectMovesClearTheBoard(board, 1, result.moves);

  for (const TilePair& move : opening) {
    if (move == result.moves.front()) continue;
    BoardState after = board;
    after.RemovePair(move);
    EXPECT_EQ(solver.Solve(after, 1, kAmple).answer, SolveAnswer::NotClearable);
  }
}

TEST(SolverTest, ProvesABoardWithMovesADeadEnd) {
  const BoardState board = BoardState::FromCells(4, 4, {1, 6, 7, 2, 4, 3, 5, 0, 0, 6, 3, 1, 4, 5, 7, 2}, 8);
  std::vector<TilePair> moves;
  board.ListMoves(moves);
  ASSERT_FALSE(moves.empty());
  Solver solver;
  const SolveResult result = solver.Solve(board, 1, kAmple);
  EXPECT_EQ(result.answer, SolveAnswer::NotClearable);
  EXPECT_TRUE(result.moves.empty());
}

TEST(SolverTest, AnEmptyBoardIsClearedByNoMatch) {
  Solver solver;
  const SolveResult result = solver.Solve(BoardState(15, 8, 30), 5, kAmple);
  EXPECT_EQ(result.answer, SolveAnswer::Clearable);
  EXPECT_TRUE(result.moves.empty());
}

TEST(SolverTest, SaysUnknownWhenTheBudgetRunsOut) {
  SeededRandom random(3);
  BoardState board = BoardState::Deal(8, 15, 30, 30, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  Solver solver;
  const SolveResult result = solver.Solve(board, 3, SolveBudget{5});
  EXPECT_EQ(result.answer, SolveAnswer::Unknown);
  EXPECT_EQ(result.nodes, 5u);
}

// The budget is work, not time: the same board and budget give the same answer, line and work
// every time, whatever the solver searched before, and the work never passes the budget.
TEST(SolverTest, ABudgetIsSpentTheSameWayEveryTime) {
  Solver solver;
  Solver other;
  int unknown = 0;
  for (const int level : {1, 3, 9, 12}) {
    for (const std::uint64_t budget : {1'000u, 50'000u, 200'000u}) {
      SeededRandom random(40u + static_cast<unsigned>(level));
      BoardState board = BoardState::Deal(8, 15, 30, 30, random);
      board.Shuffle(random, ShuffleOrder::Reading);
      BoardState before = BoardState::Deal(8, 15, 30, 30, random);
      before.Shuffle(random, ShuffleOrder::Reading);
      const SolveResult first = solver.Solve(board, level, SolveBudget{budget});
      other.Solve(before, level, SolveBudget{budget});
      const SolveResult again = other.Solve(board, level, SolveBudget{budget});
      const std::string where = "level " + std::to_string(level) + " budget " + std::to_string(budget);
      EXPECT_EQ(again.answer, first.answer) << where;
      EXPECT_EQ(again.moves, first.moves) << where;
      EXPECT_EQ(again.work, first.work) << where;
      EXPECT_LE(first.work, budget) << where;
      // On a game's board a unit of work is a node.
      EXPECT_EQ(first.work, first.nodes) << where;
      if (first.answer == SolveAnswer::Unknown) ++unknown;
      if (first.answer == SolveAnswer::Clearable) ExpectMovesClearTheBoard(board, level, first.moves);
    }
  }
  EXPECT_GT(unknown, 0) << "some budget ran out, so stopping was checked too";
}

struct LargeBoardCase {
  const char* name;
  int pictures;
  int level;
};

class SolverLargeBoardTest : public ::testing::TestWithParam<LargeBoardCase> {};

// A board far larger than a game's, of few pictures (a saved record may hold one): a listing of
// one picture makes millions of pair tests and a slide moves long rows, so counting nodes alone
// would let the search run on for seconds. Its work stays within the budget and is spent, the
// same way twice.
TEST_P(SolverLargeBoardTest, WorkStaysWithinTheBudget) {
  const LargeBoardCase c = GetParam();
  SeededRandom random(11);
  BoardState board = BoardState::Deal(64, 64, c.pictures, 30, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  constexpr std::uint64_t kBudget = 20'000;
  Solver solver;
  const SolveResult first = solver.Solve(board, c.level, SolveBudget{kBudget});
  EXPECT_EQ(first.answer, SolveAnswer::Unknown);
  EXPECT_LE(first.work, kBudget);
  EXPECT_GT(first.work, kBudget * 9 / 10) << "the budget was spent, not given up early";
  // Far fewer nodes than units: each cost many.
  EXPECT_LT(first.nodes, kBudget / 10);
  const SolveResult again = solver.Solve(board, c.level, SolveBudget{kBudget});
  EXPECT_EQ(again.work, first.work);
  EXPECT_EQ(again.nodes, first.nodes);
}

// However small the budget, and whatever a node costs on such a board (a listing of thousands of
// pairs, a slide of long rows, ranking thousands of matches), the work stops within it.
TEST_P(SolverLargeBoardTest, NoBudgetIsPassed) {
  const LargeBoardCase c = GetParam();
  SeededRandom random(12);
  BoardState board = BoardState::Deal(64, 64, c.pictures, 30, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  Solver solver;
  for (const std::uint64_t budget : {1u, 10u, 100u, 1'000u, 5'000u, 40'000u}) {
    const SolveResult result = solver.Solve(board, c.level, SolveBudget{budget});
    EXPECT_LE(result.work, budget) << "budget " << budget;
  }
}

// A slide that moves a long column of a picture of thousands of tiles costs a thousand units; the
// first match (the pair at its foot, under level 4's slide down) is cheap to find and make, but a
// small budget cannot pay its slide, so the search stops before it instead of passing the budget.
TEST(SolverTest, ASlideTheBudgetCannotPayIsNotMade) {
  std::vector<int> cells(64 * 64, 1);
  cells[62 * 64] = 0;
  cells[63 * 64] = 0;
  const BoardState board = BoardState::FromCells(64, 64, cells, 2);
  Solver solver;
  for (const std::uint64_t budget : {10u, 100u, 1'000u}) {
    const SolveResult result = solver.Solve(board, 4, SolveBudget{budget});
    EXPECT_EQ(result.answer, SolveAnswer::Unknown) << "budget " << budget;
    EXPECT_LE(result.work, budget) << "budget " << budget;
  }
  // With room for it the slide is made and paid for.
  const SolveResult ample = solver.Solve(board, 4, SolveBudget{5'000});
  EXPECT_GE(ample.nodes, 1u);
  EXPECT_GT(ample.work, 900u);
  EXPECT_LE(ample.work, 5'000u);
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverLargeBoardTest,
                         ::testing::Values(LargeBoardCase{"OnePictureNoRule", 1, 1},
                                         LargeBoardCase{"TwoPicturesSlidingRight", 2, 3},
                                         LargeBoardCase{"ThreePicturesSlidingTogether", 3, 12},
                                         LargeBoardCase{"SixteenPicturesSlidingRight", 16, 3},
                                         LargeBoardCase{"ThirtyPicturesSlidingDown", 30, 4}),
                         [](const ::testing::TestParamInfo<LargeBoardCase>& info) {
                           return std::string(info.param.name);
                         });

struct RepeatCase {
  const char* name;
  unsigned seed;
  int level;
};

class SolverRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

// The dead ends of one search must not leak into the next: proving the same board again, with one
// solver, walks exactly the same nodes to the same answer (a dead end left over would cut a
// subtree short). A short search and one that fills much of the table are emptied differently.
TEST_P(SolverRepeatTest, ProvingTheSameBoardAgainWalksTheSameNodes) {
  const RepeatCase c = GetParam();
  SeededRandom random(c.seed);
  BoardState board = BoardState::Deal(8, 15, 30, 30, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  Solver solver;
  const SolveResult first = solver.Solve(board, c.level, kAmple);
  ASSERT_EQ(first.answer, SolveAnswer::NotClearable);
  const SolveResult again = solver.Solve(board, c.level, kAmple);
  EXPECT_EQ(again.answer, first.answer);
  EXPECT_EQ(again.nodes, first.nodes);
}

INSTANTIATE_TEST_SUITE_P(Searches, SolverRepeatTest,
                         ::testing::Values(RepeatCase{"Short", 48, 9}, RepeatCase{"FillingTheTable", 58, 9}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// A long search grows the table far past its first part, and the next search starts again from
// nothing, on the same board or another.
TEST(SolverTest, ALongSearchGrowsTheTableAndTheNextStartsAfresh) {
  // The eleventh deal of this seed takes millions of nodes under slide left.
  SeededRandom random(1005);
  BoardState board;
  BoardState next;
  for (int n = 1; n <= 12; ++n) {
    BoardState deal = BoardState::Deal(8, 15, 30, 30, random);
    deal.Shuffle(random, ShuffleOrder::Reading);
    if (n == 11) board = deal;
    if (n == 12) next = deal;
  }
  Solver solver;
  const SolveResult first = solver.Solve(board, 5, SolveBudget{2'000'000});
  ASSERT_GT(first.nodes, 1'000'000u);
  const SolveResult again = solver.Solve(board, 5, SolveBudget{2'000'000});
  EXPECT_EQ(again.answer, first.answer);
  EXPECT_EQ(again.nodes, first.nodes);
  const SolveResult other = solver.Solve(next, 5, SolveBudget{200'000});
  Solver fresh;
  const SolveResult alone = fresh.Solve(next, 5, SolveBudget{200'000});
  EXPECT_EQ(other.answer, alone.answer);
  EXPECT_EQ(other.nodes, alone.nodes);
  EXPECT_EQ(other.moves, alone.moves);
}

// Every order of matches tried, with nothing remembered: whether one empties the board.
bool ClearableByTryingEveryOrder(const BoardState& board, int level) {
  if (board.tileCount() == 0) return true;
  std::vector<TilePair> moves;
  board.ListMoves(moves);
  for (const TilePair& move : moves) {
    BoardState after = board;
    after.RemovePair(move);
    if (after.tileCount() > 0) after.Slide(level);
    if (ClearableByTryingEveryOrder(after, level)) return true;
  }
  return false;
}

// On small boards, where every order can be tried, the solver's answer is the true one under every
// rule: what it remembers and passes over never hides a way to clear the board.
TEST(SolverTest, AnswersAsTryingEveryOrderDoesOnSmallBoards) {
  std::mt19937 rng(2024);
  Solver solver;
  int proven[2] = {0, 0};
  for (int level = 1; level <= 13; ++level) {
    for (int n = 0; n < 60; ++n) {
      // Sixteen full cells: eight pictures of two tiles, or (every third board) four of four.
      std::vector<int> cells(16);
      for (int k = 0; k < 16; ++k) cells[static_cast<std::size_t>(k)] = n % 3 == 2 ? k / 4 : k / 2;
      std::shuffle(cells.begin(), cells.end(), rng);
      const BoardState board = BoardState::FromCells(4, 4, cells, 8);
      const SolveResult result = solver.Solve(board, level, kAmple);
      ASSERT_NE(result.answer, SolveAnswer::Unknown);
      const bool clearable = ClearableByTryingEveryOrder(board, level);
      ASSERT_EQ(result.answer == SolveAnswer::Clearable, clearable) << "level " << level << " board " << n;
      ++proven[clearable ? 0 : 1];
      if (clearable) ExpectMovesClearTheBoard(board, level, result.moves);
    }
  }
  // Both answers came up, so both were checked.
  EXPECT_GT(proven[0], 0);
  EXPECT_GT(proven[1], 0);
}

using testing::ClearableByTryingEveryOrderOnce;

struct SmallBoardCase {
  const char* name;
  int cols;
  int rows;
  int emptyPairs;   // cells left empty, in pairs
  bool slideFirst;  // closed up under the level before the search, or gaps anywhere
};

class SolverSmallBoardTest : public ::testing::TestWithParam<SmallBoardCase> {};

// As on the 4 x 4 boards: under every rule the answer is the true one, on wider boards, on boards
// with gaps (the top then is not closed up and its first slide moves tiles from anywhere) and on
// closed-up boards with gaps, with pictures of two tiles and of four. Passing over equivalent
// orders and free pairs never hides a way to clear the board.
TEST_P(SolverSmallBoardTest, AnswersAsTryingEveryOrderDoes) {
  const SmallBoardCase c = GetParam();
  std::mt19937 rng(static_cast<unsigned>(c.cols * 100 + c.rows * 10 + c.emptyPairs));
  Solver solver;
  int proven[2] = {0, 0};
  const int cellCount = c.cols * c.rows;
  for (int level = 1; level <= 13; ++level) {
    std::map<std::vector<int>, bool> known;
    for (int n = 0; n < 40; ++n) {
      std::vector<int> cells(static_cast<std::size_t>(cellCount), BoardState::kEmpty);
      const int tiles = cellCount - 2 * c.emptyPairs;
      for (int k = 0; k < tiles; ++k) cells[static_cast<std::size_t>(k)] = n % 3 == 2 ? k / 4 : k / 2;
      std::shuffle(cells.begin(), cells.end(), rng);
      BoardState board = BoardState::FromCells(c.cols, c.rows, cells, cellCount / 2);
      if (c.slideFirst) board.Slide(level);
      const SolveResult result = solver.Solve(board, level, kAmple);
      ASSERT_NE(result.answer, SolveAnswer::Unknown);
      const bool clearable = ClearableByTryingEveryOrderOnce(board, level, known);
      ASSERT_EQ(result.answer == SolveAnswer::Clearable, clearable) << "level " << level << " board " << n;
      ++proven[clearable ? 0 : 1];
      if (clearable) ExpectMovesClearTheBoard(board, level, result.moves);
      // The same answer, line and count a second time.
      const SolveResult again = solver.Solve(board, level, kAmple);
      ASSERT_EQ(again.answer, result.answer);
      ASSERT_EQ(again.moves, result.moves);
      ASSERT_EQ(again.nodes, result.nodes);
    }
  }
  EXPECT_GT(proven[0], 0);
  EXPECT_GT(proven[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverSmallBoardTest,
                         ::testing::Values(SmallBoardCase{"Full4x6", 4, 6, 0, false},
                                         SmallBoardCase{"Full6x4", 6, 4, 0, false},
                                         SmallBoardCase{"Full5x4", 5, 4, 0, false},
                                         SmallBoardCase{"Full3x6", 3, 6, 0, false},
                                         SmallBoardCase{"GapsAnywhere6x4", 6, 4, 3, false},
                                         SmallBoardCase{"GapsAnywhere5x4", 5, 4, 2, false},
                                         SmallBoardCase{"ClosedUpWithGaps6x4", 6, 4, 3, true},
                                         SmallBoardCase{"ClosedUpWithGaps4x6", 4, 6, 2, true}),
                         [](const ::testing::TestParamInfo<SmallBoardCase>& info) {
                           return std::string(info.param.name);
                         });

// Under every rule the matches it gives are real ones that empty the board.
TEST(SolverTest, ItsLineClearsDealtBoardsUnderEveryRule) {
  Solver solver;
  int cleared = 0;
  for (int level = 1; level <= 13; ++level) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SeededRandom random(seed * 31 + static_cast<unsigned>(level));
      BoardState board = BoardState::Deal(8, 15, 30, 30, random);
      board.Shuffle(random, ShuffleOrder::Reading);
      const SolveResult result = solver.Solve(board, level, SolveBudget{200'000});
      if (result.answer != SolveAnswer::Clearable) continue;
      ++cleared;
      ExpectMovesClearTheBoard(board, level, result.moves);
    }
  }
  EXPECT_GT(cleared, 0);
}

}  // namespace
}  // namespace twinpath
