/*
 * Checks the connection search, the hint search and the grid text in two ways: on hand-made boards
 * with known answers, and on random boards where the fast search must agree with a plain baseline
 * search. Tiles are named in board coordinates, while lines come back in grid coordinates, which
 * are 2 larger on both axes because the grid puts an outer wall and a free ring around the tiles.
 * The random tests use fixed seeds, so a failure can be repeated. One compares grid cells before
 * lines, the other lines before hint pairs, so a mismatch shows at the earliest stage.
 */
#include "board/move_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "../../bench/baseline_path_finder.h"
#include "board/board.h"
#include "board/board_state.h"
#include "board/box.h"
#include "board/path_grid.h"
#include "board/board_fixture.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

std::string Str(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

using testing::BoardFixture;
using testing::BoardRig;

constexpr int kCols = 15;
constexpr int kRows = 8;

// Turns a line into text so that two results can be compared with one EXPECT_EQ and a failure
// prints both sets of points. A missing line becomes "none", which no real line can produce.
std::string Describe(const std::optional<Line>& line) {
  return line ? Str(line->point1) + "-" + Str(line->point2) : "none";
}

// ---------------------------------------------------------------------------------------------
// Connections on the 15 x 8 board.

struct ConnectionCase {
  const char* name;
  bool fullBoard;              // every other cell holds a tile too
  Point first;                 // board coordinates
  Point second;
  std::vector<Point> blocked;  // further tiles when the board is not full
  // In grid coordinates, in travel order from first to second. A straight path has no turn, so its
  // two points are the tiles themselves: (3, 4) and (4, 4) give (5, 6)-(6, 6). nullopt means that
  // the tiles must not connect.
  std::optional<Line> expected;
};

// BoardFixture already brings the test base class, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class ConnectionTest : public BoardFixture, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(ConnectionTest, FindsTheSpecifiedTurningPoints) {
  const ConnectionCase& c = GetParam();
  // Filler tiles get pictures 5 and 6, so picture 0 belongs to the tested pair alone. The pair is
  // written last and therefore wins over the filler of a full board.
  std::vector<int> cells(kCols * kRows, c.fullBoard ? 5 : -1);
  for (Point p : c.blocked) cells[p.y * kCols + p.x] = 6;
  cells[c.first.y * kCols + c.first.x] = 0;
  cells[c.second.y * kCols + c.second.x] = 0;
  LoadCells(kCols, kRows, cells);

  const std::optional<Line> line =
      MoveCalculator::CheckBoxMatch(*board, Tile(c.first.x, c.first.y), Tile(c.second.x, c.second.y));
  EXPECT_EQ(Describe(line), Describe(c.expected));
  // The search leaves no mark behind: the same question gives the same answer.
  EXPECT_EQ(Describe(MoveCalculator::CheckBoxMatch(*board, Tile(c.first.x, c.first.y),
                                                   Tile(c.second.x, c.second.y))),
            Describe(c.expected));
}

