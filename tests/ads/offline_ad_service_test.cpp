/*
 * Drives the offline ad service on a headless platform, from a load through its event to a tap on
 * the ad's objects. Ads are created and loaded, frames are run so that the loads report, and the
 * result is read from the raised events and from engine objects found by their "HouseAd/" names.
 * Fixture tests share one standard configuration, while the table-driven ones build a new service
 * for each case so that nothing carries over. Later tests put the ad manager and its adapter on
 * top, check how settings and ids are judged, and let an ad on screen outlive its service.
 */
#include "platform/ads/offline_ad_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads/loaded_ads.h"
#include "platform/ads/ad_config_check.h"
#include "platform/ads/house_ad_views.h"
#include "platform/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

using testing::kTestBannerUnit;
using testing::kTestDevice;
using testing::kTestInterstitialUnit;
using testing::kTestVideoUnit;

// Carries two test devices, both of a form that the id check at the end of these tests accepts, so
// a load that fails with it fails for another reason.
AdRequest GoodRequest() { return AdRequestBuilder().AddTestDevice("SIMULATOR").AddTestDevice(kTestDevice).Build(); }

// The tests below rely on these values: two tips so that a turn to the next one can be seen, a
// reward of 3 and a countdown of 5 seconds.
OfflineAdConfig Config() {
  OfflineAdConfig config;
  config.tips = {{"Level 8", "Tiles slide towards the middle"}, {"Timer mode", "Seconds left count twice"}};
  config.rewardAmount = 3.0;
  config.videoSeconds = 5.0;
  return config;
}

// The offline service on a headless platform, the service driven directly as the adapter would.
class OfflineAds : public ::testing::Test {
 public:
  // The platform takes ownership of the service, so the service lives exactly as long as `hp`
  // holds it.
  explicit OfflineAds(OfflineAdConfig config = Config())
      : hp(1, nullptr, std::make_unique<OfflineAdService>(std::move(config))) {}

