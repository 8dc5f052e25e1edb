/*
 * Exercises the ad adapter and its static AdManager facade by raising a recording ad service's
 * events by hand and checking which service calls and listener calls follow. StartedAdapter builds
 * the stack and runs the frame in which the manager starts; AdapterTest goes on past the
 * first-request delay, so its tests begin with one interstitial and one video load on record. From
 * there a test raises an event such as OnAdLoaded, acts through the facade or the adapter, and
 * moves the clock with RunFor where a delay matters. The last test swaps in a service and a log of
 * its own to see where the calls and lines go.
 */
#include "ads/google_ads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ads/google_ads_manager.h"
#include "ads/loaded_ads.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

using testing::kTestDevice;
using testing::MakeAdStack;

// The adapter started as the game starts it (the facade's first frame), over the recording service;
// nothing has loaded yet. `AdapterTest` has also let the first interstitial and video requests (5 s
// after start) go out, so that the timelines below count only their own.
class StartedAdapter {
 public:
  // The frame has to run before adapter() is read: the manager's start takes place in it, and that
  // sets up the adapter and asks for the banner.
  StartedAdapter() {
    manager = &MakeAdStack(hp.engine(), 0.0f);
    adapter = manager->googleadsmanager.get();
    hp.RunFrame();
    ads = adapter->adapter();
  }

  RecordingAdService& service() { return *hp.recordingAds(); }
  RecordingAdService::Video& video() { return service().video(); }
  int VideoLoads() { return CountStarting("RewardBasedVideo.LoadAd"); }
  // Matches the beginning of a recorded call, because some calls carry arguments after their name,
  // as "CreateBanner", then the unit, then "Bottom" does.
  int CountStarting(const std::string& prefix) {
    int n = 0;
    for (const std::string& call : service().calls()) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }

  // Holds the engine whose objects the pointers below lead to. They are borrowed, so they are good
  // only while hp lives.
  HeadlessPlatform hp;
  AdManager* manager = nullptr;
  GoogleAdsManager* adapter = nullptr;
  GoogleAds* ads = nullptr;
};

class AdapterTest : public ::testing::Test, public StartedAdapter {
 public:
  // StartedAdapter is a base, so its first frame is over when this body runs. The extra 0.1 s
  // takes the clock past the delay instead of stopping on it; counts of interstitial and video
  // loads therefore start at 1 in the tests.
  AdapterTest() { hp.RunFor(AdManager::kFirstRequestsDelay + 0.1f); }
};

TEST_F(AdapterTest, EveryRequestNamesTheSimulatorAndTheConfiguredDeviceOnly) {
  AdManager::RequestInterstitial();
  AdManager::RequestVideoReward();
  // The whole vectors are compared, so the order counts and a third device would fail the test.
  const std::vector<std::string> expected{"SIMULATOR", kTestDevice};
  EXPECT_EQ(service().banner()->lastRequest.testDevices, expected);
  EXPECT_EQ(service().interstitial()->lastRequest.testDevices, expected);
  EXPECT_EQ(video().lastRequest.testDevices, expected);
  // Looking at the first recorded call also proves that nothing reached the service before the
  // banner was created. The position comes from MakeAdStack.
  EXPECT_EQ(service().calls().front(), std::string("CreateBanner ") + testing::kTestBannerUnit + " Bottom");
}

struct BannerCase {
  std::string name;
  std::vector<std::string> beforeLoad;  // "show" or "hide"
  // Exactly the calls made while OnAdLoaded is handled; an empty list means that the load caused
  // no call.
  std::vector<std::string> callsAtLoad;
};

