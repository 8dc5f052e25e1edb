/*
 * Checks the ad manager's static calls on a headless platform by reading back the ad calls,
 * analytics events, opened links and log that it recorded. A stack from MakeAdStack logs in and
 * creates its ads only once a frame has run, so tests run one before they look at the adapter, or
 * hold it back on purpose. LoadedAds serves the tests that need an ad ready to show. The pacing
 * tests move the clock by hand and count Interstitial.Show calls, which keeps them independent of
 * real time.
 */
#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ads/loaded_ads.h"
#include "platform/headless/headless_platform.h"
#include "platform/store_url_scheme.h"

namespace twinpath {
namespace {

TEST(AdManagerTest, RateLinkIsTheStorePageOfTheApplication) {
  HeadlessPlatform hp;
  // An id other than the usual one shows that the link is built from what the platform answers,
  // not from a fixed text.
  hp.os().applicationId = "org.example.tiles";
  EXPECT_EQ(AdManager::GetRateLink(), "market://details?id=org.example.tiles");
}

TEST(AdManagerTest, RateOpensTheLinkAndMarksRatedEveryTime) {
  HeadlessPlatform hp;
  // Starting from 7 shows that Rate writes 1, instead of adding to the value or leaving one that
  // is already set.
  hp.prefs().SetInt("Rated", 7);
  AdManager::Rate();
  AdManager::Rate();
  ASSERT_EQ(hp.os().openedUrls.size(), 2u);
  EXPECT_EQ(hp.os().openedUrls[1], "market://details?id=com.twinpath.game");
  EXPECT_EQ(hp.prefs().GetInt("Rated"), 1);
}

TEST(AdManagerTest, WithoutAnInstanceEveryAdOperationIsHarmless) {
  HeadlessPlatform hp;
  // The calls below are static and would reach an instance if one were around, so its absence is
  // made sure of first.
  ASSERT_FALSE(AdManager::HasInstance());
  bool rewarded = false;
  AdManager::RequestBanner();
  AdManager::ShowBanner();
  AdManager::HideBanner();
  AdManager::RequestInterstitial();
  AdManager::ShowInterstitial();
  AdManager::RequestVideoReward();
  AdManager::ShowVideoReward([&](const std::string&, float) { rewarded = true; });
  // A second of frames gives anything these calls might have queued the time to show up as a
  // reward or an error.
  hp.RunFor(1.0f);
  EXPECT_FALSE(AdManager::IsVideoAvailable());
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(hp.log().errors().empty());
  EXPECT_TRUE(hp.os().openedUrls.empty());
}

TEST(AdManagerTest, RateOpensTheStorePageAsThePlatformCanOpenIt) {
  HeadlessPlatform hp;
  const StoreUrlScheme desktop("https://store.example/apps/details?id=");
  EXPECT_EQ(desktop.Openable("market://details?id=com.twinpath.game"),
            "https://store.example/apps/details?id=com.twinpath.game");
  EXPECT_EQ(desktop.Openable("https://elsewhere/"), "https://elsewhere/") << "only store links are turned";
  // Made without a prefix, the scheme leaves a store link as it is.
  const StoreUrlScheme phone;
  EXPECT_EQ(phone.Openable("market://details?id=com.twinpath.game"), "market://details?id=com.twinpath.game");
}

TEST(AdManagerStart, LogsInStartsTheAdapterAndAsksForTheBannerThenTheOthersFiveSecondsLater) {
  HeadlessPlatform hp;
  testing::MakeAdStack(hp.engine(), 3.0f);
  EXPECT_TRUE(AdManager::HasInstance());
  EXPECT_TRUE(hp.recordingAnalytics()->events.empty()) << "nothing before the first frame";
  hp.RunFrame();
  EXPECT_EQ(hp.recordingAnalytics()->events, (std::vector<RecordingAnalytics::Event>{{"login", "", 0}}));
  EXPECT_EQ(hp.recordingAds()->calls(),
            (std::vector<std::string>{std::string("CreateBanner ") + testing::kTestBannerUnit + " Bottom",
                                      "Banner.LoadAd"}));
  // The extra 0.1 s carries the run past the delayed requests; CallsSince(2) then skips the two
  // banner calls checked above.
  hp.RunFor(AdManager::kFirstRequestsDelay + 0.1f);
  EXPECT_EQ(hp.recordingAds()->CallsSince(2),
            (std::vector<std::string>{std::string("CreateInterstitial ") + testing::kTestInterstitialUnit,
                                      "Interstitial.LoadAd",
                                      std::string("RewardBasedVideo.LoadAd ") + testing::kTestVideoUnit}));
}

TEST(AdManagerStart, ASecondCopyDestroysItselfAndTheFirstGoesOn) {
  HeadlessPlatform hp;
  AdManager& first = testing::MakeAdStack(hp.engine(), 3.0f);
  hp.RunFrame();
  ASSERT_TRUE(first.gameObject().persistent());
  // The copy gets a name of its own so that FindObject can tell it from the first.
  testing::MakeAdStack(hp.engine(), 3.0f, "AdManager (copy)");
  EXPECT_EQ(hp.engine().FindObject("AdManager (copy)"), nullptr) << "destroyed at once";
  // Three more frames would let a surviving copy start; the counts below, still at one, show that
  // it did not.
  hp.RunFrames(3);
  EXPECT_EQ(hp.recordingAnalytics()->events.size(), 1u) << "one login";
  EXPECT_EQ(hp.recordingAds()->Count("Banner.LoadAd"), 1);
  EXPECT_EQ(hp.engine().FindAll<AdManager>(), std::vector<AdManager*>{&first});
}

TEST(AdManagerStart, TheInstanceOutlivesASceneLoad) {
  HeadlessPlatform hp;
  hp.engine().RegisterScene("empty", [](Engine&) {});
  AdManager& manager = testing::MakeAdStack(hp.engine(), 3.0f);
  hp.RunFrame();
  hp.engine().LoadScene("empty");
  // Comparing addresses proves that the same object survived the load, not that a new one took its
  // place.
  EXPECT_EQ(hp.engine().Find<AdManager>(), &manager);
  EXPECT_TRUE(AdManager::HasInstance());
}

// --- pacing ---

struct PacingStep {
  double afterSeconds;  // steady time since the previous step
  bool attempt;         // whether this call gets through to the adapter
};

struct PacingCase {
  std::string name;
  float delayMinutes;
  LocalDateTime wallClock;  // where the first attempt happens on the wall clock
  std::vector<PacingStep> steps;
};

// Attempts are paced by the minutes on the steady clock since the last one that got through; which
// minute of the hour the wall clock shows plays no part.
TEST(AdManagerPacing, AttemptsFollowTheMinutesElapsed) {
  // In the last case the first call passes at 0 s, the next is refused at 100 s, and the third
  // passes at 180 s, the full three minutes after the first. Had the refusal restarted the wait,
  // only 80 s would have counted and the third would fail.
  const std::vector<PacingCase> cases = {
      // By the minute of the hour, 10:58 and 11:01 would count as 57 minutes.
      {"three minutes across the hour are three", 10.0f, {2026, 1, 1, 10, 58, 0},
       {{0, true}, {180, false}, {420, true}}},
      // By the minute of the hour, 10:05 and 11:06 would count as 1 minute.
      {"an hour and a minute is enough", 3.0f, {2026, 1, 1, 10, 5, 0}, {{0, true}, {3660, true}}},
      {"minute 18 to 20 with a delay of 2", 2.0f, {2026, 1, 1, 10, 18, 0}, {{0, true}, {120, true}, {1, false}}},
      {"just short of the delay", 2.0f, {2026, 1, 1, 10, 18, 0}, {{0, true}, {119, false}, {1, true}}},
      {"a delay of 0 lets every call through", 0.0f, {2026, 1, 1, 10, 0, 0}, {{0, true}, {0, true}, {0.1, true}}},
      {"a refused call does not restart the wait", 3.0f, {2026, 1, 1, 23, 59, 0},
       {{0, true}, {100, false}, {80, true}}},
  };
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPlatform hp;
    hp.clock().Set(c.wallClock);
    testing::LoadedAds ads(hp, c.delayMinutes);
    // The start counts as an attempt: wait out the delay before the first step.
    hp.clock().Advance(c.delayMinutes * 60.0);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      hp.clock().Advance(c.steps[i].afterSeconds);
      // Taking off the count from before the call judges a step by its own attempt, whatever the
      // earlier ones showed.
      const int before = ads.service.Count("Interstitial.Show");
      AdManager::ShowInterstitial();
      EXPECT_EQ(ads.service.Count("Interstitial.Show") - before, c.steps[i].attempt ? 1 : 0);
    }
  }
}