  // The cast holds because the constructor puts no other kind of service into the platform.
  OfflineAdService& service() { return static_cast<OfflineAdService&>(hp.ads()); }
  GameObject* Obj(std::string_view name) { return hp.engine().FindObject(name); }
  // False both for an object that was never created and for one that is inactive, itself or
  // through a parent. A test that needs to tell these apart has to look the object up itself.
  bool Shown(std::string_view name) {
    GameObject* object = Obj(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // The marker keeps a missing object or label apart from a label whose text is empty.
  std::string Text(std::string_view name) {
    GameObject* object = Obj(name);
    const Label* label = object != nullptr ? object->GetComponent<Label>() : nullptr;
    return label != nullptr ? label->text : "<none>";
  }

  // Counts of the events an ad object raised.
  struct Told {
    int loaded = 0, failed = 0, opened = 0, started = 0, closed = 0;
    std::vector<AdReward> rewards;
    std::vector<std::string> reasons;
  };
  // Works for any ad type with these two events. The handlers keep a reference to `told`, so it
  // has to live for as long as the ad can raise them.
  template <class Ad>
  void Listen(Ad& ad, Told& told) {
    ad.OnAdLoaded.Add([&told] { ++told.loaded; });
    ad.OnAdFailedToLoad.Add([&told](const std::string& reason) {
      ++told.failed;
      told.reasons.push_back(reason);
    });
  }

  HeadlessPlatform hp;
};

TEST_F(OfflineAds, ALoadReportsOnTheNextFrameNeverInsideTheCall) {
  auto banner = service().CreateBanner(kTestBannerUnit, AdSize::Banner, AdPosition::Bottom);
  Told told;
  // If the event were raised inside this call, nobody would be listening yet. The count would then
  // still be 0 after the frame, and the second check would fail.
  banner->LoadAd(GoodRequest());
  Listen(*banner, told);  // attached after the load started, as the adapter does
  EXPECT_EQ(told.loaded, 0);
  hp.RunFrame();
  EXPECT_EQ(told.loaded, 1);
  EXPECT_TRUE(Shown("HouseAd/Banner")) << "a loaded banner is visible until hidden";
}

TEST_F(OfflineAds, ALoadWaitsOutTheConfiguredLatency) {
  OfflineAdConfig config = Config();
  config.latencySeconds = 1.5;
  // Replaces the configuration of a service already in use, and the load made after it has to
  // follow the new latency.
  service().Configure(config);
  auto interstitial = service().CreateInterstitial(kTestInterstitialUnit);
  Told told;
  interstitial->LoadAd(GoodRequest());
  Listen(*interstitial, told);
  // The two runs bracket the latency of 1.5 s: nothing at 1.4 s, and the event by 1.6 s.
  hp.RunFor(1.4f);
  EXPECT_EQ(told.loaded, 0);
  hp.RunFor(0.2f);
  EXPECT_EQ(told.loaded, 1);
}

// One row of the failure table. `configure` changes the standard configuration before the service
// is built, the length of `loads` also sets how many loads are made, and `errorLines` is the total
// for the whole row, not for each load.
struct FailureCase {
  std::string name;
  std::function<void(OfflineAdConfig&)> configure;
  std::string bannerUnit;
  std::string device;
  std::vector<bool> loads;  // success of successive loads
  int errorLines;
};

TEST(OfflineAdsFailures, LoadsFailAsConfiguredOrForABadValue) {
  auto none = [](OfflineAdConfig&) {};
  const std::vector<FailureCase> cases = {
      {"every load fills", none, kTestBannerUnit, kTestDevice, {true, true, true}, 0},
      {"ads off fail quietly",
       [](OfflineAdConfig& c) { c.enabled = false; },
       kTestBannerUnit,
       kTestDevice,
       {false, false},
       0},
      {"two forced failures",
       [](OfflineAdConfig& c) { c.failBannerLoads = 2; },
       kTestBannerUnit,
       kTestDevice,
       {false, false, true},
       0},
      {"forced failures of another kind",
       [](OfflineAdConfig& c) { c.failVideoLoads = 2; },
       kTestBannerUnit,
       kTestDevice,
       {true},
       0},
      {"no fill at all", [](OfflineAdConfig& c) { c.fillRate = 0.0; }, kTestBannerUnit, kTestDevice, {false, false}, 0},
      {"a malformed ad unit, logged once", none, "banner-1", kTestDevice, {false, false}, 1},
      {"an empty ad unit", none, "", kTestDevice, {false}, 1},
      {"a test device in capitals", none, kTestBannerUnit, "0123456789ABCDEF0123456789ABCDEF", {false, false}, 1},
      {"a short test device", none, kTestBannerUnit, "0123", {false}, 1},
  };
  // Each row gets its own service and platform, since forced failures are used up by loads and a
  // bad value is logged once per service.
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineAdConfig config = Config();
    c.configure(config);
    auto owned = std::make_unique<OfflineAdService>(config);
    // Taken before ownership moves to the platform below; the object itself stays where it is, so
    // the reference remains good.
    OfflineAdService& service = *owned;
    HeadlessPlatform hp(1, nullptr, std::move(owned));
    const AdRequest request = AdRequestBuilder().AddTestDevice("SIMULATOR").AddTestDevice(c.device).Build();
    std::vector<bool> results;
    for (std::size_t i = 0; i < c.loads.size(); ++i) {
      // A new banner for each load shows that the remaining forced failures belong to the service.
      // With two of them, three separate banners give fail, fail, fill.
      auto banner = service.CreateBanner(c.bannerUnit, AdSize::Banner, AdPosition::Top);
      banner->OnAdLoaded.Add([&] { results.push_back(true); });
      banner->OnAdFailedToLoad.Add([&](const std::string&) { results.push_back(false); });
      banner->LoadAd(request);
      hp.RunFrame();
    }
    // Each event adds one entry, so a load that reported twice or not at all would fail here as
    // well as one with the wrong result.
    EXPECT_EQ(results, c.loads);
    EXPECT_EQ(static_cast<int>(hp.log().errors().size()), c.errorLines);
  }
}

// The draws are random, so only a wide band is checked: of 200 loads about 100 should fill, and
// anything from 51 to 149 passes. A rate treated as all or nothing gives 0 or 200 and fails.
TEST(OfflineAdsFailures, AHalfFillRateFillsSomeLoadsAndFailsOthers) {
  OfflineAdConfig config = Config();
  config.fillRate = 0.5;
  HeadlessPlatform hp(1, nullptr, std::make_unique<OfflineAdService>(config));
  int filled = 0;
  constexpr int kLoads = 200;
  for (int i = 0; i < kLoads; ++i) {
    auto interstitial = hp.ads().CreateInterstitial(kTestInterstitialUnit);
    interstitial->OnAdLoaded.Add([&] { ++filled; });
    interstitial->LoadAd(GoodRequest());
    // The frame has to run while the ad still exists, because the ad goes at the end of each turn
    // of the loop.
    hp.RunFrame();
  }
  EXPECT_GT(filled, kLoads / 4);
  EXPECT_LT(filled, kLoads * 3 / 4);
}

struct PlacementCase {
  AdPosition position;
  Vec2 centre;
};

// Centres are measured from the middle of the canvas with y upwards. The top edge is at 720 / 2 =
// 360, less half the strip's height of 100, which gives 310; sideways it is 640 - 320 = 320.
TEST(OfflineAdsBanner, TheStripSitsAtItsEdge) {
  const Vec2 canvas{1280.0f, 720.0f};
  const Vec2 size{640.0f, 100.0f};
  const std::vector<PlacementCase> cases = {
      {AdPosition::Top, {0.0f, 310.0f}},        {AdPosition::Bottom, {0.0f, -310.0f}},
      {AdPosition::TopLeft, {-320.0f, 310.0f}}, {AdPosition::BottomRight, {320.0f, -310.0f}},
      {AdPosition::Center, {0.0f, 0.0f}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    EXPECT_EQ(BannerCentre(c.position, size, canvas), c.centre);
  }
}

// Follows one strip object through hiding, showing and dropping. The pointer taken after the load
// is compared again later, so showing must bring back the same object.
TEST_F(OfflineAds, TheBannerHidesShowsAndComesToTheFront) {
  hp.engine().CreateObject("Canvas");
  auto banner = service().CreateBanner(kTestBannerUnit, AdSize::Banner, AdPosition::Bottom);
  banner->LoadAd(GoodRequest());
  hp.RunFrame();
  GameObject* strip = Obj("HouseAd/Banner");
  ASSERT_NE(strip, nullptr);
  // The bottom placement of a strip 100 high on a canvas 720 high: -360 + 50 = -310.
  EXPECT_EQ(strip->anchoredPosition, (Vec2{0.0f, -310.0f}));
  EXPECT_EQ(Text("HouseAd/BannerText"), "Level 8\nTiles slide towards the middle");
  banner->Hide();
  EXPECT_FALSE(Shown("HouseAd/Banner"));
  // Created while the banner is hidden, so it becomes the last root. Showing the banner must then
  // move the strip behind it in the list, where it is drawn on top.
  hp.engine().CreateObject("A later scene object");
  banner->Show();
  EXPECT_TRUE(Shown("HouseAd/Banner"));
  EXPECT_EQ(hp.engine().roots().back(), strip) << "drawn over the scene";
  EXPECT_TRUE(strip->persistent());
  banner.reset();
  EXPECT_FALSE(Shown("HouseAd/Banner")) << "a dropped banner leaves the screen";
}

// A level's end shows the interstitial first and the banner with the popup after it: the full-window
// ad stays on top.
TEST_F(OfflineAds, AnInterstitialOnScreenStaysOverABannerShownAfterIt) {
  auto banner = service().CreateBanner(kTestBannerUnit, AdSize::Banner, AdPosition::Bottom);
  auto interstitial = service().CreateInterstitial(kTestInterstitialUnit);
  banner->LoadAd(GoodRequest());
  interstitial->LoadAd(GoodRequest());
  hp.RunFrame();
  // A loaded banner shows itself, so it is hidden first. Showing it again after the interstitial
  // is the order that could bring it to the front.
  banner->Hide();
  interstitial->Show();
  banner->Show();
  EXPECT_TRUE(Shown("HouseAd/Banner"));
  EXPECT_EQ(hp.engine().roots().back(), Obj("HouseAd/Interstitial"));
  // The point is the centre of the bottom strip and lies within both ads, so the name found tells
  // which of them is on top.
  EXPECT_EQ(hp.engine().HitTest({0.0f, -310.0f})->name(), "HouseAd/Interstitial") << "the banner takes no tap";
}

TEST_F(OfflineAds, ATapOnTheBannerOpensItAndTurnsToTheNextTip) {
  auto banner = service().CreateBanner(kTestBannerUnit, AdSize::Banner, AdPosition::Top);
  int opened = 0;
  banner->OnAdOpening.Add([&] { ++opened; });
  banner->LoadAd(GoodRequest());
  hp.RunFrame();
  // The first tip is on the strip after the load, so this one tap must both raise the event and
  // move on to the second.
  EXPECT_TRUE(hp.ClickObject(*Obj("HouseAd/Banner")));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Text("HouseAd/BannerText"), "Timer mode\nSeconds left count twice");
}

TEST_F(OfflineAds, AnInterstitialCoversTheWindowUntilItsCloseButton) {
  auto interstitial = service().CreateInterstitial(kTestInterstitialUnit);
  std::vector<std::string> told;
  interstitial->OnAdOpening.Add([&] { told.push_back("opening"); });
  interstitial->OnAdClosed.Add([&] { told.push_back("closed"); });
  // Shown before any load, this must also raise nothing: the exact list compared further down
  // would otherwise hold a second "opening".
  interstitial->Show();
  EXPECT_FALSE(Shown("HouseAd/Interstitial")) << "not loaded yet";
  interstitial->LoadAd(GoodRequest());
  hp.RunFrame();
  interstitial->Show();
  EXPECT_TRUE(Shown("HouseAd/Interstitial"));
  EXPECT_EQ(Text("HouseAd/InterstitialHeading"), "Level 8");
  // A point near the lower left corner of a 1280 by 720 canvas, far from its middle, so that the
  // ad is seen to catch taps out to the edges.
  EXPECT_EQ(hp.engine().HitTest({-600.0f, -340.0f})->name(), "HouseAd/Interstitial") << "takes every tap";
  EXPECT_TRUE(hp.ClickObject(*Obj("HouseAd/InterstitialClose")));
  EXPECT_FALSE(Shown("HouseAd/Interstitial"));
  EXPECT_EQ(told, (std::vector<std::string>{"opening", "closed"}));
  // One load is good for one showing, so without another load this call must leave the window
  // alone.
  interstitial->Show();
  EXPECT_FALSE(Shown("HouseAd/Interstitial")) << "an interstitial shows once";
}

// Full-window ads hide the scene whole: the game's popups beneath must not show round the card.
struct FullWindowCase {
  // `root` names the object that has to cover the canvas, `card` the one centred on it, and `name`
  // only labels a failure.
  const char* name;
  const char* root;
  const char* card;
};

// Both ads are put up together and checked in one loop. That works because being shown means being
// active in the hierarchy, not being uncovered by the other.
TEST_F(OfflineAds, FullWindowAdsHideTheWholeCanvasBehindACentredCard) {
  auto interstitial = service().CreateInterstitial(kTestInterstitialUnit);
  interstitial->LoadAd(GoodRequest());
  RewardBasedVideoAd& video = service().RewardBasedVideo();
  video.LoadAd(GoodRequest(), kTestVideoUnit);
  hp.RunFrame();
  interstitial->Show();
  video.Show();
  const std::vector<FullWindowCase> cases = {
      {"interstitial", "HouseAd/Interstitial", "HouseAd/Interstitial/Card"},
      {"video", "HouseAd/Video", "HouseAd/Video/Card"},
  };
  for (const FullWindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Shown(c.root));
    // A centre at the origin together with a size no smaller than the canvas means that all four
    // edges are covered; neither check is enough alone.
    EXPECT_EQ(hp.engine().WorldCenter(*Obj(c.root)), (Vec2{0.0f, 0.0f}));
    const Vec2 backdrop = hp.engine().WorldSize(*Obj(c.root));
    EXPECT_GE(backdrop.x, hp.engine().canvasSize().x);
    EXPECT_GE(backdrop.y, hp.engine().canvasSize().y);
    const Image* image = Obj(c.root)->GetComponent<Image>();
    // Stops the test here if the image is missing, since the next line dereferences it.
    ASSERT_NE(image, nullptr);
    EXPECT_GE(image->color.a, 0.9f) << "a light dim lets the popup beneath show through";
    EXPECT_EQ(hp.engine().WorldCenter(*Obj(c.card)), (Vec2{0.0f, 0.0f}));
  }
}

