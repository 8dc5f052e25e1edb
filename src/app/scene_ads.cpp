/*
 * Puts the Google adapter and the ad facade on one object and fills both from the scene's
 * configuration, the adapter first because the facade is handed its address.
 */
#include "app/scene_ads.h"

#include <string>

#include "ads/ad_manager.h"
#include "ads/google_ads_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

AdManager& AddAdManager(Engine& engine, const Services& services, const SceneAdConfig& config) {
  GameObject& object = engine.CreateObject("AdManager");
  GoogleAdsManager& adapter = object.AddComponent<GoogleAdsManager>();
  // Each id is a view in the configuration and is copied into a string here, for both platforms
  // whichever one runs.
  adapter.AndroidBannerId = std::string(config.androidBanner);
  adapter.AndroidIntersttitialId = std::string(config.androidInterstitial);
  adapter.AndroidVideoRewardId = std::string(config.androidVideoReward);
  adapter.IOSBannerId = std::string(config.iosBanner);
  adapter.IOSIntersttitialId = std::string(config.iosInterstitial);
  adapter.IOSVideoRewardId = std::string(config.iosVideoReward);
  adapter.BannerPosition = config.bannerPosition;
  adapter.TestDeviceId = std::string(config.testDevice);
  adapter.services = services;
  AdManager& manager = object.AddComponent<AdManager>();
  manager.googleadsmanager = &adapter;
  manager.services = services;
  // Passed on in minutes, with no conversion to seconds.
  manager.DelayToShowInterstitial = config.delayToShowInterstitial;
  return manager;
}

}  // namespace twinpath
