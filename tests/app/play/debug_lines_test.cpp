/*
 * Checks the text lines that DebugLines makes from a running scene, for the hinted pair and for
 * the buttons. Each test hands it ToWindow for turning canvas points into window pixels, and
 * builds the expected text with At through the same conversion. DebugLines remembers what it last
 * reported, so the order of calls matters: asked again with nothing changed, Hint gives nullopt
 * and Buttons an empty list.
 */
#include "app/play/debug_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
  // The first call must come before Play is clicked, because later calls report only what differs
  // from it.
  const std::vector<std::string> menu = lines.Buttons(engine);
  EXPECT_TRUE(Has(menu, "button PlayButton " + At(engine, rig.Obj("PlayButton"))));
  EXPECT_FALSE(Has(menu, "button PauseButton " + At(engine, rig.Obj("PauseButton")))) << "not shown yet";
  EXPECT_TRUE(lines.Buttons(engine).empty()) << "nothing changed";

  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  const std::vector<std::string> game = lines.Buttons(engine);
  EXPECT_TRUE(Has(game, "button PlayButton hidden"));
  EXPECT_TRUE(Has(game, "button PauseButton " + At(engine, rig.Obj("PauseButton"))));
  // Once the board is in play its tiles must not be listed as buttons; npos means the text occurs
  // nowhere in the line.
  for (const std::string& line : game) EXPECT_EQ(line.find("button Tile"), std::string::npos) << line;
}

}  // namespace
}  // namespace twinpath