TEST_F(OfflineAds, TheRewardedVideoRewardsAtTheEndOfItsCountdown) {
  RewardBasedVideoAd& video = service().RewardBasedVideo();
  // Listeners are attached to this object only, so a second object from the service would raise
  // its events unheard.
  EXPECT_EQ(&video, &service().RewardBasedVideo()) << "one shared object";
  std::vector<std::string> told;
  video.OnAdOpened.Add([&] { told.push_back("opened"); });
  video.OnAdStarted.Add([&] { told.push_back("started"); });
  video.OnAdRewarded.Add(
      [&](const AdReward& r) { told.push_back("rewarded " + r.type + " " + std::to_string(r.amount)); });
  video.OnAdClosed.Add([&] { told.push_back("closed"); });
  video.LoadAd(GoodRequest(), kTestVideoUnit);
  hp.RunFrame();
  // In the test language, so that the countdown is seen to come from the catalog.
  const Words pseudo = Words::Pseudo();
  hp.UseWords(pseudo);
  video.Show();
  EXPECT_TRUE(Shown("HouseAd/Video"));
  // The expected text is made by the same lookup: 13 letters add 5 tildes, giving "[Ýóúŕ ŕéŵáŕđ íñ
  // 5 š~~~~~]". A countdown written in plain English would not match.
  EXPECT_EQ(Text("HouseAd/VideoCountdown"), pseudo.Say("Your reward in {n} s", {{"n", 5}}));
  // Half of the five seconds is left, and the countdown shows 3, so it rounds up and does not
  // reach 0 before the time is over.
  hp.RunFor(2.5f);
  EXPECT_EQ(Text("HouseAd/VideoCountdown"), pseudo.Say("Your reward in {n} s", {{"n", 3}}));
  EXPECT_EQ(told, (std::vector<std::string>{"opened", "started"}));
  // Brings the total to 5.1 s, just past the end of the countdown.
  hp.RunFor(2.6f);
  // std::to_string writes six decimals, hence 3.000000 for the configured reward of 3.
  EXPECT_EQ(told.back(), "rewarded shuffle 3.000000");
  EXPECT_TRUE(Shown("HouseAd/Video")) << "the player closes it";
  EXPECT_TRUE(hp.ClickObject(*Obj("HouseAd/VideoClose")));
  EXPECT_FALSE(Shown("HouseAd/Video"));
  EXPECT_EQ(told.back(), "closed");
  video.Show();
  EXPECT_FALSE(Shown("HouseAd/Video")) << "watched: a new load is needed";
}

