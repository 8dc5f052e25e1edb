#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"

namespace twinpath {
namespace {

// The way a tile on (x, y) of a cols x rows board moves under one rule, as one step.
Point StepOf(int rule, int x, int y, int cols, int rows) {
  const bool leftHalf = x < cols / 2;
  const bool topHalf = y < rows / 2;
  switch (rule) {
    case 2: return Point(0, -1);
    case 3: return Point(1, 0);
    case 4: return Point(0, 1);
    case 5: return Point(-1, 0);
    case 6: return Point(leftHalf ? -1 : 1, 0);
    case 7: return Point(0, topHalf ? -1 : 1);
    case 8: return Point(0, topHalf ? 1 : -1);
    case 9: return Point(leftHalf ? 1 : -1, 0);
    case 10: return Point(topHalf ? 1 : -1, 0);
    case 11: return Point(0, leftHalf ? -1 : 1);
    default: return Point(0, 0);
  }
}

// The rule played out one cell at a time: any tile whose next cell is empty and moves the same
// way (so it lies in the same lane) steps into it, until none can.
void SlideStepByStep(BoardState& board, int rule) {
  for (bool moved = true; moved;) {
    moved = false;
    for (int y = 0; y < board.rows(); ++y) {
      for (int x = 0; x < board.cols(); ++x) {
        const Point step = StepOf(rule, x, y, board.cols(), board.rows());
        const Point to(x + step.x, y + step.y);
        if (step == Point(0, 0) || !board.IsOccupied(Point(x, y)) || !board.Inside(to) || board.IsOccupied(to) ||
            !(StepOf(rule, to.x, to.y, board.cols(), board.rows()) == step)) {
          continue;
        }
        board.MoveTile(Point(x, y), to);
        moved = true;
      }
    }
  }
}

void SlideLevelStepByStep(BoardState& board, int level) {
  if (level == 12) {
    SlideStepByStep(board, 9);
    SlideStepByStep(board, 8);
  } else if (level == 13) {
    SlideStepByStep(board, 6);
    SlideStepByStep(board, 7);
  } else {
    SlideStepByStep(board, level);
  }
}

struct SlideSize {
  const char* name;
  int cols;
  int rows;
};

class SlideOnAnySize : public testing::TestWithParam<SlideSize> {};

// Every level's slide ends where the cell-by-cell walk ends: the same tiles on the same cells,
// the same lists, and a hash equal to that of the same cells laid afresh. Boards are sparse and
// dense, so that lanes that are already closed up and lanes with gaps both come up.
TEST_P(SlideOnAnySize, EndsWhereTheTilesStepByStepEnd) {
  const SlideSize size = GetParam();
  constexpr int kPictures = 5;
  std::mt19937 rng(static_cast<unsigned>(size.cols * 100 + size.rows));
  for (int round = 0; round < 40; ++round) {
    const unsigned fill = 1 + static_cast<unsigned>(round % 8);  // in eighths
    std::vector<int> cells(static_cast<std::size_t>(size.cols * size.rows));
    for (int& cell : cells) cell = rng() % 8 < fill ? static_cast<int>(rng() % kPictures) : BoardState::kEmpty;
    const BoardState dealt = BoardState::FromCells(size.cols, size.rows, cells, kPictures);
    for (int level = 0; level <= 14; ++level) {
      BoardState fast = dealt;
      fast.Slide(level);
      BoardState slow = dealt;
      SlideLevelStepByStep(slow, level);
      const std::string where = "round " + std::to_string(round) + " level " + std::to_string(level);
      ASSERT_TRUE(fast == slow) << where;
      for (int y = 0; y < size.rows; ++y) ASSERT_EQ(fast.RowMask(y), slow.RowMask(y)) << where << " row " << y;
      for (int x = 0; x < size.cols; ++x) ASSERT_EQ(fast.ColumnMask(x), slow.ColumnMask(x)) << where << " column " << x;
      ASSERT_EQ(fast.hash(), BoardState::FromCells(size.cols, size.rows, fast.Cells(), kPictures).hash()) << where;
    }
  }
}

// A slide given room for the tiles it moves is the slide; given less, it says so and has moved no
// more tiles than the room (it stops before the lane that would pass it).
TEST_P(SlideOnAnySize, WithinItsRoomIsTheSlideAndBeyondItStops) {
  const SlideSize size = GetParam();
  constexpr int kPictures = 5;
  std::mt19937 rng(static_cast<unsigned>(size.cols * 31 + size.rows));
  int stopped = 0;
  for (int round = 0; round < 24; ++round) {
    const unsigned fill = 1 + static_cast<unsigned>(round % 7);  // in eighths
    std::vector<int> cells(static_cast<std::size_t>(size.cols * size.rows));
    for (int& cell : cells) cell = rng() % 8 < fill ? static_cast<int>(rng() % kPictures) : BoardState::kEmpty;
    const BoardState dealt = BoardState::FromCells(size.cols, size.rows, cells, kPictures);
    for (int level = 2; level <= 13; ++level) {
      BoardState slid = dealt;
      const int moved = slid.Slide(level);
      for (const int room : {moved + 1, moved, moved - 1, moved / 2, 0}) {
        if (room < 0) continue;
        const std::string where =
            "round " + std::to_string(round) + " level " + std::to_string(level) + " room " + std::to_string(room);
        BoardState board = dealt;
        const int result = board.SlideWithin(level, room);
        if (room >= moved) {
          ASSERT_EQ(result, moved) << where;
          ASSERT_TRUE(board == slid) << where;
          continue;
        }
        ASSERT_EQ(result, -1) << where;
        ++stopped;
        int left = 0;  // cells the tiles left
        for (int y = 0; y < size.rows; ++y) {
          for (int x = 0; x < size.cols; ++x) {
            left += static_cast<int>(dealt.IsOccupied(Point(x, y)) && !board.IsOccupied(Point(x, y)));
          }
        }
        ASSERT_LE(left, room) << where;
      }
    }
  }
  if (size.cols * size.rows > 1) {
    EXPECT_GT(stopped, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlideOnAnySize,
                         testing::Values(SlideSize{"OneCell", 1, 1}, SlideSize{"OneRow", 7, 1},
                                         SlideSize{"OneColumn", 1, 6}, SlideSize{"OddHalves", 5, 3},
                                         SlideSize{"Game", 15, 8}, SlideSize{"WidestRow", 64, 3},
                                         SlideSize{"TallestColumn", 3, 64}, SlideSize{"LargeOdd", 33, 17}),
                         [](const testing::TestParamInfo<SlideSize>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
