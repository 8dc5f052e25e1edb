#pragma once

#include <functional>
#include <string>

#include "platform/component.h"

namespace twinpath {

// The one door to advertising, analytics and rating. Operations are static and act on the single live
// instance; while there is none they do nothing and IsVideoAvailable() is false. The rating link needs
// no instance.
class AdManager : public Component {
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

  // True while a live instance has registered itself.
  static bool HasInstance() { return ads != nullptr; }

  // Told the name of every request made of the facade ("ShowBanner", "ShowInterstitial", ...) as it
  // arrives, whether or not an instance exists; unset, nobody is told. Lets a caller follow when the
  // game asks for ads without an ad network behind the facade.
  static std::function<void(const std::string& request)> requestListener;

 private:
  // The single live instance: set by the component when it is created, cleared when it goes away.
  // No component registers yet, so every forwarding operation is a no-op.
  static AdManager* ads;
};

}  // namespace twinpath
