#pragma once

#include <functional>
#include <string>

namespace twinpath {

// The one door to advertising, analytics and rating. Operations are static and act on the single live
// instance; while there is none they do nothing and IsVideoAvailable() is false.
class AdManager {
 public:
  using RewardCallback = std::function<void(const std::string& type, float amount)>;

  static void RequestBanner();
  static void ShowBanner();
  static void HideBanner();
  static void RequestInterstitial();
  static void ShowInterstitial();
  static void RequestVideoReward();
  static bool IsVideoAvailable();
  static void ShowVideoReward(RewardCallback onComplete);
  static std::string GetRateLink();
  static void Rate();
};

}  // namespace twinpath