// On this board the free ring lies at grid columns 1 and 17 and grid rows 1 and 10, which is where
// the full-board paths run. Several cases fix which path wins when more than one is open. For the
// Z, tiles (2, 1) and (6, 5) are grid (4, 3) and (8, 7); rows 4, 5 and 6 could all carry the
// middle part, and row 4 is expected. With the cells under the first tile taken, the middle part
// turns vertical, at column 5, the first one right of that tile.
INSTANTIATE_TEST_SUITE_P(
    Board15x8, ConnectionTest,
    ::testing::Values(
        ConnectionCase{"NeighboursInARowAreStraight", false, {3, 4}, {4, 4}, {}, Line{{5, 6}, {6, 6}}},
        ConnectionCase{"NeighboursInAColumnAreStraight", false, {3, 4}, {3, 5}, {}, Line{{5, 6}, {5, 7}}},
        ConnectionCase{"FullBoardTopCornersGoAroundAbove", true, {0, 0}, {14, 0}, {}, Line{{2, 1}, {16, 1}}},
        ConnectionCase{"FullBoardLeftCornersGoAroundLeft", true, {0, 0}, {0, 7}, {}, Line{{1, 2}, {1, 9}}},
        ConnectionCase{"FullBoardBottomCornersGoAroundBelow", true, {0, 7}, {14, 7}, {}, Line{{2, 10}, {16, 10}}},
        ConnectionCase{"FullBoardRightCornersGoAroundRight", true, {14, 0}, {14, 7}, {}, Line{{17, 2}, {17, 9}}},
        ConnectionCase{"FullBoardOppositeCornersDoNotConnect", true, {0, 0}, {14, 7}, {}, std::nullopt},
        ConnectionCase{"FullBoardInnerTilesDoNotConnect", true, {3, 3}, {5, 3}, {}, std::nullopt},
        ConnectionCase{"ZThroughTheTopmostMiddleRow", false, {2, 1}, {6, 5}, {}, Line{{4, 4}, {8, 4}}},
        ConnectionCase{"ZSwappedExchangesThePoints", false, {6, 5}, {2, 1}, {}, Line{{8, 4}, {4, 4}}},
        ConnectionCase{"ZWithAVerticalMiddleWhenTheRowsAreBlocked", false, {2, 1}, {6, 5},
                       {{2, 2}, {2, 3}, {2, 4}}, Line{{5, 3}, {5, 7}}},
        ConnectionCase{"OneTurnEndsOnTheSecondTilesCell", false, {2, 2}, {3, 3}, {}, Line{{4, 5}, {5, 5}}},
        ConnectionCase{"UBelowBeatsTheOpenOneTurnPath", false, {2, 2}, {5, 4}, {{3, 4}, {4, 3}},
                       Line{{4, 7}, {7, 7}}},
        ConnectionCase{"BlockedColumnGoesAroundRight", false, {5, 0}, {5, 2}, {{5, 1}}, Line{{8, 2}, {8, 4}}},
        ConnectionCase{"BlockedColumnGoesAroundLeftWhenTheRightIsWalled", false, {5, 0}, {5, 2},
                       {{5, 1}, {6, 0}, {6, 1}, {6, 2}}, Line{{6, 2}, {6, 4}}},
        ConnectionCase{"BlockedRowGoesAroundBelow", false, {3, 3}, {5, 3}, {{4, 3}}, Line{{5, 6}, {7, 6}}},
        ConnectionCase{"BlockedRowGoesAroundAboveWhenBelowIsWalled", false, {3, 3}, {5, 3},
                       {{4, 3}, {3, 4}, {4, 4}, {5, 4}}, Line{{5, 4}, {7, 4}}},
        ConnectionCase{"WalledInTileDoesNotConnect", false, {3, 3}, {9, 6},
                       {{2, 3}, {4, 3}, {3, 2}, {3, 4}}, std::nullopt}),
    [](const ::testing::TestParamInfo<ConnectionCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The hint pair.

class MoveAvailableTest : public BoardFixture {};

TEST_F(MoveAvailableTest, HintIsTheFirstConnectablePairOfTheLowestPicture) {
  // Picture 3 has a connectable pair created before any tile of picture 0. Picture 0's list is
  // (0,1), (7,3), (0,7), (14,7): (7,3) is walled in, so its first connectable pair is list items 0 and 2.
  std::vector<std::string> rows(kRows, std::string(kCols, '9'));
  // The two 3s touch and come first in reading order, so a search that went by board position
  // instead of picture number would return them.
  rows[0][0] = '3';
  rows[0][1] = '3';
  rows[1][0] = '0';
  rows[3][7] = '0';
  rows[7][0] = '0';
  rows[7][14] = '0';
  LoadRows(rows);

  EXPECT_TRUE(MoveCalculator::CheckMoveAvailable(*board));
  ASSERT_TRUE(board->hint1);
  ASSERT_TRUE(board->hint2);
  // Compares addresses, not pictures: the hint must point at these very tiles. They connect
  // through the free ring left of column 0.
  EXPECT_EQ(board->hint1.get(), &Tile(0, 1));
  EXPECT_EQ(board->hint2.get(), &Tile(0, 7));
}

// Opposite corners of a full board would need three turns, up, along, down and back in, while a
// line has room for two.
TEST_F(MoveAvailableTest, NoMoveLeavesTheHintPairAsItWas) {
  // A full 5 x 4 board: picture 0 on opposite corners, picture 1 on two inner tiles that do not touch,
  // every other picture once.
  LoadRows({"02345",
            "61789",
            "ab1cd",
            "efgh0"});
  // The kept pair shows two different pictures, 3 and h, which no search could pick, so a write to
  // either hint would be noticed.
  Box* keep1 = &Tile(2, 0);
  Box* keep2 = &Tile(3, 3);
  board->hint1 = keep1;
  board->hint2 = keep2;

  EXPECT_FALSE(MoveCalculator::CheckMoveAvailable(*board));
  EXPECT_EQ(board->hint1.get(), keep1);
  EXPECT_EQ(board->hint2.get(), keep2);
}

TEST_F(MoveAvailableTest, EmptyBoardHasNoMove) {
  LoadCells(kCols, kRows, std::vector<int>(kCols * kRows, -1));
  EXPECT_FALSE(MoveCalculator::CheckMoveAvailable(*board));
}

// ---------------------------------------------------------------------------------------------
// The grid printout.

TEST_F(MoveAvailableTest, PrintArrayWritesOneLinePerRowWithTwoBreaks) {
  std::vector<int> cells(kCols * kRows, -1);
  cells[0] = 4;  // a tile at (0, 0), grid cell (2, 2)
  LoadCells(kCols, kRows, cells);
  PathGrid grid;
  ASSERT_TRUE(grid.ConvertBoardToData(*board));
  // Loading the board may already have logged something, so only the growth by one entry is
  // checked.
  const std::size_t before = hp.log().debug().size();

  MoveCalculator::PrintArray(grid, hp.log());

  ASSERT_EQ(hp.log().debug().size(), before + 1);
  auto repeat = [](const char* cell, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += cell;
    return s;
  };
  // The text has 12 rows of 19 cells: the top wall, the upper ring, the row with the tile, 8 free
  // rows (7 board rows and the lower ring) and the bottom wall. A tile prints as 2, just like the
  // wall.
  const std::string wall = repeat("2 ", 19) + "\n\n";
  const std::string free = "2 " + repeat("0 ", 17) + "2 \n\n";
  const std::string withTile = "2 0 2 " + repeat("0 ", 15) + "2 \n\n";
  const std::string expected = wall + free + withTile + repeat(free.c_str(), 8) + wall;
  EXPECT_EQ(hp.log().debug().back(), expected);
}

TEST(PathGridText, GridWithoutRowsIsEmptyText) { EXPECT_EQ(PathGrid().ToText(), ""); }

// ---------------------------------------------------------------------------------------------
// The fast finder against the plain one, on random grids and boards.

// Every segment of the path first -> point1 -> point2 -> second is straight and crosses no barrier
// except at the two tiles, and no point lies on the outer wall.
void ExpectPathIsOpen(const PathGrid& grid, Point first, Point second, const Line& line) {
  const Point a(first.x + 2, first.y + 2);
  const Point b(second.x + 2, second.y + 2);
  // The ring may be used, the outer wall may not. With 15 board columns the grid has 19, so x must
  // stay within 1 and 17.
  for (Point p : {line.point1, line.point2}) {
    EXPECT_GE(p.x, 1) << Describe(line);
    EXPECT_LE(p.x, grid.collumCount() - 2) << Describe(line);
    EXPECT_GE(p.y, 1) << Describe(line);
    EXPECT_LE(p.y, grid.rowCount() - 2) << Describe(line);
  }
  const Point path[] = {a, line.point1, line.point2, b};
  for (int s = 0; s < 3; ++s) {
    const Point from = path[s];
    const Point to = path[s + 1];
    // This must stop the check: the walk below steps along one axis at a time, so on a bent
    // segment it could miss its end and never leave the loop.
    ASSERT_TRUE(from.x == to.x || from.y == to.y) << "bent segment in " << Describe(line);
    // The sign of the difference gives a step of -1, 0 or 1. When both ends are the same cell,
    // both steps are 0 and the loop looks at that one cell and stops.
    const int dx = (to.x > from.x) - (to.x < from.x);
    const int dy = (to.y > from.y) - (to.y < from.y);
    for (Point p = from;; p = Point(p.x + dx, p.y + dy)) {
      // The two tiles are barriers in the grid themselves, and a path may start, turn or end on
      // them.
      if (!p.Equals(a) && !p.Equals(b)) {
        EXPECT_NE(grid.At(p.x, p.y), PathGrid::BARRIER) << "path " << Describe(line) << " crosses " << Str(p);
      }
      if (p.Equals(to)) break;
    }
  }
}

TEST(ModelCrossCheck, SameLineAsThePlainSearchForEveryPairOfTiles) {
  std::mt19937 rng(20240611);
  // Counts both outcomes, so the test can't pass on boards where nearly every pair connects or
  // nearly none does.
  int connected = 0;
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    // Up to the widest masks, so that the ring beyond bit 63 is covered too.
    const int cols = round < 100 ? kCols : round < 296 ? 1 + static_cast<int>(rng() % 20) : 60 + static_cast<int>(rng() % 5);
    const int rows = round < 100 ? kRows : round < 296 ? 1 + static_cast<int>(rng() % 12) : 60 + static_cast<int>(rng() % 5);
    // Runs from 0 to 100 percent, so empty and completely full boards can occur as well.
    const int fill = static_cast<int>(rng() % 101);
    std::vector<int> cells(static_cast<std::size_t>(cols * rows), -1);
    // All tiles share picture 0, which makes any two of them a valid pair to ask about.
    for (int& c : cells) c = static_cast<int>(rng() % 100) < fill ? 0 : -1;
    auto isOccupied = [&](int x, int y) { return cells[y * cols + x] != -1; };

    const BoardState model = BoardState::FromCells(cols, rows, cells, 1);
    PathGrid grid;
    ASSERT_TRUE(grid.ConvertStateToData(model));
    // The baseline grid is indexed [x][y], whereas the cells are stored row by row. Comparing the
    // two grids first separates conversion errors from search errors.
    const baseline::Grid plain = baseline::ConvertToData(cols + 4, rows + 4, isOccupied);
    for (int y = 0; y < rows + 4; ++y) {
      for (int x = 0; x < cols + 4; ++x) ASSERT_EQ(grid.At(x, y), plain[x][y]) << x << "," << y;
    }

    std::vector<Point> tiles;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < cols; ++x) {
        if (isOccupied(x, y)) tiles.emplace_back(x, y);
      }
    }
    // Every ordered pair on small boards, a sample of them on large ones.
    const std::size_t n = tiles.size();
    // With 120 tiles the stride is 7 + 6 = 13, so each tile is tried against about nine others.
    const std::size_t stride = n > 60 ? 7 + n / 20 : 1;
    for (std::size_t i = 0; i < n; ++i) {
      // The start moves with i so that the sample doesn't hit the same partners each time: with
      // stride 13, tile 5 starts at 15 % 13 = 2 and goes on with 15, 28 and so on.
      for (std::size_t j = (i * 3) % stride; j < n; j += stride) {
        if (i == j) continue;
        const Point p = tiles[i];
        const Point q = tiles[j];
        const std::optional<Line> fast = model.FindLine(p, q);
        // Checks the path against the grid itself, without relying on the baseline.
        if (fast) ExpectPathIsOpen(grid, p, q, *fast);
        // Connects answers yes or no only and must agree with FindLine for the same pair.
        ASSERT_EQ(model.Connects(p, q), fast.has_value())
            << cols << "x" << rows << " fill " << fill << ", tiles " << Str(p) << " and " << Str(q);
        // plain is const, so marking the targets for one pair can't leak into the next.
        const std::optional<Line> slow =
            baseline::CheckTwoPoint(baseline::SetTargetInData(plain, p, q), p, q);
        ASSERT_EQ(Describe(fast), Describe(slow))
            << cols << "x" << rows << " fill " << fill << ", tiles " << Str(p) << " and " << Str(q);
        (fast ? connected : refused)++;
      }
    }
  }
  // Both outcomes were exercised in bulk.
  EXPECT_GT(connected, 1000);
  EXPECT_GT(refused, 1000);
}

