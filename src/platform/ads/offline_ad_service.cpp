/*
 * Serves house ads through objects that share one Core, which the service owns and the ads hold
 * weakly. A load gets its verdict from Core::LoadProblem, and ReportLoad delivers it later on the
 * main loop, where the ad takes the success in before its event is raised. Shows go to the
 * HouseAdViews that Core makes when first needed, and taps come back through Core to the ad it
 * points at as being on screen. Those pointers to the banner and the interstitial are raw, so each
 * ad's destructor clears its own. Nothing here locks, so calls belong on the main loop's thread.
 */
#include "platform/ads/offline_ad_service.h"

#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "platform/ads/ad_config_check.h"
#include "platform/ads/house_ad_views.h"
#include "platform/platform.h"

namespace twinpath {

// The service's own ad objects; named (not anonymous) because the service's state points at them.
namespace house_ads {

// Picks the words for the log and the counter of forced failures.
enum class AdKind { Banner, Interstitial, Video };

const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Video:
      return "rewarded video";
  }
  return "ad";
}

// Declared ahead because Core points at these classes; its methods that call them are defined
// after them.
class HouseBanner;
class HouseInterstitial;
class HouseVideo;

}  // namespace house_ads

using namespace house_ads;

// Must be made with make_shared: the views' handlers take a weak pointer to it through
// weak_from_this.
struct OfflineAdService::Core : std::enable_shared_from_this<OfflineAdService::Core> {
  OfflineAdConfig config;
  Vec2 canvas;
  // Seeded from the configuration, so the same seed and the same sequence of loads give the same
  // fills.
  std::mt19937 draws;
  std::unique_ptr<HouseAdViews> views;
  std::set<std::string> reported;  // bad values already logged
  // Runs on through all kinds of ad and both sources of tips; NextTip takes it modulo the list's
  // size.
  std::size_t nextTip = 0;
  // The banner whose strip is on screen, the interstitial showing, and the shared video; each clears
  // itself from here when it goes.
  HouseBanner* bannerOwner = nullptr;
  HouseInterstitial* showingInterstitial = nullptr;
  // Core owns the video and the video holds Core weakly, so the two do not keep each other alive.
  std::shared_ptr<HouseVideo> video;

  HouseAdViews& Views();
  HouseAdTip NextTip();
  std::string LoadProblem(AdKind kind, const std::string& adUnitId, const AdRequest& request);
  void Refuse(const std::string& what, const std::string& value, const std::string& problem);
  // Runs `result` on the main loop after the configured latency, never before the caller returns.
  void Deliver(std::function<void()> result) const;
  void BannerClicked();
  void InterstitialClosed();
  void VideoClosed();
};

namespace house_ads {

using Core = OfflineAdService::Core;

// Tells `ad` the result of its load on the main loop, unless it has gone by then: the failure with its
// reason, or the success once the ad has taken it in.
template <class Ad>
void ReportLoad(Core& core, const std::shared_ptr<Ad>& ad, std::string problem) {
  // A waiting result does not keep the ad alive, but once locked the ad lives until its handlers
  // have returned, even if one of them drops the last pointer to it.
  core.Deliver([weak = std::weak_ptr<Ad>(ad), problem = std::move(problem)] {
    auto self = weak.lock();
    if (!self || self->Gone()) return;
    if (!problem.empty()) {
      self->OnAdFailedToLoad.Raise(problem);
      return;
    }
    // Comes before the event so that a handler of OnAdLoaded can call Show at once.
    self->Loaded();
    self->OnAdLoaded.Raise();
  });
}

// The strip is visible when its owner is loaded, not hidden and not destroyed. Each method changes
// its flag and leaves the drawing to Apply.
class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(std::weak_ptr<Core> core, std::string adUnitId, AdPosition position)
      : core_(std::move(core)), adUnitId_(std::move(adUnitId)), position_(position) {}
  // Only the owner clears the strip: an older banner that goes late must not take a newer one's
  // off the screen.
  ~HouseBanner() override {
    if (auto core = core_.lock(); core && core->bannerOwner == this) {
      core->bannerOwner = nullptr;
      if (core->views) core->views->HideBanner();
    }
  }