// The banner is visible when it loads unless the game hid it last; a show before the load reaches the
// service only once it has loaded.
TEST(AdapterBanner, ShownOrHiddenBeforeItLoads) {
  // The last step decides. Hide then show ends visible, which needs no call because a banner
  // appears by itself on loading; show then hide ends hidden, so one Banner.Hide must follow the
  // load.
  const std::vector<BannerCase> cases = {
      {"nothing asked", {}, {}},
      {"shown", {"show"}, {}},
      {"hidden", {"hide"}, {"Banner.Hide"}},
      {"hidden then shown", {"hide", "show"}, {}},
      {"shown then hidden", {"show", "hide"}, {"Banner.Hide"}},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own stack, since both the last show or hide and the loaded state would
    // carry over to the next case.
    StartedAdapter rig;
    RecordingAdService& service = rig.service();
    for (const std::string& step : c.beforeLoad) {
      if (step == "show") AdManager::ShowBanner();
      if (step == "hide") AdManager::HideBanner();
    }
    EXPECT_FALSE(rig.ads->IsBannerLoaded());
    EXPECT_EQ(service.Count("Banner.Show"), 0) << "nothing to show before the load";
    // Marked after the early steps, so that the comparison below covers the load alone.
    const std::size_t mark = service.Mark();
    service.banner()->OnAdLoaded.Raise();
    EXPECT_TRUE(rig.ads->IsBannerLoaded());
    EXPECT_EQ(service.CallsSince(mark), c.callsAtLoad);
    AdManager::ShowBanner();
    EXPECT_EQ(service.CallsSince(mark).back(), "Banner.Show") << "a loaded banner shows at once";
  }
}

TEST_F(AdapterTest, AFailedBannerNeverShowsAndSaysSoOnce) {
  int told = 0;
  ads->OnAdFailedToLoad.Add({this, "test"}, [&] { ++told; });
  service().banner()->OnAdFailedToLoad.Raise("no fill");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(hp.log().CountDebug("Banner_OnAdFailedToLoa"), 1);
  EXPECT_FALSE(ads->IsBannerLoaded());
  AdManager::ShowBanner();
  AdManager::ShowBanner();
  EXPECT_EQ(service().Count("Banner.Show"), 0);
  // Two minutes is well beyond the 30 s after which a failed video is retried, so a similar retry
  // for banners would show up in the count.
  hp.RunFor(120.0f);
  EXPECT_EQ(CountStarting("CreateBanner"), 1) << "the banner is asked for only once";
}

TEST_F(AdapterTest, TheBannerOpeningIsNoted) {
  service().banner()->OnAdOpening.Raise();
  EXPECT_TRUE(ads->IsBannerOnShow());
}

TEST(AdapterStart, FirstInterstitialAndVideoAreAskedForFiveSecondsAfterStart) {
  // Uses the bare rig, because AdapterTest has already run past the moment measured here. The
  // checks at 4.9 s and 5.1 s close in on the five seconds from both sides.
  StartedAdapter rig;
  rig.hp.RunFor(4.9f);
  EXPECT_EQ(rig.CountStarting("CreateInterstitial"), 0);
  EXPECT_EQ(rig.VideoLoads(), 0);
  rig.hp.RunFor(0.2f);
  EXPECT_EQ(rig.CountStarting("CreateInterstitial"), 1);
  EXPECT_EQ(rig.service().Count("Interstitial.LoadAd"), 1);
  EXPECT_EQ(rig.VideoLoads(), 1);
}

TEST_F(AdapterTest, AnInterstitialThatIsNotLoadedIsNeitherShownNorAskedFor) {
  const std::size_t mark = service().Mark();
  // The fixture's interstitial has been requested, but its OnAdLoaded was not raised, so the
  // adapter must hold the show back and must not start another request either.
  adapter->ShowInterstitial();
  EXPECT_TRUE(service().CallsSince(mark).empty());
}

TEST_F(AdapterTest, AskingForAnInterstitialWhileOneIsLoadedKeepsIt) {
  // Kept to compare identity later: a replacement would leave a different object in the service
  // even if the counts looked right.
  RecordingAdService::Interstitial* loaded = service().interstitial();
  loaded->OnAdLoaded.Raise();
  AdManager::RequestInterstitial();
  AdManager::RequestInterstitial();
  EXPECT_EQ(CountStarting("CreateInterstitial"), 1);
  EXPECT_EQ(service().interstitial(), loaded);
  adapter->ShowInterstitial();
  EXPECT_EQ(service().Count("Interstitial.Show"), 1);
}

// A close asks for the next interstitial before its handler returns; the new one is what shows next.
TEST_F(AdapterTest, AClosedInterstitialIsReplacedAtOnce) {
  service().interstitial()->OnAdLoaded.Raise();
  adapter->ShowInterstitial();
  bool loadStartedBeforeTheCloseReturned = false;
  // The count of 2 expected inside is the fixture's load plus the one started by the close.
  // Checking it from a listener, not after Raise returns, is what proves the timing.
  ads->OnInterstitialClosed.Add({this, "check"}, [&] {
    // Listeners run in the order added: the adapter's own close handler has run by now.
    loadStartedBeforeTheCloseReturned = service().Count("Interstitial.LoadAd") == 2;
  });
  service().interstitial()->OnAdClosed.Raise();
  EXPECT_TRUE(loadStartedBeforeTheCloseReturned);
  // The replacement has been asked for, but no load event has been raised for it.
  EXPECT_FALSE(ads->IsInterstitialLoaded());
  EXPECT_EQ(CountStarting("CreateInterstitial"), 2);
}

