#pragma once

#include <string_view>

#include "platform/ad_service.h"
#include "platform/platform.h"

namespace twinpath {

class AdManager;
class Engine;

// The scene's ad configuration: the ad units (Android's are used; iOS's are kept for an iOS build),
// where the banner goes, the test device every request names after the simulator, and the pacing of
// interstitials.
struct SceneAdConfig {
  std::string_view androidBanner = "ca-app-pub-3940256099942544/6300978111";
  std::string_view androidInterstitial = "ca-app-pub-3940256099942544/1033173712";
  std::string_view androidVideoReward = "ca-app-pub-3940256099942544/5224354917";
  std::string_view iosBanner = "ca-app-pub-3940256099942544/2934735716";
  std::string_view iosInterstitial = "ca-app-pub-3940256099942544/4411468910";
  std::string_view iosVideoReward = "ca-app-pub-3940256099942544/1712485313";
  AdPosition bannerPosition = AdPosition::Bottom;
  std::string_view testDevice = "3f2a6c1d9e8b47a5b0c4d7e1f6a9b2c8";
  float delayToShowInterstitial = 2.0f;  // minutes
};

// The object "AdManager": the ad facade and the ad adapter, filled from `config`. It survives scene
// loads; the copy a reloaded scene makes destroys itself.
AdManager& AddAdManager(Engine& engine, const Services& services, const SceneAdConfig& config = {});

}  // namespace twinpath
