/*
 * Checks how a connection between two tiles becomes up to three bars on screen. The two tiles and
 * the two turning points give three segments, and each segment has its own line image, hidden when
 * the segment has no length. Tiles are given in board coordinates and turning points in grid
 * coordinates, which are larger by 2. The remaining tests cover the angle and offset of a single
 * segment, the source of the bar height, and what stays visible between drawings.
 */
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "named_case.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

struct Bar {
  bool shown;
  Vec2 position;
  float rotation;
  float width;
};

struct LineCase {
  const char* name;
  Point p1, p2;
  Line line;  // grid coordinates, as the path finder returns them
  Bar bars[3];
};

// The zeros are placeholders: the test skips position, rotation and width for a bar that should
// not show.
Bar Hidden() { return {false, {}, 0.0f, 0.0f}; }

// Takes BoardRig and not BoardFixture, because TestWithParam already derives from ::testing::Test
// and a second such base would be ambiguous.
class DrawLineTest : public ::testing::TestWithParam<LineCase>, public BoardRig {};

TEST_P(DrawLineTest, BarsFollowThePath) {
  const LineCase& c = GetParam();
  LoadCells(15, 8, std::vector<int>(120, -1));
  board->DrawLine(c.p1, c.p2, c.line);

  for (int k = 0; k < 3; ++k) {
    const GameObject& bar = lines[static_cast<std::size_t>(k)]->gameObject();
    const Bar& want = c.bars[k];
    ASSERT_EQ(bar.activeSelf(), want.shown) << "image " << k;
    if (!want.shown) continue;
    EXPECT_FLOAT_EQ(bar.anchoredPosition.x, want.position.x) << "image " << k;
    EXPECT_FLOAT_EQ(bar.anchoredPosition.y, want.position.y) << "image " << k;
    EXPECT_FLOAT_EQ(bar.rotation, want.rotation) << "image " << k;
    EXPECT_FLOAT_EQ(bar.size.x, want.width) << "image " << k;
    EXPECT_FLOAT_EQ(bar.size.y, kLineHeight) << "image " << k;
  }
}