TEST_F(AdapterTest, AFailedInterstitialIsNeverAskedForAgain) {
  int told = 0;
  ads->OnInterstitialAdFailedToLoad.Add({this, "count"}, [&] { ++told; });
  service().interstitial()->OnAdFailedToLoad.Raise("no fill");
  hp.RunFor(600.0f);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(ads->IsInterstitialLoaded());
  EXPECT_EQ(CountStarting("CreateInterstitial"), 1);
}

TEST_F(AdapterTest, ThreeFailedVideosAreRetriedThirtySecondsAfterEachWithOneSetOfHandlers) {
  ASSERT_EQ(VideoLoads(), 1);  // the start's
  // Each pass answers the latest load with a failure and waits 29.9 s, then 0.2 s more. After the
  // first failure the count is still 1 at 29.9 s and 2 at 30.1 s; after the third it reaches 4.
  for (int failure = 1; failure <= 3; ++failure) {
    SCOPED_TRACE(failure);
    video().OnAdFailedToLoad.Raise("no fill");
    EXPECT_FALSE(adapter->IsVideoAvailable());
    hp.RunFor(29.9f);
    EXPECT_EQ(VideoLoads(), failure) << "not before 30 s";
    hp.RunFor(0.2f);
    EXPECT_EQ(VideoLoads(), failure + 1);
  }
  // The fourth load gets no answer at all, so neither a failure nor a success can set off another
  // one.
  hp.RunFor(120.0f);
  EXPECT_EQ(VideoLoads(), 4) << "only a failure schedules a retry";
  EXPECT_EQ(hp.log().CountDebug("Video failed to load!"), 3);
  // The video object is shared by all the loads, so handlers attached anew at each retry would
  // pile up. One listener on each of the seven events shows that they are attached once.
  EXPECT_EQ(video().ListenerCounts(), std::vector<std::size_t>(7, 1));
}

TEST_F(AdapterTest, ARewardTellsEveryStoredCallbackOnceInOrderThenAsksForAVideoTenSecondsLater) {
  AdManager::RequestVideoReward();
  video().OnAdLoaded.Raise();
  std::vector<std::string> told;
  // This callback outlives its own showing: that one closes without a reward, so the callback is
  // still stored when the second showing pays out, and both are told.
  AdManager::ShowVideoReward([&](const std::string& type, float amount) {
    told.push_back("first " + type + " " + std::to_string(amount));
  });
  AdManager::ShowVideoReward([&](const std::string& type, float amount) {
    told.push_back("second " + type + " " + std::to_string(amount));
  });
  EXPECT_EQ(service().Count("RewardBasedVideo.Show"), 2);
  video().OnAdClosed.Raise();  // the first showing, closed without a reward
  video().OnAdLoaded.Raise();
  video().OnAdRewarded.Raise(AdReward{"shuffle", 2.0});
  EXPECT_EQ(told, (std::vector<std::string>{"first shuffle 2.000000", "second shuffle 2.000000"}));
  // The stored callbacks are dropped once told; otherwise a later reward would pay them again.
  EXPECT_TRUE(adapter->OnVideoRewarded.Empty());

  // No time has passed since the reward, so the 9.9 s and 10.1 s below are measured from it.
  // Closing now also matters because a request made while the video still counts as loaded is
  // dropped.
  video().OnAdClosed.Raise();
  const int loads = VideoLoads();
  hp.RunFor(9.9f);
  EXPECT_EQ(VideoLoads(), loads);
  hp.RunFor(0.2f);
  EXPECT_EQ(VideoLoads(), loads + 1);
}

