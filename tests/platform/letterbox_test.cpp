/*
 * Checks how Letterbox::Fit places a 1280 x 720 canvas in a window of another shape, with one
 * scale for both axes and equal bars on the two sides left over. Canvas points start at the centre
 * with y upwards, window pixels at the top left with y downwards. ToPixels and ToCanvas have to
 * undo each other, and OnCanvas tells the picture from the bars.
 */
#include "platform/letterbox.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct FitCase {
  const char* name;
  Vec2 window;
  float expectedScale;
  Vec2 expectedOffset;
};

class LetterboxTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxTest, FitsTheCanvasWholeAndCentred) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit({1280, 720}, c.window);
  EXPECT_FLOAT_EQ(box.scale, c.expectedScale);
  EXPECT_FLOAT_EQ(box.offset.x, c.expectedOffset.x);
  EXPECT_FLOAT_EQ(box.offset.y, c.expectedOffset.y);
  // The canvas's corners land on the fitted area's corners and come back.
  const Vec2 topLeft = box.ToPixels({-640, 360});
  const Vec2 bottomRight = box.ToPixels({640, -360});
  EXPECT_FLOAT_EQ(topLeft.x, c.expectedOffset.x);
  EXPECT_FLOAT_EQ(topLeft.y, c.expectedOffset.y);
  // The far bar is as wide as the near one: in the 2000-pixel window the canvas ends at 2000 - 360
  // = 1640.
  EXPECT_FLOAT_EQ(bottomRight.x, c.window.x - c.expectedOffset.x);
  EXPECT_FLOAT_EQ(bottomRight.y, c.window.y - c.expectedOffset.y);
  const Vec2 back = box.ToCanvas(box.ToPixels({123, -45}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, -45, 1e-3);
}

// The smaller ratio is the scale. For the square window 1000 / 1280 = 0.78125 is below 1000 / 720,
// the canvas becomes 562.5 high, and (1000 - 562.5) / 2 = 218.75 is left above and below.
INSTANTIATE_TEST_SUITE_P(Cases, LetterboxTest,
                         ::testing::Values(FitCase{"SameSize", {1280, 720}, 1.0f, {0, 0}},
                                           FitCase{"HighDensity", {2560, 1440}, 2.0f, {0, 0}},
                                           FitCase{"Square", {1000, 1000}, 0.78125f, {0, 218.75f}},
                                           FitCase{"Wide", {2000, 720}, 1.0f, {360, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, AClickOnABarIsOffTheCanvasAndYGrowsUpwards) {
  const Letterbox box = Letterbox::Fit({1280, 720}, {2000, 720});
  // The left bar covers x from 0 to 360, so 100 is outside the picture.
  EXPECT_FALSE(box.OnCanvas({100, 300}));
  EXPECT_TRUE(box.OnCanvas({1000, 360}));
  const Vec2 centre = box.ToCanvas({1000, 360});
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  EXPECT_GT(box.ToCanvas({1000, 10}).y, 0) << "the top of the window is the top of the canvas";
}

}  // namespace
}  // namespace twinpath