TEST(AdManagerPacing, TheWallClockGoingBackOrForwardChangesNothing) {
  HeadlessPlatform hp;
  testing::LoadedAds ads(hp, 3.0f);
  // 200 s exceed the delay of 180 s, so the first attempt passes. Only 10 s of steady time follow,
  // so both later attempts are refused, whatever date the wall clock shows.
  hp.clock().Advance(200.0);
  AdManager::ShowInterstitial();
  ASSERT_EQ(ads.service.Count("Interstitial.Show"), 1);
  hp.clock().Set({2026, 1, 1, 9, 0, 0});  // an hour back
  hp.clock().Advance(10.0);
  AdManager::ShowInterstitial();
  hp.clock().Set({2026, 1, 2, 9, 0, 0});  // a day on
  AdManager::ShowInterstitial();
  EXPECT_EQ(ads.service.Count("Interstitial.Show"), 1);
}

TEST(AdManagerPacing, AnAttemptWithNothingLoadedStillRestartsTheWait) {
  HeadlessPlatform hp;
  testing::MakeAdStack(hp.engine(), 2.0f);
  hp.RunFrame();
  AdManager::RequestInterstitial();
  hp.clock().Advance(120.0);
  AdManager::ShowInterstitial();  // nothing loaded: nothing shown, but the wait starts again
  hp.recordingAds()->interstitial()->OnAdLoaded.Raise();
  hp.clock().Advance(119.0);
  AdManager::ShowInterstitial();
  // The ad is loaded by now, so only the pacing holds it back: 119 s have passed since the empty
  // attempt, and 120 are needed.
  EXPECT_EQ(hp.recordingAds()->Count("Interstitial.Show"), 0);
  hp.clock().Advance(1.0);
  AdManager::ShowInterstitial();
  EXPECT_EQ(hp.recordingAds()->Count("Interstitial.Show"), 1);
}

