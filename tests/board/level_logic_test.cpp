/*
 * Checks where each level's rule moves the tiles, in three ways. Hand-written cases on a 15 x 8
 * board name the exact end cell of each tile, full boards must stay as they are, and random boards
 * of many sizes are checked against a separate statement of the rules. In all three, a board is
 * loaded, LevelLogic::UpdateLevel runs on it, and TileCells reads the outcome while checking that
 * the grid and each tile's own position agree. For the random boards, LaneOf and Lanes turn cells
 * into distances from the end that tiles slide towards, so one comparison serves levels 2 to 11.
 */
#include "board/level_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/box.h"
#include "board/board_fixture.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

using testing::BoardFixture;
using testing::BoardRig;

constexpr int kCols = 15;
constexpr int kRows = 8;

// Every tile's cell, read from the grid, with a check that the grid and the tiles agree.
std::map<const Box*, Point> TileCells(const Board& board) {
  // Keyed by the tile's address, so comparing two of these maps tells whether each tile stayed
  // put, not just whether the same pictures show. That only works between readings of one loaded
  // board.
  std::map<const Box*, Point> cells;
  for (int x = 0; x < board.collumCount; ++x) {
    for (int y = 0; y < board.rowCount; ++y) {
      const Box* box = board.data(x, y).get();
      if (box == nullptr) continue;
      // The grid has a margin of two cells on each side, while a tile's pos counts from the
      // playing area: grid cell (2, 2) is pos (0, 0). A failed emplace means the same tile was
      // already met in another cell.
      EXPECT_TRUE(cells.emplace(box, Point(x - 2, y - 2)).second) << box->ToString() << " in two cells";
      EXPECT_TRUE(box->pos.Equals(x - 2, y - 2)) << box->ToString() << " lies in grid cell " << x << ", " << y;
      EXPECT_TRUE(x >= 2 && x < board.collumCount - 2 && y >= 2 && y < board.rowCount - 2)
          << box->ToString() << " left the playing area";
    }
  }
  return cells;
}

// ---------------------------------------------------------------------------------------------
// The rules on a few tiles of the 15 x 8 board.

struct ShiftCase {
  const char* name;
  int level;
  // Both lists run in parallel and must be equally long; entry i of each speaks of the same tile.
  std::vector<Point> from;  // tile i starts here ...
  std::vector<Point> to;    // ... and ends here
};

std::vector<Point> InRow(int row, std::vector<int> columns) {
  std::vector<Point> points;
  for (int x : columns) points.emplace_back(x, row);
  return points;
}

std::vector<Point> InColumn(int column, std::vector<int> rows) {
  std::vector<Point> points;
  for (int y : rows) points.emplace_back(column, y);
  return points;
}

// BoardFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class ShiftTest : public BoardFixture, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftTest, MovesEachTileToItsCell) {
  const ShiftCase& c = GetParam();
  ASSERT_EQ(c.from.size(), c.to.size());
  std::vector<int> cells(kCols * kRows, -1);
  // Cells are stored row by row, so (3, 1) is index 1 * 15 + 3 = 18. The tile's number serves as
  // its picture, which makes all pictures of a case different.
  for (std::size_t i = 0; i < c.from.size(); ++i) cells[c.from[i].y * kCols + c.from[i].x] = static_cast<int>(i);
  LoadCells(kCols, kRows, cells);
  // The tiles are looked up before the rule runs, since afterwards another tile may stand in a
  // starting cell.
  std::vector<Box*> tiles;
  for (Point p : c.from) tiles.push_back(&Tile(p.x, p.y));

  LevelLogic::UpdateLevel(*board, c.level);

  const auto placed = TileCells(*board);
  EXPECT_EQ(placed.size(), tiles.size());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_TRUE(tiles[i]->pos.Equals(c.to[i]))
        << "tile from (" << c.from[i].x << ", " << c.from[i].y << ") ended at (" << tiles[i]->pos.x
        << ", " << tiles[i]->pos.y << "), expected (" << c.to[i].x << ", " << c.to[i].y << ")";
  }
}

// Chosen to fall on both sides of each split: 15 / 2 = 7 puts columns 0, 3 and 6 left and 7, 10
// and 14 right, and 8 / 2 = 4 puts rows 0, 2 and 3 on top and 5 and 7 below.
const std::vector<int> kSixColumns = {0, 3, 6, 7, 10, 14};
const std::vector<int> kFiveRows = {0, 2, 3, 5, 7};

