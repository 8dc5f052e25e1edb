// The curves and words the game's motion is made of.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/motion/level_rule.h"
#include "frontend/motion/tile_motion.h"

namespace twinpath {
namespace {

TEST(TileMotionCurves, StartAtTheOldPlaceAndEndExactlyOnTheCell) {
  // Both curves keep the same contract: 0 at the start, 1 at the end, and no step backwards at any
  // of the 20 sampled points. They differ in where they are fast, which the checks after the loop
  // compare.
  for (auto ease : {&TileMotion::SlideEase, &TileMotion::FlightEase}) {
    EXPECT_FLOAT_EQ(ease(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease(1.0f), 1.0f);
    float last = 0.0f;
    for (int i = 1; i <= 20; ++i) {
      const float now = ease(static_cast<float>(i) / 20.0f);
      EXPECT_GE(now, last) << "never back the way it came";
      last = now;
    }
  }
  EXPECT_GT(TileMotion::SlideEase(0.3f), 0.6f) << "a slide eases out: most of the way early";
  EXPECT_LT(TileMotion::FlightEase(0.2f), 0.1f) << "a flight takes off gently";
}

TEST(TileMotionCurves, AShakeSwingsBothWaysSmallerEachTimeAndEndsStill) {
  EXPECT_EQ(TileMotion::ShakeAt(0.0f), 0.0f);
  EXPECT_EQ(TileMotion::ShakeAt(TileMotion::kShakeSeconds), 0.0f);
  EXPECT_EQ(TileMotion::ShakeAt(TileMotion::kShakeSeconds + 1.0f), 0.0f);
  // Three full swings fit into the shake. A quarter of a period is therefore inside the first
  // swing one way, three quarters inside the swing back, and five quarters at the first point
  // again one period later, where the swing must be smaller.
  const float period = TileMotion::kShakeSeconds / 3.0f;
  const float first = TileMotion::ShakeAt(period * 0.25f);
  const float back = TileMotion::ShakeAt(period * 0.75f);
  const float second = TileMotion::ShakeAt(period * 1.25f);
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(back, 0.0f);
  EXPECT_GT(second, 0.0f);
  EXPECT_LT(second, first);
  EXPECT_LE(std::fabs(first), TileMotion::kShakeWidth);
}

TEST(LevelRule, EveryLevelHasWordsAndOneArrowPerSlidingPart) {
  // Levels 0, 1 and 14 have no arrows, yet they still need words and a title.
  const struct {
    int level;
    std::size_t arrows;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2},
               {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 4}, {13, 4}, {14, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(RuleArrows(c.level).size(), c.arrows);
    EXPECT_FALSE(RuleWords(c.level).empty());
    // A search that may only match at position 0, so this checks that the title starts with the
    // level number.
    EXPECT_EQ(RuleTitle(c.level).rfind("Level " + std::to_string(c.level) + ": ", 0), 0u);
    for (const RuleArrow& arrow : RuleArrows(c.level)) {
      // The two offsets from the centre are added: an arrow at 0.25 in both directions reaches 0.5
      // and just passes.
      EXPECT_LE(std::fabs(arrow.at.x) + std::fabs(arrow.at.y), 0.5f) << "inside its half";
    }
  }
  EXPECT_EQ(RuleWords(1), "no slides");
  // Level 10: the top half right, the bottom half left.
  const auto ten = RuleArrows(10);
  // Positive y is the upper half; 0 degrees points right and 180 left.
  EXPECT_GT(ten[0].at.y, 0.0f);
  EXPECT_EQ(ten[0].degrees, 0.0f);
  EXPECT_LT(ten[1].at.y, 0.0f);
  EXPECT_EQ(ten[1].degrees, 180.0f);
}

}  // namespace
}  // namespace twinpath