TEST(AdManagerPacing, ADelayThatIsNotANumberLetsNothingThrough) {
  HeadlessPlatform hp;
  // An ordered comparison with NaN is false whatever the other side is, so even an hour before
  // each attempt must not let one through.
  testing::LoadedAds ads(hp, std::numeric_limits<float>::quiet_NaN());
  for (int i = 0; i < 3; ++i) {
    hp.clock().Advance(3600.0);
    AdManager::ShowInterstitial();
  }
  EXPECT_EQ(ads.service.Count("Interstitial.Show"), 0);
}

// --- focus ---

TEST(AdManagerFocus, RegainingFocusMakesThePacedAttemptAndLosingItNothing) {
  HeadlessPlatform hp;
  testing::LoadedAds ads(hp, 2.0f);
  // Exactly the two minutes of the delay, so pacing would already let an attempt through when
  // focus is lost; the count of 0 is due to the event itself. The second regain comes with no time
  // in between and is refused.
  hp.clock().Advance(120.0);
  hp.engine().NotifyFocus(false);
  EXPECT_EQ(ads.service.Count("Interstitial.Show"), 0);
  hp.engine().NotifyFocus(true);
  EXPECT_EQ(ads.service.Count("Interstitial.Show"), 1);
  hp.engine().NotifyFocus(true);
  EXPECT_EQ(ads.service.Count("Interstitial.Show"), 1) << "paced like any other attempt";
}