TEST_F(AdapterTest, ARewardWithNoCallbackStillAsksForTheNextVideo) {
  AdManager::RequestVideoReward();
  video().OnAdLoaded.Raise();
  // Goes to the adapter without a callback, so the reward finds an empty list; the next request
  // must not depend on somebody listening.
  adapter->ShowVideoReward();
  video().OnAdRewarded.Raise(AdReward{"shuffle", 1.0});
  video().OnAdClosed.Raise();
  const int loads = VideoLoads();
  hp.RunFor(10.1f);
  EXPECT_EQ(VideoLoads(), loads + 1);
}

TEST_F(AdapterTest, ARequestWhileTheRewardedVideoIsStillOnScreenIsLost) {
  AdManager::RequestVideoReward();
  video().OnAdLoaded.Raise();
  adapter->ShowVideoReward();
  video().OnAdRewarded.Raise(AdReward{"shuffle", 1.0});
  const int loads = VideoLoads();
  // The request due 10 s after the reward finds the video still loaded and is discarded, not put
  // off. The close that follows does not make up for it, so no video is available even two minutes
  // later.
  hp.RunFor(10.1f);
  EXPECT_EQ(VideoLoads(), loads) << "still loaded while on screen";
  video().OnAdClosed.Raise();
  EXPECT_FALSE(adapter->IsVideoAvailable());
  hp.RunFor(120.0f);
  EXPECT_EQ(VideoLoads(), loads) << "a close asks for nothing";
}

TEST_F(AdapterTest, AVideoClosedWithoutARewardAsksForNothing) {
  AdManager::RequestVideoReward();
  video().OnAdLoaded.Raise();
  bool rewarded = false;
  AdManager::ShowVideoReward([&](const std::string&, float) { rewarded = true; });
  video().OnAdOpened.Raise();
  video().OnAdStarted.Raise();
  video().OnAdClosed.Raise();
  EXPECT_FALSE(adapter->IsVideoAvailable());
  const int loads = VideoLoads();
  hp.RunFor(120.0f);
  EXPECT_EQ(VideoLoads(), loads);
  EXPECT_FALSE(rewarded);
  // Only a reward empties the list, so this callback would be called along with those of a later
  // rewarded showing.
  EXPECT_EQ(adapter->OnVideoRewarded.Count(), 1u) << "the callback waits for a reward that never comes";
}

TEST_F(AdapterTest, TheVideosOpeningAndStartReachTheirListeners) {
  std::vector<std::string> told;
  AdManager::RequestVideoReward();
  ads->VideoOpened.Add({this, "opened"}, [&] { told.push_back("opened"); });
  ads->VideoStarted.Add({this, "started"}, [&] { told.push_back("started"); });
  video().OnAdOpened.Raise();
  video().OnAdStarted.Raise();
  // Raised to show that leaving the application reaches neither of the two listeners: the list
  // below still has two entries.
  video().OnAdLeavingApplication.Raise();
  EXPECT_EQ(told, (std::vector<std::string>{"opened", "started"}));
}

TEST_F(AdapterTest, RemovingAListenerTakesOutTheMostRecentlyAddedEqualOne) {
  std::vector<std::string> told;
  int owner = 0;
  ads->VideoStarted.Add({&owner, "a"}, [&] { told.push_back("a1"); });
  ads->VideoStarted.Add({&owner, "b"}, [&] { told.push_back("b"); });
  ads->VideoStarted.Add({&owner, "a"}, [&] { told.push_back("a2"); });
  // Listeners are equal when owner and name match, so a1 and a2 share a key. The search takes the
  // newest, a2, and leaves a1 and b in their order.
  EXPECT_TRUE(ads->VideoStarted.Remove({&owner, "a"}));
  AdManager::RequestVideoReward();
  video().OnAdStarted.Raise();
  EXPECT_EQ(told, (std::vector<std::string>{"a1", "b"}));
  // A key that was not added gives false and leaves the list as it is.
  EXPECT_FALSE(ads->VideoStarted.Remove({&owner, "c"}));
  EXPECT_TRUE(ads->VideoStarted.Remove({&owner, "a"}));
  EXPECT_TRUE(ads->VideoStarted.Remove({&owner, "b"}));
  EXPECT_EQ(ads->VideoStarted.Count(), 0u);
}

struct AmountCase {
  std::string name;
  double amount;
  float expected;  // NaN: not-a-number
  // Whether handing on the amount writes one debug line, as the clamped cases do.
  bool logged;
};