// A bar starts at the centre of its first cell, moved back by 5, and is 10 longer than the
// distance, so it overshoots both ends by 5 and the corners close. StraightRight starts at cell
// (2, 3), centre (-250, 25), which gives x = -255 and width 4 * 50 + 10 = 210. In
// AroundTheLeftSide the turning point (1, 4) is board cell (-1, 2), one column left of the tile,
// hence the width 50 + 10 = 60.
INSTANTIATE_TEST_SUITE_P(
    Connections, DrawLineTest,
    ::testing::Values(
        LineCase{"StraightRight", {2, 3}, {6, 3}, {{4, 5}, {8, 5}},
                 {Hidden(), {true, {-255.0f, 25.0f}, 0.0f, 210.0f}, Hidden()}},
        LineCase{"StraightDown", {4, 1}, {4, 5}, {{6, 3}, {6, 7}},
                 {Hidden(), {true, {-150.0f, 130.0f}, -90.0f, 210.0f}, Hidden()}},
        LineCase{"StraightLeft", {6, 3}, {2, 3}, {{8, 5}, {4, 5}},
                 {Hidden(), {true, {-45.0f, 25.0f}, -180.0f, 210.0f}, Hidden()}},
        LineCase{"StraightUp", {4, 5}, {4, 1}, {{6, 7}, {6, 3}},
                 {Hidden(), {true, {-150.0f, -80.0f}, 90.0f, 210.0f}, Hidden()}},
        LineCase{"AroundTheLeftSide", {0, 2}, {0, 6}, {{1, 4}, {1, 8}},
                 {{true, {-345.0f, 75.0f}, -180.0f, 60.0f},
                  {true, {-400.0f, 80.0f}, -90.0f, 210.0f},
                  {true, {-405.0f, -125.0f}, 0.0f, 60.0f}}},
        // One turn at the second tile: the last segment has no length.
        LineCase{"OneTurnAtTheSecondTile", {2, 2}, {3, 3}, {{4, 5}, {5, 5}},
                 {{true, {-250.0f, 80.0f}, -90.0f, 60.0f},
                  {true, {-255.0f, 25.0f}, 0.0f, 60.0f},
                  Hidden()}},
        // One turn at the first tile: the first segment has no length.
        LineCase{"OneTurnAtTheFirstTile", {3, 3}, {2, 2}, {{5, 5}, {5, 4}},
                 {Hidden(),
                  {true, {-200.0f, 20.0f}, 90.0f, 60.0f},
                  {true, {-195.0f, 75.0f}, -180.0f, 60.0f}}},
        // A U above the board through the ring row: bars reach row -1.
        LineCase{"OverTheTop", {0, 0}, {14, 0}, {{2, 1}, {16, 1}},
                 {{true, {-350.0f, 170.0f}, 90.0f, 60.0f},
                  {true, {-355.0f, 225.0f}, 0.0f, 710.0f},
                  {true, {350.0f, 230.0f}, -90.0f, 60.0f}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

using LineTest = BoardFixture;

TEST_F(LineTest, AngleAndOffsetByDirection) {
  struct Case {
    Point a, b;
    float angle;
    Vec2 offset;
  };
  // The offset points against the direction of travel and is a quarter of the line height: 20 / 4
  // = 5. Down the screen means growing rows but falling y, so stepping back is +5 in y.
  const std::vector<Case> cases = {
      {{3, 1}, {3, 6}, -90.0f, {0.0f, 5.0f}},  // down the screen
      {{3, 6}, {3, 1}, 90.0f, {0.0f, -5.0f}},  // up
      {{1, 4}, {9, 4}, 0.0f, {-5.0f, 0.0f}},   // right
      {{9, 4}, {1, 4}, -180.0f, {5.0f, 0.0f}}, // left
      {{-1, 2}, {-1, 8}, -90.0f, {0.0f, 5.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Board::CalculateAngleBetweenPoint(c.a, c.b), c.angle);
    EXPECT_EQ(board->CalculateLineOffset(c.a, c.b), c.offset);
  }
}

TEST_F(LineTest, BarsTakeTheCurrentHeightOfTheFirstImage) {
  LoadCells(15, 8, std::vector<int>(120, -1));
  lines[0]->gameObject().size.y = 32.0f;  // lineHeight was read at creation and stays 20
  board->DrawLine(Point(0, 2), Point(0, 6), Line{Point(1, 4), Point(1, 8)});
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(lines[static_cast<std::size_t>(k)]->gameObject().size.y, 32.0f);
  }
  // Width and offset still follow the stored height of 20: 4 * 50 + 10 = 210 and 75 + 5 = 80.
  // Using 32 would change both.
  EXPECT_FLOAT_EQ(lines[1]->gameObject().size.x, 210.0f);
  EXPECT_FLOAT_EQ(lines[1]->gameObject().anchoredPosition.y, 80.0f);
}

TEST_F(LineTest, DrawingDoesNotHideFirstAndHideLineHidesEveryImage) {
  LoadCells(15, 8, std::vector<int>(120, -1));
  // Shown by hand, so that the test can tell whether a call leaves this image alone or hides it.
  lines[3]->gameObject().SetActive(true);  // beyond the three bars: only ever hidden
  board->DrawLine(Point(0, 2), Point(0, 6), Line{Point(1, 4), Point(1, 8)});
  EXPECT_TRUE(lines[3]->gameObject().activeSelf());

  // A straight line next hides the outer bars and keeps the middle one.
  board->DrawLine(Point(2, 3), Point(6, 3), Line{Point(4, 5), Point(8, 5)});
  EXPECT_FALSE(lines[0]->gameObject().activeSelf());
  EXPECT_TRUE(lines[1]->gameObject().activeSelf());
  EXPECT_FALSE(lines[2]->gameObject().activeSelf());
  // This is the start of the earlier line's first bar: cell (0, 2) has its centre at -350, and the
  // offset for a bar going left adds 5.
  const Vec2 hiddenAt = lines[0]->gameObject().anchoredPosition;
  EXPECT_FLOAT_EQ(hiddenAt.x, -345.0f);  // a hidden bar keeps where it was last drawn

  board->HideLine();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_FALSE(lines[k]->gameObject().activeSelf()) << "image " << k;
  }
}

}  // namespace
}  // namespace twinpath::testing