TEST(PathGridCrossCheck, RejectsGridsBeyondItsCapacity) {
  PathGrid grid;
  EXPECT_TRUE(grid.Reset(PathGrid::kMaxSide, PathGrid::kMaxSide));
  EXPECT_FALSE(grid.Reset(PathGrid::kMaxSide + 1, 10));
  // Four rows would be used up by the wall and ring above and below, with none left for tiles.
  EXPECT_FALSE(grid.Reset(10, 4));
  // The first Reset succeeded, so 0 shows that a refused one drops the old size instead of keeping
  // it.
  EXPECT_EQ(grid.collumCount(), 0);
}

TEST(BoardCrossCheck, SameLinesAndHintPairAsThePlainSearchOnRandomBoards) {
  BoardRig rig(7);
  std::mt19937 rng(99);
  int moves = 0;
  int stuck = 0;
  for (int round = 0; round < 120; ++round) {
    const int cols = round < 60 ? kCols : 2 + static_cast<int>(rng() % 16);
    // After the first 60 rounds the boards have 2 to 17 columns and 2 to 11 rows.
    const int rows = round < 60 ? kRows : 2 + static_cast<int>(rng() % 10);
    // At least four pictures keep each list short enough to try every ordered pair with the plain search.
    const int pictures = 4 + static_cast<int>(rng() % 27);
    const int fill = 30 + static_cast<int>(rng() % 71);
    std::vector<int> cells(static_cast<std::size_t>(cols * rows), -1);
    for (int& c : cells) {
      // Pictures are drawn independently, so a picture may appear an odd number of times or not at
      // all.
      if (static_cast<int>(rng() % 100) < fill) c = static_cast<int>(rng() % pictures);
    }
    rig.LoadCells(cols, rows, cells);
    Board& board = *rig.board;

    for (const auto& list : board.quickSameTypeList) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = 0; j < list.size(); ++j) {
          if (i == j) continue;
          // Both orders of a pair are tried, because swapping the tiles swaps the points of the
          // line.
          ASSERT_EQ(Describe(MoveCalculator::CheckBoxMatch(board, *list[i], *list[j])),
                    Describe(baseline::CheckBoxMatch(board, *list[i], *list[j])))
              << list[i]->ToString() << " and " << list[j]->ToString();
        }
      }
    }

    // A search without a result leaves the hints alone. Clearing them before each search makes
    // both start alike and keeps the first search's pair from passing as the second's.
    board.hint1 = nullptr;
    board.hint2 = nullptr;
    const bool fast = MoveCalculator::CheckMoveAvailable(board);
    const Ref<Box> fast1 = board.hint1;
    const Ref<Box> fast2 = board.hint2;
    board.hint1 = nullptr;
    board.hint2 = nullptr;
    const bool slow = baseline::CheckMoveAvailable(board);
    ASSERT_EQ(fast, slow) << "round " << round;
    // Beyond agreeing that a move exists, both searches must choose the same two tile objects in
    // the same order.
    EXPECT_TRUE(fast1 == board.hint1) << "round " << round;
    EXPECT_TRUE(fast2 == board.hint2) << "round " << round;
    (fast ? moves : stuck)++;
    rig.hp.RunFor(0.4f);  // lets the previous board's tiles finish vanishing
  }
  EXPECT_GT(moves, 0);
  EXPECT_GT(stuck, 0);
}

}  // namespace
}  // namespace twinpath
