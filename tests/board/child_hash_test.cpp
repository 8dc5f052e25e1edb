#include "board/child_hash.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"

namespace twinpath {
namespace {

struct ForecastSize {
  const char* name;
  int cols;
  int rows;
};

class ChildHashOnAnySize : public testing::TestWithParam<ForecastSize> {};

// For every one-rule level, on boards a slide has closed up, the hash told for every pair of
// tiles of one picture is the hash of the board that taking them off and sliding makes. Lanes
// lose one tile or two (in one lane or two), near their end or far from it.
TEST_P(ChildHashOnAnySize, TellsTheHashOfTheBoardAMatchAndTheSlideMake) {
  const ForecastSize size = GetParam();
  constexpr int kPictures = 4;
  std::mt19937 rng(static_cast<unsigned>(size.cols * 64 + size.rows));
  ChildHash forecast;
  int pairs = 0;
  for (int level = 0; level <= 14; ++level) {
    if (level == 12 || level == 13) continue;
    for (int round = 0; round < 12; ++round) {
      const unsigned fill = 2 + static_cast<unsigned>(round % 7);  // in eighths
      std::vector<int> cells(static_cast<std::size_t>(size.cols * size.rows));
      for (int& cell : cells) cell = rng() % 8 < fill ? static_cast<int>(rng() % kPictures) : BoardState::kEmpty;
      BoardState board = BoardState::FromCells(size.cols, size.rows, cells, kPictures);
      board.Slide(level);
      ASSERT_TRUE(forecast.Prepare(board, level)) << "level " << level;
      for (int t = 0; t < kPictures; ++t) {
        for (int i = 0; i < board.CountOf(t); ++i) {
          for (int j = i + 1; j < board.CountOf(t); ++j) {
            BoardState child = board;
            const TilePair pair{t, i, j};
            child.RemovePair(pair);
            child.Slide(level);
            ASSERT_EQ(forecast.After(board, pair), child.hash())
                << "level " << level << " round " << round << " picture " << t << " tiles " << i << ", " << j;
            ++pairs;
          }
        }
      }
    }
  }
  EXPECT_GT(pairs, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChildHashOnAnySize,
                         testing::Values(ForecastSize{"OneRow", 7, 1}, ForecastSize{"OneColumn", 1, 6},
                                         ForecastSize{"OddHalves", 5, 3}, ForecastSize{"Game", 15, 8},
                                         ForecastSize{"WidestRow", 64, 2}, ForecastSize{"TallestColumn", 2, 64}),
                         [](const testing::TestParamInfo<ForecastSize>& info) { return std::string(info.param.name); });

TEST(ChildHashTest, DoesNotFollowTheLevelsThatSlideTwice) {
  const BoardState board = BoardState::FromCells(4, 2, {0, 1, 1, 0, 2, 2, 3, 3}, 4);
  ChildHash forecast;
  EXPECT_FALSE(forecast.Prepare(board, 12));
  EXPECT_FALSE(forecast.Prepare(board, 13));
  EXPECT_TRUE(forecast.Prepare(board, 3));
}

TEST(ChildHashTest, LeavesBoardsFarLargerThanAGameAlone) {
  ChildHash forecast;
  EXPECT_FALSE(forecast.Prepare(BoardState(64, 64, 100), 3));
  EXPECT_TRUE(forecast.Prepare(BoardState(15, 8, 30), 3));
}

// Moving from one size of board to another, or one rule to another, builds the keys and lanes
// again: a forecast prepared for another board is as good as a fresh one.
TEST(ChildHashTest, FollowsANewSizeAndRuleAfterAnother) {
  ChildHash forecast;
  const BoardState wide = BoardState::FromCells(6, 2, {0, 1, 0, 1, -1, 2, 2, -1, 1, 0, 2, -1}, 3);
  ASSERT_TRUE(forecast.Prepare(wide, 3));
  BoardState tall = BoardState::FromCells(2, 5, {0, 1, 1, -1, 0, 2, -1, 2, 0, 1}, 3);
  tall.Slide(4);
  ASSERT_TRUE(forecast.Prepare(tall, 4));
  for (int i = 0; i < tall.CountOf(0); ++i) {
    for (int j = i + 1; j < tall.CountOf(0); ++j) {
      BoardState child = tall;
      child.RemovePair(TilePair{0, i, j});
      child.Slide(4);
      EXPECT_EQ(forecast.After(tall, TilePair{0, i, j}), child.hash()) << i << ", " << j;
    }
  }
}

}  // namespace
}  // namespace twinpath
