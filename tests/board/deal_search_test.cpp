// The draws of a deal on the model alone: each tile followed through the swaps, a proof that
// clears the board it was drawn for, and a spent budget that still ends on a fresh draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/deal_search.h"
#include "named_case.h"
#include "platform/headless/memory_log.h"
#include "platform/seeded_random.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

constexpr int kLevel = 3;

struct Drawn {
  BoardState before;
  std::vector<Point> cells;  // each tile's cell before the draws, in the search's order
};

Drawn FreshDeal(SeededRandom& random) {
  Drawn drawn{BoardState::Deal(8, 15, 30, 30, random), {}};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 15; ++x) drawn.cells.emplace_back(x, y);
  }
  return drawn;
}

// Every tile stands where the search says it went, and nothing else moved.
void ExpectTilesFollowed(const Drawn& drawn, const DealSearch& search) {
  ASSERT_EQ(search.tiles().size(), drawn.cells.size());
  for (std::size_t k = 0; k < drawn.cells.size(); ++k) {
    EXPECT_EQ(search.board().PictureAt(search.tiles()[k]), drawn.before.PictureAt(drawn.cells[k])) << "tile " << k;
  }
  EXPECT_EQ(search.board().tileCount(), drawn.before.tileCount());
}

TEST(DealSearch, WithoutAProofWantedIsOneDrawThatHasAMove) {
  SeededRandom random(5);
  Solver solver;
  MemoryLog log;
  const Drawn drawn = FreshDeal(random);
  DealSearch search(drawn.before, drawn.cells, kLevel, DealAim{}, random, solver, log);
  EXPECT_TRUE(search.Step());
  EXPECT_TRUE(search.done());
  EXPECT_EQ(search.draws(), 1);
  EXPECT_FALSE(search.proved());
  EXPECT_TRUE(search.board().FindFirstMove().has_value());
  EXPECT_FALSE(search.board() == drawn.before);
  EXPECT_GE(log.CountDebug("Shuffle!!!"), 1);
  ExpectTilesFollowed(drawn, search);
}

TEST(DealSearch, AProofClearsTheBoardItWasDrawnForAndEachTryKeepsToItsBudget) {
  SeededRandom random(7);
  Solver solver;
  MemoryLog log;
  const Drawn drawn = FreshDeal(random);
  const DealAim aim{true, Board::kFairDealWork, Board::kFairDrawWork};
  DealSearch search(drawn.before, drawn.cells, kLevel, aim, random, solver, log);
  int steps = 0;
  while (!search.Step()) {
    ++steps;
    EXPECT_EQ(search.draws(), steps);
    EXPECT_LE(search.lastTryWork(), aim.tryWork);
    ASSERT_LT(steps, 1000);
  }
  ASSERT_TRUE(search.proved());
  EXPECT_LE(search.spent(), aim.totalWork);
  ExpectTilesFollowed(drawn, search);
  BoardState board = search.board();
  for (const TilePair& move : search.proof().moves) {
    ASSERT_TRUE(board.Connects(board.TileAt(move.picture, move.first), board.TileAt(move.picture, move.second)));
    board.RemovePair(move);
    board.Slide(kLevel);
  }
  EXPECT_EQ(board.tileCount(), 0);
}

TEST(DealSearch, ASpentBudgetEndsOnAFreshDrawThatIsNotTried) {
  SeededRandom random(11);
  Solver solver;
  MemoryLog log;
  const Drawn drawn = FreshDeal(random);
  // The first draw's passes take at least 120 units: its try gets what little is left, too little to
  // prove anything, and the budget is then spent.
  const DealAim aim{true, 130, Board::kFairDrawWork};
  DealSearch search(drawn.before, drawn.cells, kLevel, aim, random, solver, log);
  EXPECT_FALSE(search.Step());
  EXPECT_GT(search.lastTryWork(), 0u);
  EXPECT_EQ(search.spent(), aim.totalWork);
  const BoardState tried = search.board();
  EXPECT_TRUE(search.Step());
  EXPECT_FALSE(search.proved());
  EXPECT_EQ(search.draws(), 2);
  EXPECT_EQ(search.lastTryWork(), 0u);
  EXPECT_FALSE(search.board() == tried);
  EXPECT_TRUE(search.board().FindFirstMove().has_value());
  ExpectTilesFollowed(drawn, search);
}

struct SlicedCase {
  const char* name;
  unsigned seed;
  int level;
  DealAim aim;
};

