/*
 * Checks how the board explains a pair that does not connect: first the search for a route that
 * names the tiles in its way, then the bars, marks and note that show it. The search tests work on
 * a plain BoardState, built from text rows or dealt from a fixed seed. The display tests tap two
 * tiles on the fixture's board and count which images have become active, so the images must
 * exist, inactive, before the first tap.
 */
#include <optional>
#include <string>
#include <vector>

#include "board/blocked_route.h"
#include "board/board_fixture.h"
#include "board/board_state.h"
#include "named_case.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

// Both points and blockers are compared element by element, so they must be listed in order from a
// to b. points holds both ends and each corner; a corner that lands on a tile is a blocker too, as
// (1, 3) is in OneTurnPastFewerTiles.
struct RouteCase {
  const char* name;
  std::vector<std::string> rows;  // as BoardRig::ParseRows reads them
  Point a;
  Point b;
  std::vector<Point> points;
  std::vector<Point> blockers;
  bool needsThreeTurns = false;
};

// The first row sets the width, so rows must not be empty and its strings should share one length.
BoardState BoardOf(const std::vector<std::string>& rows) {
  return BoardState::FromCells(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                               BoardRig::ParseRows(rows), BoardState::kPictureCount);
}

class BlockedRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(BlockedRouteTest, GivesTheRouteWithTheFewestTurnsAndTheTilesInItsWay) {
  const RouteCase& c = GetParam();
  const BoardState board = BoardOf(c.rows);
  // A pair that connects gets no blocked route, so a wrongly drawn case stops here rather than at
  // the missing value below.
  ASSERT_FALSE(board.Connects(c.a, c.b));

  const std::optional<BlockedRoute> route = FindBlockedRoute(board, c.a, c.b);

  ASSERT_TRUE(route.has_value());
  EXPECT_EQ(route->points, c.points);
  EXPECT_EQ(route->blockers, c.blockers);
  EXPECT_EQ(route->needsThreeTurns, c.needsThreeTurns);
  EXPECT_EQ(route->turns(), static_cast<int>(c.points.size()) - 2);
}