TEST_F(OfflineAds, ClosingTheVideoBeforeTheEndGivesNoReward) {
  RewardBasedVideoAd& video = service().RewardBasedVideo();
  int rewards = 0, closes = 0;
  video.OnAdRewarded.Add([&](const AdReward&) { ++rewards; });
  video.OnAdClosed.Add([&] { ++closes; });
  video.LoadAd(GoodRequest(), kTestVideoUnit);
  hp.RunFrame();
  video.Show();
  // One second short of the end, so the reward is not yet due when the video is closed.
  hp.RunFor(4.0f);
  EXPECT_TRUE(hp.ClickObject(*Obj("HouseAd/VideoClose")));
  // Runs well past the time the countdown would have ended, to show that closing stops it and does
  // not merely hide it.
  hp.RunFor(10.0f);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
}

// The whole stack: the adapter over the house ads, as the game runs them.
TEST(OfflineAdsWithTheAdapter, ARewardedVideoWatchedToTheEndRaisesTheCallbackOnce) {
  HeadlessPlatform hp(1, nullptr, std::make_unique<OfflineAdService>(Config()));
  testing::MakeAdStack(hp.engine(), 0.0f);
  // The manager makes its first requests after this delay, and the extra 0.2 s leaves frames for
  // the loads to report.
  hp.RunFor(AdManager::kFirstRequestsDelay + 0.2f);
  ASSERT_TRUE(AdManager::IsVideoAvailable());
  std::vector<float> amounts;
  AdManager::ShowVideoReward([&](const std::string&, float amount) { amounts.push_back(amount); });
  hp.RunFor(5.1f);
  // Comparing the whole list checks the amount and also that the callback came exactly once.
  EXPECT_EQ(amounts, std::vector<float>{3.0f});
  ASSERT_TRUE(hp.ClickObject(*hp.engine().FindObject("HouseAd/VideoClose")));
  EXPECT_FALSE(AdManager::IsVideoAvailable());
  // The reward came at about 5 s into a run of 5.1 s, so this ends roughly 9.6 s after it, still
  // short of the 10 s. The 0.6 s that follow pass it.
  hp.RunFor(9.5f);
  EXPECT_FALSE(AdManager::IsVideoAvailable());
  hp.RunFor(0.6f);
  EXPECT_TRUE(AdManager::IsVideoAvailable()) << "asked for again 10 s after the reward";
  EXPECT_TRUE(hp.log().errors().empty());
}