// What a search ended on, to set beside another's end.
void ExpectSameEnd(const DealSearch& sliced, const DealSearch& whole) {
  EXPECT_TRUE(sliced.board() == whole.board());
  EXPECT_EQ(sliced.tiles(), whole.tiles());
  EXPECT_EQ(sliced.draws(), whole.draws());
  EXPECT_EQ(sliced.spent(), whole.spent());
  ASSERT_EQ(sliced.proved(), whole.proved());
  if (!whole.proved()) return;
  EXPECT_EQ(sliced.proof().moves, whole.proof().moves);
  EXPECT_EQ(sliced.proof().nodes, whole.proof().nodes);
  EXPECT_EQ(sliced.proof().work, whole.proof().work);
}

// A pause past a step's slice: one node's own cost, and the passes of a draw begun with work left.
constexpr std::uint64_t kMostPastASlice = 8 + 4 * 120;

class SlicedDealSearchTest : public ::testing::TestWithParam<SlicedCase> {};

// The tries taken in slices, and the draws after a try within the same step, end on the board,
// proof and spend of the search a whole try a step; each step keeps about to its slice.
TEST_P(SlicedDealSearchTest, EndsAsTheSearchOfWholeTries) {
  const SlicedCase& c = GetParam();
  MemoryLog log;
  Solver solver;
  SeededRandom wholeRandom(c.seed);
  const Drawn drawn = FreshDeal(wholeRandom);
  DealSearch whole(drawn.before, drawn.cells, c.level, c.aim, wholeRandom, solver, log);
  while (!whole.Step()) {
  }
  ASSERT_GE(whole.draws(), 3) << "the case needs several draws";
  for (const std::uint64_t slice : {std::uint64_t{7}, std::uint64_t{1000}, std::uint64_t{10'000}}) {
    SCOPED_TRACE("slice " + std::to_string(slice));
    SeededRandom random(c.seed);
    const Drawn again = FreshDeal(random);
    DealAim aim = c.aim;
    aim.sliceWork = slice;
    DealSearch sliced(again.before, again.cells, c.level, aim, random, solver, log);
    int steps = 0;
    // A try's work is taken from the budget when it ends; the solver tells what one under way spent.
    const auto Spent = [&] { return sliced.spent() + (sliced.trying() ? solver.workSpent() : 0); };
    std::uint64_t before = 0;
    while (!sliced.Step()) {
      ASSERT_LE(Spent() - before, slice + kMostPastASlice) << "step " << steps;
      before = Spent();
      ASSERT_LT(++steps, 10'000'000);
    }
    ExpectSameEnd(sliced, whole);
    ExpectTilesFollowed(again, sliced);
    EXPECT_GE(static_cast<std::uint64_t>(steps), whole.spent() / (slice + kMostPastASlice));
  }
}

INSTANTIATE_TEST_SUITE_P(Aims, SlicedDealSearchTest,
                         ::testing::Values(SlicedCase{"FairAtLevelThree", 7, 3, {true, Board::kFairDealWork, Board::kFairDrawWork}},
                                           SlicedCase{"ProvenAtLevelThree", 14, 3, {true, Board::kProvenDealWork, Board::kProvenDrawWork}},
                                           SlicedCase{"ProvenAtLevelFive", 4, 5, {true, Board::kProvenDealWork, Board::kProvenDrawWork}}),
                         [](const ::testing::TestParamInfo<SlicedCase>& info) { return std::string(info.param.name); });

// A search on the same solver between two slices (a smart hint, say) drops the try under way; the
// try begins again and the deal ends as it would have.
TEST(DealSearch, ATryDroppedForAnotherSearchEndsAsItWouldHave) {
  MemoryLog log;
  Solver solver;
  const DealAim aim{true, Board::kProvenDealWork, Board::kProvenDrawWork, 1000};
  SeededRandom wholeRandom(14);
  const Drawn drawn = FreshDeal(wholeRandom);
  DealAim wholeAim = aim;
  wholeAim.sliceWork = 0;
  DealSearch whole(drawn.before, drawn.cells, 3, wholeAim, wholeRandom, solver, log);
  while (!whole.Step()) {
  }
  SeededRandom random(14);
  const Drawn again = FreshDeal(random);
  DealSearch sliced(again.before, again.cells, 3, aim, random, solver, log);
  // The first few tries under way are each dropped once (dropped every step, a try would never end).
  int dropped = 0;
  int lastDropped = 0;
  int steps = 0;
  while (!sliced.Step()) {
    ASSERT_LT(++steps, 100'000) << "the search never ended";
    if (!sliced.trying() || sliced.draws() == lastDropped || dropped == 4) continue;
    solver.Solve(again.before, 5, SolveBudget{300});
    lastDropped = sliced.draws();
    ++dropped;
  }
  EXPECT_EQ(dropped, 4);
  ExpectSameEnd(sliced, whole);
}

}  // namespace
}  // namespace twinpath::testing