  void LoadAd(const AdRequest& request) override {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    std::string problem = core->LoadProblem(AdKind::Banner, adUnitId_, request);
    // Looked at only when the load would otherwise succeed, so switched-off ads log nothing about
    // the position either.
    if (problem.empty() && AdPositionProblem(position_).size() > 0) {
      core->Refuse("banner position", std::to_string(static_cast<int>(position_)), AdPositionProblem(position_));
      problem = "the banner position is refused";
    }
    ReportLoad(*core, shared_from_this(), problem);
  }
  // Before the load's result this only clears the flag; the strip appears when Loaded runs.
  void Show() override {
    hidden_ = false;
    Apply();
  }
  // Remembered while a load is under way, so the banner then arrives hidden.
  void Hide() override {
    hidden_ = true;
    Apply();
  }
  // Final: later loads return at once, and a result still on its way is dropped because Gone is
  // true.
  void Destroy() override {
    destroyed_ = true;
    Apply();
  }
  bool Gone() const { return destroyed_; }
  // A tap turns the strip to the next tip, and the event follows once the new text is up.
  void Clicked() {
    if (auto core = core_.lock()) {
      tip_ = core->NextTip();
      Apply();
    }
    OnAdOpening.Raise();
  }

  // Each successful load brings a new tip. A hidden banner takes the strip over too, which removes
  // the older banner's from the screen.
  void Loaded() {
    auto core = core_.lock();
    if (!core) return;
    loaded_ = true;
    tip_ = core->NextTip();
    // A newer banner takes the strip over from an older one.
    core->bannerOwner = this;
    Apply();
  }

 private:
  // A loaded banner is visible until hidden.
  void Apply() {
    auto core = core_.lock();
    if (!core || core->bannerOwner != this) return;
    if (loaded_ && !hidden_ && !destroyed_) {
      core->Views().ShowBanner(position_, tip_);
    } else if (core->views) {
      core->views->HideBanner();
    }
  }

  std::weak_ptr<Core> core_;
  std::string adUnitId_;
  AdPosition position_;
  HouseAdTip tip_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

// Good for one show: shown_ is never reset, so even after another successful load Show does
// nothing, and the next interstitial needs a new object.
class HouseInterstitial : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
 public:
  HouseInterstitial(std::weak_ptr<Core> core, std::string adUnitId)
      : core_(std::move(core)), adUnitId_(std::move(adUnitId)) {}
  // Dropping the last pointer while the ad is on screen takes the card away without raising
  // OnAdClosed.
  ~HouseInterstitial() override {
    if (auto core = core_.lock(); core && core->showingInterstitial == this) {
      core->showingInterstitial = nullptr;
      if (core->views) core->views->HideInterstitial();
    }
  }

  void LoadAd(const AdRequest& request) override {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    const std::string problem = core->LoadProblem(AdKind::Interstitial, adUnitId_, request);
    ReportLoad(*core, shared_from_this(), problem);
  }
  bool Gone() const { return destroyed_; }
  void Loaded() { loaded_ = true; }
  // An interstitial shows once.
  void Show() override {
    auto core = core_.lock();
    if (!core || !loaded_ || shown_ || destroyed_) return;
    shown_ = true;
    // Set before the card appears, so a tap on its close button finds the ad.
    core->showingInterstitial = this;
    core->Views().ShowInterstitial(core->NextTip());
    OnAdOpening.Raise();
  }
  // Closes with OnAdClosed if the card is up; otherwise it goes silently.
  void Destroy() override {
    destroyed_ = true;
    if (auto core = core_.lock(); core && core->showingInterstitial == this) Close(*core);
  }
  // Everything is cleared before OnAdClosed is raised, so a handler can show another interstitial
  // and its card stays up.
  void Close(Core& core) {
    core.showingInterstitial = nullptr;
    if (core.views) core.views->HideInterstitial();
    loaded_ = false;
    OnAdClosed.Raise();
  }

 private:
  std::weak_ptr<Core> core_;
  std::string adUnitId_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

// One object used again and again: a successful load allows one Show, and showing_ holds until
// Close. The reward comes from the countdown's end, not from closing.
class HouseVideo : public RewardBasedVideoAd, public std::enable_shared_from_this<HouseVideo> {
 public:
  explicit HouseVideo(std::weak_ptr<Core> core) : core_(std::move(core)) {}

  // May be called while a video is showing; the loaded one then waits, as Show is refused until
  // the card is closed.
  void LoadAd(const AdRequest& request, const std::string& adUnitId) override {
    auto core = core_.lock();
    if (!core) return;
    const std::string problem = core->LoadProblem(AdKind::Video, adUnitId, request);
    ReportLoad(*core, shared_from_this(), problem);
  }

