/*
 * Checks the textured rectangles that ImagePieces makes from a picture, a target rectangle, a
 * texture region, slice borders and a scale in pixels per unit. Each test sets up an Image, calls
 * the function once and reads canvas corners (x0 to y1) and texture corners (u0 to v1) from the
 * result. Canvas y grows upwards while texture v grows downwards, so v0, at the bottom edge, is
 * the larger of the two. Summed area, together with the outer edges, shows whether the pieces
 * cover what they should.
 */
#include "platform/image_pieces.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twinpath {
namespace {

using twinpath::PrintTo;

// A 100 x 40 rectangle centred on its pivot.
constexpr RectGeometry kRect{-50, -20, 100, 40};

// Overlapping pieces count twice and gaps count nothing, so a total that differs from the expected
// area gives either away.
float Area(const std::vector<ImagePiece>& pieces) {
  float area = 0;
  for (const ImagePiece& p : pieces) area += (p.x1 - p.x0) * (p.y1 - p.y0);
  return area;
}

TEST(ImagePieces, APlainPictureIsOnePieceOverTheWholeRegion) {
  Image image;
  const auto pieces = ImagePieces(image, kRect, {10, 20, 30, 40}, {}, 1.0f);
  ASSERT_EQ(pieces.size(), 1u);
  const ImagePiece& p = pieces[0];
  EXPECT_EQ(p.x0, -50);
  EXPECT_EQ(p.x1, 50);
  EXPECT_EQ(p.u0, 10);
  EXPECT_EQ(p.u1, 40);
  // The region is x, y, width, height: u runs from 10 to 10 + 30 = 40, and v from 20 + 40 = 60 at
  // the bottom up to 20 at the top.
  EXPECT_EQ(p.v0, 60) << "the bottom edge shows the region's bottom row";
  EXPECT_EQ(p.v1, 20);
}

TEST(ImagePieces, NineSliceCornersKeepTheirSizeInCanvasUnits) {
  Image image;
  // A 24 x 24 picture with 8-pixel borders, drawn at 2 pixels per unit: corners of 4 x 4 units.
  const auto pieces = ImagePieces(image, kRect, {0, 0, 24, 24}, {8, 8, 8, 8}, 2.0f);
  ASSERT_EQ(pieces.size(), 9u);
  // The nine pieces go row by row from the bottom left, which puts the middle at index 4 and the
  // top right corner at index 8.
  const ImagePiece& bottomLeft = pieces[0];
  EXPECT_FLOAT_EQ(bottomLeft.x1 - bottomLeft.x0, 4);
  EXPECT_FLOAT_EQ(bottomLeft.y1 - bottomLeft.y0, 4);
  EXPECT_FLOAT_EQ(bottomLeft.u1 - bottomLeft.u0, 8);
  EXPECT_FLOAT_EQ(bottomLeft.v0, 24) << "bottom row of the texture";
  EXPECT_FLOAT_EQ(bottomLeft.v1, 16);
  const ImagePiece& middle = pieces[4];
  // Two corners of 4 units are taken off each axis: 100 - 8 = 92 and 40 - 8 = 32.
  EXPECT_FLOAT_EQ(middle.x1 - middle.x0, 92) << "the middle stretches";
  EXPECT_FLOAT_EQ(middle.y1 - middle.y0, 32);
  EXPECT_FLOAT_EQ(middle.u0, 8);
  EXPECT_FLOAT_EQ(middle.u1, 16);
  const ImagePiece& topRight = pieces[8];
  EXPECT_FLOAT_EQ(topRight.x1, 50);
  EXPECT_FLOAT_EQ(topRight.y1, 20);
  EXPECT_FLOAT_EQ(topRight.v1, 0) << "top row of the texture";
  EXPECT_FLOAT_EQ(Area(pieces), 100 * 40);
}

TEST(ImagePieces, CornersLargerThanTheRectangleShrinkAlike) {
  Image image;
  // At 1 pixel per unit the side borders ask for 8 + 8 = 16 units in a width of 10, while the
  // height of 40 has room for both.
  const auto pieces = ImagePieces(image, {0, 0, 10, 40}, {0, 0, 24, 24}, {8, 8, 8, 8}, 1.0f);
  EXPECT_FLOAT_EQ(Area(pieces), 10 * 40) << "no piece overlaps another or spills out";
  for (const ImagePiece& p : pieces) {
    EXPECT_GE(p.x0, 0);
    EXPECT_LE(p.x1, 10);
  }
}

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  bool sliced;
  float expectedArea;
  float expectedRight;  // largest x1
  float expectedTop;    // largest y1
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, TheVisiblePartGrowsFromOneSide) {
  const FillCase& c = GetParam();
  Image image;
  image.fillMethod = c.method;
  image.fillAmount = c.amount;
  const SliceBorder slice = c.sliced ? SliceBorder{8, 8, 8, 8} : SliceBorder{};
  const auto pieces = ImagePieces(image, kRect, {0, 0, 24, 24}, slice, 1.0f);
  EXPECT_NEAR(Area(pieces), c.expectedArea, 1e-3);
  float right = -1e9f, top = -1e9f;
  for (const ImagePiece& p : pieces) {
    right = std::max(right, p.x1);
    top = std::max(top, p.y1);
  }
  // With nothing drawn, right and top still hold their start value of -1e9, so the edges are
  // compared only when there is a piece.
  if (!pieces.empty()) {
    EXPECT_NEAR(right, c.expectedRight, 1e-3);
    EXPECT_NEAR(top, c.expectedTop, 1e-3);
  }
}

// A quarter from the left ends at -50 + 25 = -25 and covers 25 x 40 = 1000; half from the bottom
// ends at -20 + 20 = 0 and covers 100 x 20 = 2000. The sliced bar has to give the same numbers as
// the plain one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(FillCase{"FullLeftToRight", FillMethod::LeftToRight, 1.0f, false, 4000, 50, 20},
                      FillCase{"QuarterLeftToRight", FillMethod::LeftToRight, 0.25f, false, 1000, -25, 20},
                      FillCase{"HalfBottomToTop", FillMethod::BottomToTop, 0.5f, false, 2000, 50, 0},
                      FillCase{"Empty", FillMethod::LeftToRight, 0.0f, false, 0, 0, 0},
                      FillCase{"NoFillMethodIgnoresTheAmount", FillMethod::None, 0.3f, false, 4000, 50, 20},
                      FillCase{"SlicedBarAtAQuarter", FillMethod::LeftToRight, 0.25f, true, 1000, -25, 20},
                      FillCase{"AmountAboveOneIsFull", FillMethod::BottomToTop, 1.5f, false, 4000, 50, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImagePieces, AFilledPieceShowsTheMatchingPartOfThePicture) {
  Image image;
  image.fillMethod = FillMethod::LeftToRight;
  image.fillAmount = 0.5f;
  const auto pieces = ImagePieces(image, kRect, {0, 0, 200, 10}, {}, 1.0f);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FLOAT_EQ(pieces[0].u1, 100) << "half the picture, not the whole one squeezed";
}

}  // namespace
}  // namespace twinpath