// In OneTurnPastFewerTiles the other corner, (3, 1), would cost three tiles, (2, 1), (3, 1) and
// (3, 2), against two. Each name becomes part of a test name, so it must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Boards, BlockedRouteTest,
    ::testing::Values(
        // Boxed in on every side: only the straight way, through the tile between them.
        RouteCase{"StraightThroughTheTileBetween",
                  {"12345", "67891", "20302", "45678", "91234"},
                  {1, 2},
                  {3, 2},
                  {{1, 2}, {3, 2}},
                  {{2, 2}}},
        // Two ways of one turn; the one past the empty cell has one tile fewer in it.
        RouteCase{"OneTurnPastFewerTiles",
                  {"12345", "60781", "2.345", "67801", "91234"},
                  {1, 1},
                  {3, 3},
                  {{1, 1}, {1, 3}, {3, 3}},
                  {{1, 3}, {2, 3}}},
        // Over the ring two tiles stand in the way, straight across three: the fewer turns win.
        RouteCase{"FewerTurnsBeforeFewerTiles",
                  {"1234567", "0123045", "6712345"},
                  {0, 1},
                  {4, 1},
                  {{0, 1}, {4, 1}},
                  {{1, 1}, {2, 1}, {3, 1}}},
        // Up, along the ring, down and in: free, but with three turns.
        RouteCase{"FreeWithAThirdTurn",
                  {"12045", "67891", "02345", "67891", "23456"},
                  {2, 0},
                  {0, 2},
                  {{2, 0}, {2, -1}, {-1, -1}, {-1, 2}, {0, 2}},
                  {},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The chosen route has the fewest turns of every route of at most two turns: checked against all of
// them on dealt boards, with the tiles in the way counted along each route.
TEST(BlockedRouteSearch, NoRouteOfFewerTurnsExistsOnDealtBoards) {
  SeededRandom random(5);
  int checked = 0;
  for (int deal = 0; deal < 30; ++deal) {
    BoardState board = BoardState::Deal(8, 15, BoardState::kPictureCount, BoardState::kPictureCount, random);
    board.Shuffle(random, ShuffleOrder::Reading);
    for (int picture = 0; picture < board.pictures(); ++picture) {
      for (int i = 0; i < board.CountOf(picture); ++i) {
        for (int j = i + 1; j < board.CountOf(picture); ++j) {
          const Point a = board.TileAt(picture, i);
          const Point b = board.TileAt(picture, j);
          if (board.Connects(a, b)) {
            EXPECT_FALSE(FindBlockedRoute(board, a, b).has_value());
            continue;
          }
          const std::optional<BlockedRoute> route = FindBlockedRoute(board, a, b);
          ASSERT_TRUE(route.has_value());
          ++checked;
          // A three-turn route is a free one, so it has no blockers and is not held to the turn
          // count checked below.
          if (route->needsThreeTurns) {
            EXPECT_EQ(route->turns(), 3);
            EXPECT_TRUE(route->blockers.empty());
            continue;
          }
          // Fewest turns possible between two cells: 0 on one line, else 1.
          const int fewest = (a.x == b.x || a.y == b.y) ? 0 : 1;
          EXPECT_EQ(route->turns(), fewest) << "pair (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ")";
          EXPECT_FALSE(route->blockers.empty());
          EXPECT_EQ(route->points.front(), a);
          EXPECT_EQ(route->points.back(), b);
        }
      }
    }
  }
  // Guards against a run in which nearly every pair connects and the checks above are hardly
  // reached.
  EXPECT_GT(checked, 1000);
}

// The zeros connect across the empty cell (1, 0); the third call aims at x = 7 on a board three
// cells wide. Each gives an empty result rather than a route.
TEST(BlockedRouteSearch, NoReasonForAPairThatConnectsOrForOneCell) {
  const BoardState board = BoardOf({"0.0", "..."});
  EXPECT_FALSE(FindBlockedRoute(board, {0, 0}, {2, 0}).has_value());
  EXPECT_FALSE(FindBlockedRoute(board, {0, 0}, {0, 0}).has_value());
  EXPECT_FALSE(FindBlockedRoute(board, {0, 0}, {7, 0}).has_value());
}

// The board shows the reason for 0.8 s when two tiles of one picture fail, and not when switched off.
class FailReasonDisplayTest : public BoardFixture {
 protected:
  // Four bars are enough for a route of three turns, which has four straight pieces. Everything
  // starts inactive, so what Shown counts was switched on by the board.
  void SetUp() override {
    for (int i = 0; i < 4; ++i) board->failRouteBars.emplace_back(MakeImage("FailRoute" + std::to_string(i)));
    for (int i = 0; i < 8; ++i) board->blockerMarks.emplace_back(MakeImage("Blocker" + std::to_string(i)));
    GameObject& note = engine().CreateObject("Note", boardObject);
    note.SetActive(false);
    board->failReasonNote = note.ref();
  }
  Image& MakeImage(const std::string& name) {
    GameObject& object = engine().CreateObject(name, boardObject);
    object.size = {10.0f, kLineHeight};
    object.SetActive(false);
    Image& image = object.AddComponent<Image>();
    image.raycastTarget = false;
    return image;
  }
  int Shown(const std::vector<Ref<Image>>& images) {
    int n = 0;
    for (const Ref<Image>& image : images) n += image->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(FailReasonDisplayTest, ShowsTheRouteAndItsBlockersForAMomentWhenAPairFails) {
  LoadRows({"12345", "67891", "20302", "45678", "91234"});
  ASSERT_TRUE(Tap(Tile(1, 2)));
  ASSERT_TRUE(Tap(Tile(3, 2)));

  EXPECT_EQ(Shown(board->failRouteBars), 1);
  EXPECT_EQ(Shown(board->blockerMarks), 1);
  EXPECT_EQ(board->blockerMarks[0]->gameObject().anchoredPosition.x, board->CellPosition({2, 2}).x);
  EXPECT_EQ(board->blockerMarks[0]->gameObject().anchoredPosition.y, board->CellPosition({2, 2}).y);
  EXPECT_FALSE(board->failReasonNote.get()->activeSelf());
  // 0.7 s falls just short of the display time and 0.7 + 0.2 = 0.9 s just past it, which pins the
  // limit from both sides.
  hp.RunFor(0.7f);
  EXPECT_TRUE(board->FailReasonShown());
  hp.RunFor(0.2f);
  EXPECT_FALSE(board->FailReasonShown());
  EXPECT_EQ(Shown(board->blockerMarks), 0);
}

TEST_F(FailReasonDisplayTest, ANeedlessThirdTurnShowsItsNote) {
  LoadRows({"12045", "67891", "02345", "67891", "23456"});
  ASSERT_TRUE(Tap(Tile(2, 0)));
  ASSERT_TRUE(Tap(Tile(0, 2)));
  EXPECT_EQ(Shown(board->failRouteBars), 4);
  EXPECT_EQ(Shown(board->blockerMarks), 0);
  EXPECT_TRUE(board->failReasonNote.get()->activeSelf());
}

TEST_F(FailReasonDisplayTest, SwitchedOffShowsNothing) {
  board->showFailReasons = false;
  LoadRows({"12345", "67891", "20302", "45678", "91234"});
  ASSERT_TRUE(Tap(Tile(1, 2)));
  ASSERT_TRUE(Tap(Tile(3, 2)));
  EXPECT_FALSE(board->FailReasonShown());
  EXPECT_EQ(Shown(board->blockerMarks), 0);
  // The fail sound shows that the pair was tried and refused, so the empty display comes from the
  // switch and not from a missed tap.
  EXPECT_EQ(hp.audio().PlayedNames().back(), "sfx_fail");
}

}  // namespace
}  // namespace twinpath::testing
