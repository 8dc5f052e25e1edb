#include "board/free_finish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/sleep_sets.h"
#include "board/every_order.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

using testing::ClearableByTryingEveryOrderOnce;

// On small closed-up boards under every level of one rule (and none): the pair found is a match
// that finishes its picture and moves no other tile, and the board can be emptied exactly when the
// board after it can. Boards of pictures of two tiles and of four, with gaps.
TEST(FreeFinishTest, TakingTheFreePairFirstLosesNoWayToClearTheBoard) {
  std::mt19937 rng(5);
  int found = 0;
  int none = 0;
  int deadBoth = 0;
  for (int level = 1; level <= 11; ++level) {
    std::map<std::vector<int>, bool> known;
    for (int n = 0; n < 80; ++n) {
      const int cols = n % 2 == 0 ? 4 : 6;
      const int rows = n % 2 == 0 ? 4 : 3;
      // Pictures of two tiles, or of four, on part of the cells.
      std::vector<int> cells(static_cast<std::size_t>(cols * rows), BoardState::kEmpty);
      const int tiles = cols * rows - 2 * static_cast<int>(rng() % 3);
      for (int k = 0; k < tiles; ++k) cells[static_cast<std::size_t>(k)] = n % 3 == 2 ? k / 4 : k / 2;
      std::shuffle(cells.begin(), cells.end(), rng);
      BoardState board = BoardState::FromCells(cols, rows, cells, cols * rows / 2);
      board.Slide(level);
      SleepSets lanes;
      ASSERT_TRUE(lanes.Prepare(board, level, 1));
      PairTests tests;
      const std::optional<TilePair> free = FindFreeFinish(board, lanes, tests);
      if (!free) {
        ++none;
        continue;
      }
      ++found;
      const std::string where = "level " + std::to_string(level) + " board " + std::to_string(n);
      ASSERT_EQ(board.CountOf(free->picture), 2) << where;
      ASSERT_TRUE(board.Connects(board.TileAt(free->picture, 0), board.TileAt(free->picture, 1))) << where;
      BoardState after = board;
      after.RemovePair(*free);
      ASSERT_EQ(after.Slide(level), 0) << where;
      const bool clearable = ClearableByTryingEveryOrderOnce(board, level, known);
      ASSERT_EQ(ClearableByTryingEveryOrderOnce(after, level, known), clearable) << where;
      if (!clearable) ++deadBoth;
    }
  }
  EXPECT_GT(found, 100);
  EXPECT_GT(none, 10);
  EXPECT_GT(deadBoth, 5) << "dead ends were among them, where the pair alone decides";
}

// It looks only at the tiles that are the last of their lanes, yet finds what a look at every
// picture finds: of the pictures of two tiles that connect and whose taking off moves no tile
// (the slide after it moves none), the first. On game-sized boards late in a game, where many
// pictures are down to two tiles, under every level of one rule (and none), and on odd sizes.
TEST(FreeFinishTest, FindsTheFirstPictureWhosePairIsFreeAndConnects) {
  std::mt19937 rng(11);
  int found = 0;
  int passedOver = 0;  // a free pair that connects, after a first picture whose pair does not
  for (int level = 1; level <= 11; ++level) {
    for (int n = 0; n < 60; ++n) {
      const int cols = n % 3 == 0 ? 7 : 15;
      const int rows = n % 3 == 0 ? 5 : 8;
      const int pictures = cols * rows / 4;
      // Each picture keeps two tiles or four (or none), on a few of the cells.
      std::vector<int> cells(static_cast<std::size_t>(cols * rows), BoardState::kEmpty);
      std::size_t k = 0;
      for (int t = 0; t < pictures; ++t) {
        const unsigned keep = rng() % 4;
        const int count = keep == 0 ? 0 : keep == 1 ? 4 : 2;
        for (int i = 0; i < count; ++i) cells[k++] = t;
      }
      std::shuffle(cells.begin(), cells.end(), rng);
      BoardState board = BoardState::FromCells(cols, rows, cells, pictures);
      board.Slide(level);
      SleepSets lanes;
      ASSERT_TRUE(lanes.Prepare(board, level, 1));
      std::optional<int> first;
      int free = 0;
      for (int t = 0; t < board.pictures(); ++t) {
        if (board.CountOf(t) != 2) continue;
        BoardState after = board;
        after.RemovePair(TilePair{t, 0, 1});
        const bool moves = after.tileCount() > 0 && after.Slide(level) != 0;
        if (moves) continue;
        ++free;
        if (!board.Connects(board.TileAt(t, 0), board.TileAt(t, 1))) continue;
        if (!first) first = t;
        if (free > 1) ++passedOver;
      }
      PairTests tests;
      const std::optional<TilePair> pair = FindFreeFinish(board, lanes, tests);
      const std::string where = "level " + std::to_string(level) + " board " + std::to_string(n);
      ASSERT_FALSE(tests.stopped) << where;
      ASSERT_EQ(pair.has_value(), first.has_value()) << where;
      if (!pair) continue;
      ++found;
      EXPECT_EQ(pair->picture, *first) << where;
      EXPECT_EQ(pair->first, 0) << where;
      EXPECT_EQ(pair->second, 1) << where;
    }
  }
  EXPECT_GT(found, 200);
  EXPECT_GT(passedOver, 20);
}

struct PlainCase {
  const char* name;
  std::vector<int> cells;  // 5 x 2
  int level;
  bool found;
};

class FreeFinishCases : public ::testing::TestWithParam<PlainCase> {};

// Level 3 closes rows to the right: a tile's lane-mates stand to its left.
TEST_P(FreeFinishCases, FindsOnlyAPairThatMovesNoOtherTile) {
  const PlainCase c = GetParam();
  const BoardState board = BoardState::FromCells(5, 2, c.cells, 4);
  SleepSets lanes;
  ASSERT_TRUE(lanes.Prepare(board, c.level, 1));
  PairTests tests;
  EXPECT_EQ(FindFreeFinish(board, lanes, tests).has_value(), c.found);
  EXPECT_GT(tests.made, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeFinishCases,
    ::testing::Values(
        // Picture 0's two tiles lead their rows' tiles on the left: free.
        PlainCase{"LastInTheirRows", {-1, 0, 1, 2, 3, -1, -1, 0, 2, 1}, 3, true},
        // A tile of picture 1 behind picture 0's: taking 0 off moves it.
        PlainCase{"TileBehind", {-1, 1, 0, 2, 3, -1, -1, 0, 2, 1}, 3, false},
        // Side by side in one row, nothing behind the pair: free.
        PlainCase{"NeighboursInOneRow", {-1, -1, 0, 0, 1, -1, 2, 3, 2, 1}, 3, true},
        // Without a rule nothing ever moves: any joined last pair is free.
        PlainCase{"NoRule", {1, 0, 1, 2, 3, 2, -1, 0, -1, 3}, 1, true},
        // Four tiles of picture 0: taking two of them does not finish it.
        PlainCase{"NotFinishing", {-1, 0, 0, 2, 2, -1, -1, 0, 0, 1}, 3, false}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