TEST(AdManagerFocus, FocusBeforeTheAdapterExistsShowsNothing) {
  HeadlessPlatform hp;
  // A delay of 0 rules out pacing as the reason why nothing is shown.
  testing::MakeAdStack(hp.engine(), 0.0f);
  hp.engine().NotifyFocus(true);  // before the first frame: no start yet, no adapter
  EXPECT_TRUE(hp.recordingAds()->calls().empty());
  EXPECT_TRUE(hp.log().errors().empty());
  hp.RunFrame();
  EXPECT_EQ(hp.recordingAds()->Count("Banner.LoadAd"), 1) << "the start goes on as usual";
}

// --- rewarded video through the facade ---

TEST(AdManagerVideo, AvailableExactlyWhileAVideoIsLoadedAndNotClosed) {
  HeadlessPlatform hp;
  testing::MakeAdStack(hp.engine(), 3.0f);
  EXPECT_FALSE(AdManager::IsVideoAvailable()) << "no adapter yet";
  hp.RunFor(AdManager::kFirstRequestsDelay + 0.1f);
  EXPECT_FALSE(AdManager::IsVideoAvailable()) << "asked for, not loaded";
  // The adapter's events are raised by hand from here on: loading turns availability on, opening
  // leaves it as it is, and closing turns it off.
  RecordingAdService::Video& video = hp.recordingAds()->video();
  video.OnAdLoaded.Raise();
  EXPECT_TRUE(AdManager::IsVideoAvailable());
  AdManager::ShowVideoReward([](const std::string&, float) {});
  video.OnAdOpened.Raise();
  EXPECT_TRUE(AdManager::IsVideoAvailable()) << "on screen, not closed";
  video.OnAdClosed.Raise();
  EXPECT_FALSE(AdManager::IsVideoAvailable());
}

TEST(AdManagerVideo, TwoCallbacksBeforeOneRewardAreBothToldInOrder) {
  HeadlessPlatform hp;
  testing::LoadedAds ads(hp);
  std::vector<std::string> told;
  AdManager::ShowVideoReward([&](const std::string& type, float amount) {
    told.push_back("first " + type + " " + std::to_string(amount));
  });
  // Closing without a reward keeps the first callback waiting, so the single reward below reaches
  // both, in the order of the calls and with the same type and amount.
  ads.service.video().OnAdClosed.Raise();  // closed without a reward
  AdManager::ShowVideoReward([&](const std::string& type, float amount) {
    told.push_back("second " + type + " " + std::to_string(amount));
  });
  ads.service.video().OnAdRewarded.Raise(AdReward{"shuffle", 3.0});
  // std::to_string writes a float with six decimals, hence 3.000000.
  EXPECT_EQ(told, (std::vector<std::string>{"first shuffle 3.000000", "second shuffle 3.000000"}));
}

// --- analytics ---

TEST(AdManagerAnalytics, ScreensAndEventsReachTheAnalyticsService) {
  HeadlessPlatform hp;
  // No ad stack is made in this test: logging works without an instance. A screen is recorded as
  // an event with an empty second field and a 0.
  AdManager::LogScreen("main_menu");
  AdManager::LogEvent("level", "cleared", 7);
  // The largest 64-bit value would come back changed if it went through a 32-bit integer or a
  // double on its way.
  AdManager::LogEvent("score", "total", std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(hp.recordingAnalytics()->events,
            (std::vector<RecordingAnalytics::Event>{{"main_menu", "", 0},
                                                    {"level", "cleared", 7},
                                                    {"score", "total", std::numeric_limits<std::int64_t>::max()}}));
}

}  // namespace
}  // namespace twinpath