  bool Gone() const { return false; }
  void Loaded() { loaded_ = true; }

  void Show() override {
    auto core = core_.lock();
    if (!core || !loaded_ || showing_) return;
    loaded_ = false;
    showing_ = true;
    HouseAdViews& views = core->Views();
    views.ShowVideo(core->NextTip());
    // Duration and reward are copied now, so a Configure during the video does not change what
    // this one pays.
    const double seconds = core->config.videoSeconds;
    const AdReward reward{core->config.rewardType, core->config.rewardAmount};
    views.SetVideoCountdown(CountdownText(seconds));
    OnAdOpened.Raise();
    OnAdStarted.Raise();
    const std::weak_ptr<HouseVideo> weak = weak_from_this();
    // The tween's value is the time left: with 5 seconds it runs from 5 to 0 in 5 seconds. It is
    // bound to the video's card, which is how Close finds it to cancel.
    Platform::Current()
        .tweens()
        .Value(views.videoCard(), static_cast<float>(seconds), 0.0f, static_cast<float>(seconds),
               [weak](float left) {
                 auto self = weak.lock();
                 auto core = self ? self->core_.lock() : nullptr;
                 if (core && core->views) core->views->SetVideoCountdown(CountdownText(left));
               })
        .OnComplete([weak, reward] {
          auto self = weak.lock();
          // A video closed early pays nothing, should the tween still complete.
          if (!self || !self->showing_) return;
          if (auto core = self->core_.lock(); core && core->views) {
            // The card stays up after the reward until the player closes it.
            core->views->SetVideoCountdown(GameWords().Say("Reward earned! Close to go on"));
          }
          self->OnAdRewarded.Raise(reward);
        });
  }

  void Close() override {
    if (auto core = core_.lock()) Close(*core);
  }
  // A second close is ignored. Cancelling the tween is what forfeits the reward when time is left.
  void Close(Core& core) {
    if (!showing_) return;
    showing_ = false;
    if (core.views) {
      Platform::Current().tweens().CancelAll(core.views->videoCard());
      core.views->HideVideo();
    }
    OnAdClosed.Raise();
  }

 private:
  // Rounds up, so 4.2 seconds read as 5 and 0 appears only at the end. The small subtraction
  // absorbs float error: 5.00003 would otherwise read as 6. Negative values show as 0.
  static std::string CountdownText(double secondsLeft) {
    const long whole = static_cast<long>(std::ceil(secondsLeft - 1e-4));
    return GameWords().Say("Your reward in {n} s", {{"n", static_cast<long long>(whole < 0 ? 0 : whole)}});
  }

  std::weak_ptr<Core> core_;
  bool loaded_ = false;
  bool showing_ = false;
};

}  // namespace house_ads

// Waits for the first show because it needs the current platform. The look is copied in here, so a
// later Configure does not change it.
HouseAdViews& Core::Views() {
  if (!views) {
    Platform& platform = Platform::Current();
    HouseAdViews::Handlers handlers;
    // The buttons live in the engine and may outlast the service: they hold it weakly.
    const std::weak_ptr<Core> self = weak_from_this();
    handlers.bannerClicked = [self] {
      if (auto core = self.lock()) core->BannerClicked();
    };
    handlers.interstitialClosed = [self] {
      if (auto core = self.lock()) core->InterstitialClosed();
    };
    handlers.videoClosed = [self] {
      if (auto core = self.lock()) core->VideoClosed();
    };
    views =
        std::make_unique<HouseAdViews>(platform.engine(), platform.assets(), config.look, canvas, std::move(handlers));
  }
  return *views;
}

// Prefers the tips of the moment and falls back to the configured ones when there are none. With
// the counter at 5 and three tips it tells number 2, then number 0; the modulo also keeps the
// index valid when the list changes size between calls.
HouseAdTip Core::NextTip() {
  if (config.tipsNow) {
    const std::vector<HouseAdTip> now = config.tipsNow();
    if (!now.empty()) return now[nextTip++ % now.size()];
  }
  if (config.tips.empty()) {
    // The built-in tip leaves the counter alone.
    return {"TwinPath", GameWords().Say("Join two equal tiles with at most three straight lines")};
  }
  HouseAdTip tip = config.tips[nextTip % config.tips.size()];
  ++nextTip;
  return tip;
}

