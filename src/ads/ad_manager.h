#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ads/google_ads_manager.h"
#include "platform/component.h"
#include "platform/platform.h"

namespace twinpath {

// The one door to advertising, analytics and rating. Exactly one instance lives for the whole run
// (it survives scene loads; a second copy destroys its object at once). Operations are static and act
// on that instance; while there is none they do nothing and IsVideoAvailable() is false. The rating
// link and the analytics events need no instance.
//
// Interstitials are paced by the minutes elapsed on the steady clock since the last attempt that
// passed, so an hour's turn neither lets two through minutes apart nor holds one back for an hour.
class AdManager : public Component {
 public:
  using RewardCallback = std::function<void(const std::string& type, float amount)>;
  static constexpr float kFirstRequestsDelay = 5.0f;

  // The ad adapter; lives at least as long as this component (the scene puts both on one object).
  Ref<GoogleAdsManager> googleadsmanager;
  // The least number of minutes between two interstitial attempts.
  float DelayToShowInterstitial = 3.0f;
  // The services it works with; filled by the scene.
  Services services;

  static void RequestBanner();
  static void ShowBanner();
  static void HideBanner();
  static void RequestInterstitial();
  static void ShowInterstitial();
  static void RequestVideoReward();
  static bool IsVideoAvailable();
  // An interstitial or the rewarded video covers the window (play beneath it is covered).
  static bool CoversScreen();
  // Closes that ad, as its close control would.
  static void CloseFullScreenAd();
  static void ShowVideoReward(RewardCallback onComplete);
  static void LogScreen(std::string_view s);
  static void LogEvent(std::string_view category, std::string_view action, std::int64_t value);
  static std::string GetRateLink();
  // Opens the store page; false when no browser could be opened.
  static bool Rate();

  // True while a live instance has registered itself.
  static bool HasInstance() { return ads != nullptr; }

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  static AdManager* ads;
  // The services of the live instance; without one, the running game's (the rating link and the
  // analytics events need no instance).
  static const Services& Door();
  // Steady-clock seconds of the last paced interstitial attempt.
  static double lastdt;
};

}  // namespace twinpath
