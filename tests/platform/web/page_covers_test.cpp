/*
 * Checks that play counts as covered while at least one cover is up. Set returns whether that
 * overall state flipped, not whether the given cover changed, so a caller can act on true alone.
 */
#include "platform/web/page_covers.h"

#include <gtest/gtest.h>

namespace twinpath {
namespace {

TEST(PageCoversTest, PlayIsCoveredUntilTheLastCoverGoes) {
  PageCovers covers;
  EXPECT_FALSE(covers.covered());
  EXPECT_TRUE(covers.Set(PageCover::Portrait, true));
  EXPECT_FALSE(covers.Set(PageCover::Blurred, true)) << "a second cover changes nothing the game sees";
  // Two covers are up here, so lifting Portrait leaves Blurred holding play covered.
  EXPECT_FALSE(covers.Set(PageCover::Portrait, false)) << "the window is still without focus";
  EXPECT_TRUE(covers.covered());
  EXPECT_TRUE(covers.Set(PageCover::Blurred, false));
  EXPECT_FALSE(covers.covered());
}

TEST(PageCoversTest, ACoverReportedTwiceIsOneCover) {
  PageCovers covers;
  EXPECT_TRUE(covers.Set(PageCover::Hidden, true));
  EXPECT_FALSE(covers.Set(PageCover::Hidden, true));
  EXPECT_TRUE(covers.Set(PageCover::Hidden, false));
  EXPECT_FALSE(covers.Set(PageCover::Hidden, false)) << "lifting a cover that is not there changes nothing";
  EXPECT_FALSE(covers.covered());
}

}  // namespace
}  // namespace twinpath