void Core::Refuse(const std::string& what, const std::string& value, const std::string& problem) {
  // insert reports false for a pair already seen, so a value retried on every load is logged once.
  // The set outlives Configure.
  if (!reported.insert(what + '\n' + value).second) return;
  Platform::Current().log().Error("House ads: " + what + " \"" + value + "\" " + problem + "; its loads fail");
}

// Gives the reason a load fails, or an empty string for success. Call it once per load, since it
// uses up forced failures and random draws; a refused ad unit or test device returns before either
// is touched.
std::string Core::LoadProblem(AdKind kind, const std::string& adUnitId, const AdRequest& request) {
  // Switched off, every load fails without a word.
  if (!config.enabled) return "ads are off";
  if (std::string problem = AdUnitIdProblem(adUnitId); !problem.empty()) {
    Refuse(std::string(KindName(kind)) + " ad unit", adUnitId, problem);
    return "the ad unit is refused";
  }
  for (const std::string& device : request.testDevices) {
    if (std::string problem = TestDeviceIdProblem(device); !problem.empty()) {
      Refuse("test device", device, problem);
      return "a test device is refused";
    }
  }
  // A reference, so the count goes down in the configuration itself: with 2, two loads fail and
  // the third goes on to the fill rate.
  int& forced = kind == AdKind::Banner         ? config.failBannerLoads
                : kind == AdKind::Interstitial ? config.failInterstitialLoads
                                               : config.failVideoLoads;
  if (forced > 0) {
    --forced;
    return "a failure was asked for";
  }
  // Draws lie from 0 up to but not including 1: at a rate of 0.25 a draw of 0.2 fills and 0.3 does
  // not, and at 0 none fills. A rate of 1 takes no draw.
  if (config.fillRate < 1.0 && std::uniform_real_distribution<double>(0.0, 1.0)(draws) >= config.fillRate) {
    return "no ad to fill the request";
  }
  return {};
}

void Core::Deliver(std::function<void()> result) const {
  Platform& platform = Platform::Current();
  if (config.latencySeconds > 0.0) {
    platform.tweens().DelayedCall(static_cast<float>(config.latencySeconds), std::move(result));
  } else {
    platform.engine().mainThread().Post(std::move(result));
  }
}

void Core::BannerClicked() {
  // The strip can be there without an owner, and a tap then does nothing.
  if (bannerOwner != nullptr) bannerOwner->Clicked();
}

void Core::InterstitialClosed() {
  if (showingInterstitial != nullptr) {
    // Its close handlers may drop it (and ask for the next one): keep it alive until they are done.
    auto keep = showingInterstitial->shared_from_this();
    keep->Close(*this);
  } else if (views) {
    // With no ad to tell, the close button still clears the card from the window.
    views->HideInterstitial();
  }
}

void Core::VideoClosed() {
  // The video exists only once RewardBasedVideo has been called.
  if (video) video->Close(*this);
}

OfflineAdService::OfflineAdService(OfflineAdConfig config, Vec2 canvas) : core_(std::make_shared<Core>()) {
  core_->config = std::move(config);
  core_->canvas = canvas;
  core_->draws.seed(core_->config.seed);
}

// Ends the last lasting hold on Core; ads the game still keeps then find it gone, and their loads
// and shows do nothing.
OfflineAdService::~OfflineAdService() = default;

// The size is ignored, as the strip has one fixed size. The caller owns the banner, and a bad id
// or position shows up only in LoadAd.
std::shared_ptr<BannerView> OfflineAdService::CreateBanner(const std::string& adUnitId, AdSize /*size*/,
                                                           AdPosition position) {
  return std::make_shared<HouseBanner>(core_, adUnitId, position);
}

std::shared_ptr<InterstitialAd> OfflineAdService::CreateInterstitial(const std::string& adUnitId) {
  return std::make_shared<HouseInterstitial>(core_, adUnitId);
}

// The same object on every call, valid as long as Core lives.
RewardBasedVideoAd& OfflineAdService::RewardBasedVideo() {
  if (!core_->video) core_->video = std::make_shared<HouseVideo>(core_);
  return *core_->video;
}

const OfflineAdConfig& OfflineAdService::config() const { return core_->config; }

// Restarts the draws from the new seed, while the tip counter and the values already logged carry
// on. A load already under way keeps its verdict.
void OfflineAdService::Configure(OfflineAdConfig config) {
  core_->config = std::move(config);
  core_->draws.seed(core_->config.seed);
}

}  // namespace twinpath
