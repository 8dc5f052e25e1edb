#include "app/play/debug_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/scene_fixture.h"

namespace twinpath {
namespace {

// Window points: twice the canvas, origin at the top-left, y down (as a 2560 x 1440 window would be).
Vec2 ToWindow(Vec2 canvas) { return {(canvas.x + 640.0f) * 2.0f, (360.0f - canvas.y) * 2.0f}; }

// Rounds to whole pixels: a canvas centre of (10, 20) becomes (1300, 680) and the text "1300 680".
std::string At(const Engine& engine, const GameObject& object) {
  const Vec2 p = ToWindow(engine.WorldCenter(object));
  return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

// The button line's "X Y W H": the centre and the hit box, in window points.
std::string Box(const Engine& engine, const GameObject& object) {
  const RectGeometry hit = engine.HitBox(object);
  return At(engine, object) + " " + std::to_string(std::lround(hit.width * 2.0f)) + " " +
         std::to_string(std::lround(hit.height * 2.0f));
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DebugLines, TheHintLinePlacesThePairAndIsPrintedOnlyWhenItChanges) {
  testing::SceneRig rig;
  DebugLines lines(ToWindow);
  EXPECT_EQ(lines.Hint(rig.hp.engine()), "hint none") << "the main menu has no board in play";
  EXPECT_EQ(lines.Hint(rig.hp.engine()), std::nullopt);
  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  const Engine& engine = rig.hp.engine();
  const std::string expected = "hint " + At(engine, rig.board->hint1->gameObject()) + " " +
                               At(engine, rig.board->hint2->gameObject());
  EXPECT_EQ(lines.Hint(engine), expected);
  EXPECT_EQ(lines.Hint(engine), std::nullopt);

  rig.TapHintPair();
  rig.hp.RunFor(1.0f);
  const std::optional<std::string> next = lines.Hint(engine);
  ASSERT_TRUE(next.has_value()) << "a match moves the hint to another pair";
  EXPECT_NE(*next, expected);
}

TEST(DebugLines, ButtonLinesFollowWhatIsShown) {
  testing::SceneRig rig;
  DebugLines lines(ToWindow);
  const Engine& engine = rig.hp.engine();
  const std::vector<std::string> menu = lines.Buttons(engine);
  // The Play pill, 380 x 76 at (0, 40), is its own hit box on a desktop's screen.
  EXPECT_TRUE(Has(menu, "button PlayButton 1280 640 760 152"));
  EXPECT_FALSE(Has(menu, "button PauseButton " + Box(engine, rig.Obj("PauseButton")))) << "not shown yet";
  EXPECT_TRUE(lines.Buttons(engine).empty()) << "nothing changed";

  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  const std::vector<std::string> game = lines.Buttons(engine);
  EXPECT_TRUE(Has(game, "button PlayButton hidden"));
  EXPECT_TRUE(Has(game, "button PauseButton " + Box(engine, rig.Obj("PauseButton"))));
  for (const std::string& line : game) EXPECT_EQ(line.find("button Tile"), std::string::npos) << line;
  // The tiles' 15 x 8 cells of 70, centred at (-66, -30).
  EXPECT_TRUE(Has(game, "board 1148 780 2100 1120"));
}

// On a phone's screen the hit boxes grow to a thumb (44 points) and the lines say so, although the
// pictures stay smaller.
TEST(DebugLines, ButtonLinesGiveTheGrownHitBoxOnAPhone) {
  testing::SceneRig rig;
  Engine& engine = rig.hp.engine();
  engine.SetScreenShape(ScreenShape::ForWindow({667.0f, 375.0f}));
  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  // Window points here are twice the canvas units: a thumb is 2 * 44 / pointsPerUnit of them.
  const long thumb = std::lround(2.0f * engine.screen().Units(ScreenShape::kThumbPoints));
  DebugLines lines(ToWindow);
  bool seen = false;
  for (const std::string& line : lines.Buttons(engine)) {
    if (line.rfind("button PauseButton ", 0) != 0) continue;
    seen = true;
    long x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "button PauseButton %ld %ld %ld %ld", &x, &y, &w, &h), 4) << line;
    EXPECT_EQ(w, thumb) << line;
    EXPECT_EQ(h, thumb) << line;
    EXPECT_GT(thumb, std::lround(2.0f * engine.WorldSize(rig.Obj("PauseButton")).x)) << "the picture stays smaller";
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace twinpath