TEST(OfflineAdsWithTheAdapter, AClosedInterstitialIsFollowedByANewOne) {
  HeadlessPlatform hp(1, nullptr, std::make_unique<OfflineAdService>(Config()));
  testing::MakeAdStack(hp.engine(), 0.0f);
  hp.RunFor(AdManager::kFirstRequestsDelay + 0.2f);
  // The first round uses the interstitial loaded at the start. The second and third can only
  // succeed if closing the one before led to a new load.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    AdManager::ShowInterstitial();
    GameObject* card = hp.engine().FindObject("HouseAd/Interstitial");
    ASSERT_NE(card, nullptr);
    // The card of an earlier round can still be found by name, so finding it proves nothing; being
    // active shows that this round's call put it up.
    ASSERT_TRUE(card->activeSelf());
    ASSERT_TRUE(hp.ClickObject(*hp.engine().FindObject("HouseAd/InterstitialClose")));
    EXPECT_FALSE(card->activeSelf());
    hp.RunFrame();  // the next one loads
  }
}

// `spoil` makes one field of a default configuration unusable, and `repaired` tells whether the
// checked copy holds the replacement expected for it.
struct ConfigCase {
  std::string name;
  std::function<void(OfflineAdConfig&)> spoil;
  std::function<bool(const OfflineAdConfig&)> repaired;
};