// The service's double reaches the game as a float without undefined behaviour; the menus' callback
// decides what a strange amount is worth.
TEST_F(AdapterTest, RewardAmountsArePassedOnAsFloats) {
  // Converting a double outside the float range is undefined in C++, so 1e300 has to be clamped
  // first. Infinity is clamped to the same limit, while NaN passes through unlogged.
  constexpr float kLargest = std::numeric_limits<float>::max();
  const std::vector<AmountCase> cases = {
      {"whole", 2.0, 2.0f, false},
      {"fraction", 3.7, 3.7f, false},
      {"zero", 0.0, 0.0f, false},
      {"negative", -4.0, -4.0f, false},
      {"beyond a float", 1e300, kLargest, true},
      {"beyond a float, negative", -1e300, -kLargest, true},
      {"infinite", std::numeric_limits<double>::infinity(), kLargest, true},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.name);
    hp.log().Clear();
    // Every pass runs the full round from request to close, so the next one starts with no video
    // loaded and no callback stored. The clock stands still throughout, so the delayed requests do
    // not interfere.
    AdManager::RequestVideoReward();
    video().OnAdLoaded.Raise();
    std::vector<float> amounts;
    AdManager::ShowVideoReward([&](const std::string&, float amount) { amounts.push_back(amount); });
    video().OnAdRewarded.Raise(AdReward{"shuffle", c.amount});
    video().OnAdClosed.Raise();
    ASSERT_EQ(amounts.size(), 1u);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this case.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(amounts[0]));
    } else {
      EXPECT_EQ(amounts[0], c.expected);
    }
    EXPECT_EQ(hp.log().debug().size(), c.logged ? 1u : 0u);
  }
}

TEST(AdapterWithoutInit, ForwardsNothingAndHasNoVideo) {
  HeadlessPlatform hp;
  // There is no AdManager on the object to set the adapter up, and only the pending awakes are
  // run, so each call below meets an adapter with nothing behind it.
  GoogleAdsManager& adapter = hp.engine().CreateObject("Ads").AddComponent<GoogleAdsManager>();
  hp.engine().RunPendingAwake();
  adapter.RequestBanner();
  adapter.ShowBanner();
  adapter.HideBanner();
  adapter.RequestInterstitial();
  adapter.ShowInterstitial();
  adapter.RequestVideoReward();
  adapter.ShowVideoReward();
  EXPECT_FALSE(adapter.IsVideoAvailable());
  EXPECT_TRUE(hp.recordingAds()->calls().empty());
}

}  // namespace
}  // namespace twinpath

namespace twinpath {
namespace {

// The ad classes work with the services the scene hands them, not with whatever platform is current.
TEST(AdStackServices, TheAdsUseTheServicesTheyAreHandedAndNoOthers) {
  HeadlessPlatform hp;
  RecordingAdService ownAds;
  MemoryLog ownLog;
  // A copy of the platform's services with just the ad service and the log exchanged; the
  // platform's own set stays unchanged.
  Services services = hp.platform().services();
  services.ads = &ownAds;
  services.log = &ownLog;
  GameObject& object = hp.engine().CreateObject("AdManager");
  GoogleAdsManager& adapter = object.AddComponent<GoogleAdsManager>();
  adapter.AndroidBannerId = testing::kTestBannerUnit;
  adapter.TestDeviceId = testing::kTestDevice;
  adapter.services = services;
  AdManager& manager = object.AddComponent<AdManager>();
  manager.googleadsmanager = &adapter;
  manager.services = services;
  // Both components must have their services before this, so that nothing they do on waking or
  // starting falls back on other ones.
  hp.engine().RunPendingAwake();
  hp.RunFrame();  // the start: the banner is asked for
  ASSERT_FALSE(ownAds.calls().empty());
  EXPECT_EQ(ownAds.calls().front(), std::string("CreateBanner ") + testing::kTestBannerUnit + " Bottom");
  EXPECT_TRUE(hp.recordingAds()->calls().empty()) << "the current platform's ad service is not theirs";
  ownAds.banner()->OnAdFailedToLoad.Raise("no fill");
  // The pair of counts matters: the line must arrive in the log handed over and must be absent
  // from the platform's.
  EXPECT_EQ(ownLog.CountDebug("Banner_OnAdFailedToLoa"), 1);
  EXPECT_EQ(hp.log().CountDebug("Banner_OnAdFailedToLoa"), 0);
}

}  // namespace
}  // namespace twinpath
