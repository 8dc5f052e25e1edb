#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

TEST(AdManagerTest, RateLinkIsTheStorePageOfTheApplication) {
  HeadlessPlatform hp;
  hp.os().applicationId = "org.example.tiles";
  EXPECT_EQ(AdManager::GetRateLink(), "market://details?id=org.example.tiles");
}

TEST(AdManagerTest, RateOpensTheLinkAndMarksRatedEveryTime) {
  HeadlessPlatform hp;
  hp.prefs().SetInt("Rated", 7);
  AdManager::Rate();
  AdManager::Rate();
  ASSERT_EQ(hp.os().openedUrls.size(), 2u);
  EXPECT_EQ(hp.os().openedUrls[1], "market://details?id=com.twinpath.game");
  EXPECT_EQ(hp.prefs().GetInt("Rated"), 1);
}

TEST(AdManagerTest, WithoutAnInstanceEveryAdOperationIsHarmless) {
  HeadlessPlatform hp;
  ASSERT_FALSE(AdManager::HasInstance());
  bool rewarded = false;
  AdManager::RequestBanner();
  AdManager::ShowBanner();
  AdManager::HideBanner();
  AdManager::RequestInterstitial();
  AdManager::ShowInterstitial();
  AdManager::RequestVideoReward();
  AdManager::ShowVideoReward([&](const std::string&, float) { rewarded = true; });
  hp.RunFor(1.0f);
  EXPECT_FALSE(AdManager::IsVideoAvailable());
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(hp.log().errors().empty());
  EXPECT_TRUE(hp.os().openedUrls.empty());
}

}  // namespace
}  // namespace twinpath