TEST(OfflineAdConfigCheck, UnusableNumbersAreReplacedWithOneLineEach) {
  // NaN compares false with everything, so a plain test for below 0 or above 1 lets it through; it
  // needs rows of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<ConfigCase> cases = {
      {"fill rate above 1", [](OfflineAdConfig& c) { c.fillRate = 1.5; },
       [](const OfflineAdConfig& c) { return c.fillRate == 1.0; }},
      {"negative fill rate", [](OfflineAdConfig& c) { c.fillRate = -0.5; },
       [](const OfflineAdConfig& c) { return c.fillRate == 0.0; }},
      {"fill rate not a number", [nan](OfflineAdConfig& c) { c.fillRate = nan; },
       [](const OfflineAdConfig& c) { return c.fillRate == 1.0; }},
      {"negative latency", [](OfflineAdConfig& c) { c.latencySeconds = -1.0; },
       [](const OfflineAdConfig& c) { return c.latencySeconds == 0.0; }},
      {"endless latency", [inf](OfflineAdConfig& c) { c.latencySeconds = inf; },
       [](const OfflineAdConfig& c) { return c.latencySeconds == 0.0; }},
      {"no countdown", [](OfflineAdConfig& c) { c.videoSeconds = 0.0; },
       [](const OfflineAdConfig& c) { return c.videoSeconds == 5.0; }},
      {"reward not a number", [nan](OfflineAdConfig& c) { c.rewardAmount = nan; },
       [](const OfflineAdConfig& c) { return c.rewardAmount == 1.0; }},
      {"negative reward", [](OfflineAdConfig& c) { c.rewardAmount = -2.0; },
       [](const OfflineAdConfig& c) { return c.rewardAmount == 1.0; }},
      {"reward beyond an integer", [](OfflineAdConfig& c) { c.rewardAmount = 1e12; },
       [](const OfflineAdConfig& c) { return c.rewardAmount == 1.0; }},
      {"negative forced failures", [](OfflineAdConfig& c) { c.failInterstitialLoads = -3; },
       [](const OfflineAdConfig& c) { return c.failInterstitialLoads == 0; }},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryLog log;
    // Starts from the defaults, which must themselves pass the check, or the exact count of one
    // error line would not hold.
    OfflineAdConfig config;
    c.spoil(config);
    EXPECT_TRUE(c.repaired(CheckedAdConfig(config, log)));
    EXPECT_EQ(log.errors().size(), 1u);
  }
  // The other direction: usable values come through unchanged and without a line, fractions
  // included, so 2.5 is not rounded to a whole reward.
  MemoryLog log;
  OfflineAdConfig good = Config();
  good.fillRate = 0.25;
  good.rewardAmount = 2.5;
  const OfflineAdConfig checked = CheckedAdConfig(good, log);
  EXPECT_TRUE(log.errors().empty());
  EXPECT_EQ(checked.fillRate, 0.25);
  EXPECT_EQ(checked.rewardAmount, 2.5);
}

