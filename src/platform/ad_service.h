#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace twinpath {

// The mobile advertising service the game's ad adapter talks to. An offline family serves the game's
// own house ads; a phone build puts a network SDK behind the same interface. Whatever thread the
// service works on, every event below is raised on the main loop, inside a frame, and a load's result
// always comes after the call that started the load has returned.

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// The standard banner, 320 x 50 density-independent points.
enum class AdSize { Banner };

// What one ad load asks for: only test devices here (no keywords, no targeting).
struct AdRequest {
  std::vector<std::string> testDevices;
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& AddTestDevice(std::string deviceId) {
    request_.testDevices.push_back(std::move(deviceId));
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

// The test device every request names first: the simulator.
inline constexpr std::string_view kSimulatorTestDevice = "SIMULATOR";

struct AdReward {
  std::string type;
  double amount = 0.0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  // A loaded banner is visible until hidden.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  ListenerList<> OnAdLoaded;
  ListenerList<std::string> OnAdFailedToLoad;  // why, in the service's words
  ListenerList<> OnAdOpening;                  // the player opened the ad
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  ListenerList<> OnAdLoaded;
  ListenerList<std::string> OnAdFailedToLoad;
  ListenerList<> OnAdOpening;
  ListenerList<> OnAdClosed;
};

// The one rewarded-video object of the application.
class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual void Show() = 0;
  // Closes the showing video as its own close control would (the back key over it); a service whose
  // video closes only by its own controls leaves it.
  virtual void Close() {}

  ListenerList<> OnAdLoaded;
  ListenerList<std::string> OnAdFailedToLoad;
  ListenerList<> OnAdOpened;
  ListenerList<> OnAdStarted;
  ListenerList<AdReward> OnAdRewarded;
  ListenerList<> OnAdClosed;
  ListenerList<> OnAdLeavingApplication;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  // The shared rewarded-video object: the same one on every call.
  virtual RewardBasedVideoAd& RewardBasedVideo() = 0;
};

}  // namespace twinpath
