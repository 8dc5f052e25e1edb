/*
 * Tests Damage, which compares two lists of drawn pieces and returns the pixel rectangles to
 * redraw. Pieces are matched by look and bounds, not by their place in the list, and a piece
 * without a partner contributes its bounds. Overlapping rectangles are merged, and a third
 * argument limits how many may remain.
 */
#include "platform/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace twinpath {
namespace {

// x1 and y1 lie just past the piece, so Piece(4, 50, 10) runs from 50 to 60 across and has an area
// of 100.
DrawnPiece Piece(std::uint64_t look, int x, int y, int size = 10) { return {look, {x, y, x + size, y + size}}; }

long long TotalArea(const std::vector<PixelRect>& rects) {
  long long area = 0;
  for (const PixelRect& r : rects) area += r.Area();
  return area;
}

// One rectangle has to contain the whole target; two that cover it jointly do not count.
bool Covers(const std::vector<PixelRect>& rects, const PixelRect& target) {
  return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
    return r.x0 <= target.x0 && r.y0 <= target.y0 && r.x1 >= target.x1 && r.y1 >= target.y1;
  });
}

const std::vector<DrawnPiece> kBoard = {Piece(1, 0, 0, 100), Piece(2, 10, 10), Piece(3, 30, 10), Piece(4, 50, 10)};

TEST(Damage, AnUnchangedPictureNeedsNothing) { EXPECT_TRUE(Damage(kBoard, kBoard).empty()); }

TEST(Damage, AMovedPieceDamagesWhereItWasAndWhereItIs) {
  std::vector<DrawnPiece> after = kBoard;
  after[3] = Piece(4, 70, 60);
  const auto rects = Damage(kBoard, after);
  EXPECT_TRUE(Covers(rects, {50, 10, 60, 20}));
  EXPECT_TRUE(Covers(rects, {70, 60, 80, 70}));
  EXPECT_EQ(TotalArea(rects), 200) << "and nothing else";
}

TEST(Damage, AVanishedPieceDamagesItsPlaceEvenWhenOthersShiftInTheList) {
  std::vector<DrawnPiece> after = kBoard;
  // The later pieces move up one index, so a comparison index by index would report them too.
  after.erase(after.begin() + 1);
  const auto rects = Damage(kBoard, after);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{10, 10, 20, 20}));
}

TEST(Damage, ARecolouredPieceDamagesItsPlace) {
  std::vector<DrawnPiece> after = kBoard;
  after[2].look = 33;
  EXPECT_EQ(Damage(kBoard, after), (std::vector<PixelRect>{{30, 10, 40, 20}}));
}

TEST(Damage, TwoLookalikesAreCountedApart) {
  std::vector<DrawnPiece> before = {Piece(7, 0, 0), Piece(7, 0, 0)};
  std::vector<DrawnPiece> after = {Piece(7, 0, 0)};
  EXPECT_EQ(Damage(before, after).size(), 1u) << "one of the two copies went";
}

TEST(Damage, OverlappingDamageMergesAndTooManyRectanglesJoinTheirNearest) {
  std::vector<DrawnPiece> after = kBoard;
  after.push_back(Piece(8, 12, 12));  // overlaps piece 2's place
  after.push_back(Piece(9, 15, 15));
  const auto merged = Damage(kBoard, after);
  ASSERT_EQ(merged.size(), 1u);
  // 12 to 22 and 15 to 25 join to 12 to 25. Piece 2 overlaps them but is unchanged, so its corner
  // at 10 stays out.
  EXPECT_EQ(merged[0], (PixelRect{12, 12, 25, 25}));

  std::vector<DrawnPiece> scattered;
  for (int i = 0; i < 20; ++i) scattered.push_back(Piece(100 + static_cast<std::uint64_t>(i), i * 20, 0));
  const auto joined = Damage({}, scattered, 8);
  ASSERT_EQ(joined.size(), 8u);
  long long area = 0;
  for (const PixelRect& r : joined) {
    area += r.Area();
    for (const PixelRect& other : joined) EXPECT_TRUE(&r == &other || !r.Overlaps(other));
  }
  for (const DrawnPiece& piece : scattered) {
    bool covered = false;
    // The union equals r exactly when the piece already lies inside r.
    for (const PixelRect& r : joined) covered = covered || r.United(piece.bounds) == r;
    EXPECT_TRUE(covered) << piece.bounds.x0;
  }
  // Joining 20 pieces into 8 by closing only 12 of the 10-pixel gaps gives 2000 + 12 * 100 = 3200,
  // against 3900 for the whole row.
  EXPECT_LT(area, 390 * 10) << "less than one rectangle over the whole row";

  // Two bursts far apart stay two places, not one rectangle over everything between.
  std::vector<DrawnPiece> twoBursts;
  // The bursts span x 0 to 118 and 1000 to 1118, so a rectangle that starts below 500 and ends
  // beyond 600 would have joined them.
  for (int i = 0; i < 10; ++i) {
    twoBursts.push_back(Piece(200 + static_cast<std::uint64_t>(i), i * 12, 0));
    twoBursts.push_back(Piece(300 + static_cast<std::uint64_t>(i), 1000 + i * 12, 500));
  }
  const auto bursts = Damage({}, twoBursts, 8);
  for (const PixelRect& r : bursts) EXPECT_FALSE(r.x0 < 500 && r.x1 > 600) << "nothing spans the gap";
  const auto apart = Damage({}, scattered, 50);
  EXPECT_EQ(apart.size(), 20u) << "pieces that do not touch stay apart";
}

}  // namespace
}  // namespace twinpath