struct IdCase {
  std::string id;
  bool good;
};

TEST(AdConfigCheck, AdUnitsAndTestDevices) {
  // The problem text is empty for a good id. The bad ones each break one part: a letter among the
  // digits, nothing after the slash, no second part, a shortened prefix, nothing at all. Both "/"
  // and "~" are accepted as the divider.
  for (const IdCase& c : std::vector<IdCase>{{"ca-app-pub-3940256099942544/6300978111", true},
                                             {"ca-app-pub-3940256099942544~3347511713", true},
                                             {"ca-app-pub-39402x6099942544/6300978111", false},
                                             {"ca-app-pub-3940256099942544/", false},
                                             {"ca-app-pub-3940256099942544", false},
                                             {"pub-3940256099942544/6300978111", false},
                                             {"", false}}) {
    EXPECT_EQ(AdUnitIdProblem(c.id).empty(), c.good) << c.id;
  }
  // Besides the simulator's name, an id is 32 lowercase hex digits. The bad rows have 31 and 33
  // characters, a "g", capitals, and nothing.
  for (const IdCase& c : std::vector<IdCase>{{"SIMULATOR", true},
                                             {"0123456789abcdef0123456789abcdef", true},
                                             {"0123456789abcdef0123456789abcde", false},
                                             {"0123456789abcdef0123456789abcdef0", false},
                                             {"0123456789abcdeg0123456789abcdef", false},
                                             {"0123456789ABCDEF0123456789ABCDEF", false},
                                             {"", false}}) {
    EXPECT_EQ(TestDeviceIdProblem(c.id).empty(), c.good) << c.id;
  }
  // A position can be cast from any number, so the check has to report a value that names none.
  EXPECT_FALSE(AdPositionProblem(static_cast<AdPosition>(42)).empty());
  EXPECT_TRUE(AdPositionProblem(AdPosition::BottomLeft).empty());
}

}  // namespace
}  // namespace twinpath

namespace twinpath {
namespace {

using testing::kTestInterstitialUnit;

// The ad objects on screen belong to the engine: a tap on one after the service is gone does nothing.
TEST(OfflineAdsLifetime, ATapAfterTheServiceIsGoneDoesNothing) {
  // This platform is not given the service, so the test can destroy the service while the engine
  // and the ad's objects live on.
  HeadlessPlatform hp;
  auto service = std::make_unique<OfflineAdService>(Config());
  auto interstitial = service->CreateInterstitial(kTestInterstitialUnit);
  interstitial->LoadAd(GoodRequest());
  hp.RunFrame();
  interstitial->Show();
  GameObject* close = hp.engine().FindObject("HouseAd/InterstitialClose");
  ASSERT_NE(close, nullptr);
  // The order matters: the close button is still on screen and the interstitial still held when
  // the service goes.
  service.reset();
  // The tap still lands on the button, so its handler runs and has to cope without the service.
  EXPECT_TRUE(hp.ClickObject(*close));
  // The ad is dropped after its service, the reverse of the usual order, and one more frame lets
  // leftover work run. There is nothing to compare afterwards: getting through is the test.
  interstitial.reset();
  hp.RunFrame();
}

}  // namespace
}  // namespace twinpath