// In the level 12 case the order of the two slides shows. Sideways first brings (6, 0) and (3, 1)
// to column 6, and the vertical slide then stacks them in rows 2 and 3. Vertical first would leave
// them side by side at (6, 3) and (5, 3).
INSTANTIATE_TEST_SUITE_P(
    Board15x8, ShiftTest,
    ::testing::Values(
        ShiftCase{"Row1Level3SlidesRight", 3, InRow(1, kSixColumns), InRow(1, {9, 10, 11, 12, 13, 14})},
        ShiftCase{"Row1Level5SlidesLeft", 5, InRow(1, kSixColumns), InRow(1, {0, 1, 2, 3, 4, 5})},
        ShiftCase{"Row1Level6HalvesApart", 6, InRow(1, kSixColumns), InRow(1, {0, 1, 2, 12, 13, 14})},
        ShiftCase{"Row1Level9HalvesTogether", 9, InRow(1, kSixColumns), InRow(1, {4, 5, 6, 7, 8, 9})},
        ShiftCase{"Row1Level10TopHalfRight", 10, InRow(1, kSixColumns), InRow(1, {9, 10, 11, 12, 13, 14})},
        ShiftCase{"Row1Level8DownToTheMiddle", 8, InRow(1, kSixColumns), InRow(3, kSixColumns)},
        ShiftCase{"Row6Level10BottomHalfLeft", 10, InRow(6, kSixColumns), InRow(6, {0, 1, 2, 3, 4, 5})},
        ShiftCase{"Row6Level8UpToTheMiddle", 8, InRow(6, kSixColumns), InRow(4, kSixColumns)},
        ShiftCase{"Column2Level2SlidesUp", 2, InColumn(2, kFiveRows), InColumn(2, {0, 1, 2, 3, 4})},
        ShiftCase{"Column2Level4SlidesDown", 4, InColumn(2, kFiveRows), InColumn(2, {3, 4, 5, 6, 7})},
        ShiftCase{"Column2Level7HalvesApart", 7, InColumn(2, kFiveRows), InColumn(2, {0, 1, 2, 6, 7})},
        ShiftCase{"Column2Level8HalvesTogether", 8, InColumn(2, kFiveRows), InColumn(2, {1, 2, 3, 4, 5})},
        ShiftCase{"Column2Level11LeftHalfUp", 11, InColumn(2, kFiveRows), InColumn(2, {0, 1, 2, 3, 4})},
        ShiftCase{"Column11Level11RightHalfDown", 11, InColumn(11, kFiveRows), InColumn(11, {3, 4, 5, 6, 7})},
        ShiftCase{"Level9Column8IsInTheRightHalf", 9, {{8, 0}}, {{7, 0}}},
        ShiftCase{"Level9Column5IsInTheLeftHalf", 9, {{5, 0}}, {{6, 0}}},
        ShiftCase{"Level6Column7IsInTheRightHalf", 6, {{7, 0}}, {{14, 0}}},
        ShiftCase{"Level6Column6IsInTheLeftHalf", 6, {{6, 0}}, {{0, 0}}},
        ShiftCase{"Level12SidewaysThenVertically", 12, {{6, 0}, {3, 1}}, {{6, 2}, {6, 3}}},
        ShiftCase{"Level13SidewaysThenVertically", 13, {{1, 3}, {0, 2}}, {{0, 1}, {0, 0}}},
        ShiftCase{"Level1HasNoRule", 1, InRow(1, kSixColumns), InRow(1, kSixColumns)},
        ShiftCase{"Level0HasNoRule", 0, InRow(1, kSixColumns), InRow(1, kSixColumns)},
        ShiftCase{"Level14HasNoRule", 14, InRow(1, kSixColumns), InRow(1, kSixColumns)}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

class FullBoardTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FullBoardTest, NothingMoves) {
  std::vector<int> cells(kCols * kRows);
  for (int k = 0; k < kCols * kRows; ++k) cells[k] = k % BoardRig::kPictures;
  LoadCells(kCols, kRows, cells);
  const auto before = TileCells(*board);

  LevelLogic::UpdateLevel(*board, GetParam());

  EXPECT_EQ(TileCells(*board), before);
}

// The range's end is excluded, so this runs levels 0 to 14.
INSTANTIATE_TEST_SUITE_P(EveryLevel, FullBoardTest, ::testing::Range(0, 15));

// ---------------------------------------------------------------------------------------------
// Random boards, every level: each lane's tiles close up against its target end, in order.

// The lane of a tile under a rule: which lane, and where along it the target end lies.
struct Lane {
  bool isRow;   // the lane is (part of) a row: tiles move along x
  int key;      // names the lane: its row or column, and its half where the rule splits it
  int target;   // coordinate along the lane of its target end
  int step;     // direction from the target end into the lane
};

// Halves are cut by integer division, so an odd middle column or row belongs to the right or
// bottom half; with a single column the left half is empty.
Lane LaneOf(int level, int c, int r, Point p) {
  const bool left = p.x < c / 2;
  const bool top = p.y < r / 2;
  switch (level) {
    case 2: return {false, p.x, 0, 1};
    case 3: return {true, p.y, c - 1, -1};
    case 4: return {false, p.x, r - 1, -1};
    case 5: return {true, p.y, 0, 1};
    // Where a rule splits a row or column, its two halves get keys 2n and 2n + 1, so row 1 gives
    // lanes 2 and 3. Levels 10 and 11 need no doubling, as each whole row or column lies in one
    // half.
    case 6: return left ? Lane{true, p.y * 2, 0, 1} : Lane{true, p.y * 2 + 1, c - 1, -1};
    case 7: return top ? Lane{false, p.x * 2, 0, 1} : Lane{false, p.x * 2 + 1, r - 1, -1};
    case 8: return top ? Lane{false, p.x * 2, r / 2 - 1, -1} : Lane{false, p.x * 2 + 1, r / 2, 1};
    case 9: return left ? Lane{true, p.y * 2, c / 2 - 1, -1} : Lane{true, p.y * 2 + 1, c / 2, 1};
    case 10: return top ? Lane{true, p.y, c - 1, -1} : Lane{true, p.y, 0, 1};
    case 11: return left ? Lane{false, p.x, 0, 1} : Lane{false, p.x, r - 1, -1};
    default: return {true, -1, 0, 0};
  }
}

// Tiles of each lane, ordered from the target end, with their distance from it.
std::map<int, std::vector<std::pair<const Box*, int>>> Lanes(int level, int c, int r,
                                                             const std::map<const Box*, Point>& cells) {
  std::map<int, std::vector<std::pair<const Box*, int>>> lanes;
  for (const auto& [box, p] : cells) {
    const Lane lane = LaneOf(level, c, r, p);
    const int along = lane.isRow ? p.x : p.y;
    // The distance is 0 at the target end and grows into the lane: under level 3 with 15 columns,
    // x = 12 gives (12 - 14) * -1 = 2.
    lanes[lane.key].emplace_back(box, (along - lane.target) * lane.step);
  }
  for (auto& [key, tiles] : lanes) {
    // Sorted by distance alone, because the default order of pairs would put the tile's address
    // first.
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  }
  return lanes;
}

TEST(LevelRuleProperties, TilesCloseUpInTheirLanesInOrderOnRandomBoards) {
  BoardRig rig(3);
  std::mt19937 rng(4242);
  for (int round = 0; round < 150; ++round) {
    const int cols = round < 50 ? kCols : 1 + static_cast<int>(rng() % 20);
    const int rows = round < 50 ? kRows : 1 + static_cast<int>(rng() % 12);
    // A percentage from 0 to 100, both included, so wholly empty and wholly full boards can occur
    // too.
    const int fill = static_cast<int>(rng() % 101);
    std::vector<int> cells(static_cast<std::size_t>(cols * rows), -1);
    for (int& cell : cells) {
      if (static_cast<int>(rng() % 100) < fill) cell = static_cast<int>(rng() % BoardRig::kPictures);
    }
    for (int level = 0; level <= 14; ++level) {
      // Loaded afresh for each level, since the level before has moved the tiles.
      rig.LoadCells(cols, rows, cells);
      Board& board = *rig.board;
      const auto before = TileCells(board);

      LevelLogic::UpdateLevel(board, level);

      const auto after = TileCells(board);
      ASSERT_EQ(after.size(), before.size()) << cols << "x" << rows << " level " << level;
      if (level < 2 || level > 13) {
        EXPECT_EQ(after, before) << "level " << level;
      } else if (level == 12 || level == 13) {
        // The sideways rule first, then the vertical one, on what the first left.
        const std::vector<int> combined = rig.Cells();
        // The combined result is saved first because this load replaces it. The two outcomes are
        // compared by cell contents, as tile addresses from different loads say nothing about each
        // other.
        rig.LoadCells(cols, rows, cells);
        LevelLogic::UpdateLevel(*rig.board, level == 12 ? 9 : 6);
        LevelLogic::UpdateLevel(*rig.board, level == 12 ? 8 : 7);
        EXPECT_EQ(combined, rig.Cells()) << cols << "x" << rows << " level " << level;
      } else {
        const auto lanesBefore = Lanes(level, cols, rows, before);
        const auto lanesAfter = Lanes(level, cols, rows, after);
        ASSERT_EQ(lanesAfter.size(), lanesBefore.size()) << "a tile changed lanes, level " << level;
        // Equal lane counts, each old key found again and equal sizes together rule out a gained
        // or lost lane. The fatal checks also guard the lookup and the indexing below.
        for (const auto& [key, tiles] : lanesBefore) {
          const auto found = lanesAfter.find(key);
          ASSERT_NE(found, lanesAfter.end()) << "level " << level;
          const auto& moved = found->second;
          ASSERT_EQ(moved.size(), tiles.size()) << "a tile changed lanes, level " << level;
          for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(moved[i].first, tiles[i].first) << "order changed, level " << level;
            // Distances must run 0, 1, 2 and so on from the target end, so tiles that stopped at
            // 0, 1 and 3 would fail on the third.
            EXPECT_EQ(moved[i].second, static_cast<int>(i)) << "gap left, level " << level;
          }
        }
      }
      rig.hp.RunFor(0.4f);  // lets the previous board's tiles finish vanishing
    }
  }
}

}  // namespace
}  // namespace twinpath
