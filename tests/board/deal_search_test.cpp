// The draws of a deal on the model alone: each tile followed through the swaps, a proof that
// clears the board it was drawn for, and a spent budget that still ends on a fresh draw.

#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/deal_search.h"
#include "platform/headless/memory_log.h"
#include "platform/seeded_random.h"

namespace twinpath::testing {
namespace {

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

}  // namespace
}  // namespace twinpath::testing
