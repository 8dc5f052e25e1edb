#pragma once

// The game's ad stack over the headless platform's recording ad service: an AdManager with its adapter
// on one object, started (one frame runs), with the banner, an interstitial and a rewarded video
// loaded, so that every show and hide the game asks for reaches the service, which writes it down.

#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/google_ads_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_platform.h"

namespace twinpath::testing {

inline constexpr const char* kTestBannerUnit = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kTestVideoUnit = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kTestDevice = "0123456789abcdef0123456789abcdef";

// An AdManager with its adapter on one object, as the scene builds it; not started yet.
inline AdManager& MakeAdStack(Engine& engine, float delayToShowInterstitial, const char* name = "AdManager") {
  GameObject& object = engine.CreateObject(name);
  GoogleAdsManager& adapter = object.AddComponent<GoogleAdsManager>();
  adapter.AndroidBannerId = kTestBannerUnit;
  adapter.AndroidIntersttitialId = kTestInterstitialUnit;
  adapter.AndroidVideoRewardId = kTestVideoUnit;
  adapter.BannerPosition = AdPosition::Bottom;
  adapter.TestDeviceId = kTestDevice;
  adapter.services = Platform::Current().services();
  AdManager& manager = object.AddComponent<AdManager>();
  manager.googleadsmanager = &adapter;
  manager.services = Platform::Current().services();
  manager.DelayToShowInterstitial = delayToShowInterstitial;
  engine.RunPendingAwake();
  return manager;
}

class LoadedAds {
 public:
  explicit LoadedAds(HeadlessPlatform& hp, float delayToShowInterstitial = 0.0f)
      : service(*hp.recordingAds()), manager(&MakeAdStack(hp.engine(), delayToShowInterstitial)) {
    adapter = manager->googleadsmanager.get();
    hp.RunFrame();  // the manager's start: login, the adapter, the banner request
    service.banner()->OnAdLoaded.Raise();
    AdManager::RequestInterstitial();
    service.interstitial()->OnAdLoaded.Raise();
    AdManager::RequestVideoReward();
    service.video().OnAdLoaded.Raise();
  }

  void Mark() { mark_ = service.Mark(); }
  // Every call made of the service since the last Mark().
  std::vector<std::string> Seen() const { return service.CallsSince(mark_); }

  RecordingAdService& service;
  AdManager* manager;
  GoogleAdsManager* adapter = nullptr;

 private:
  std::size_t mark_ = 0;
};

}  // namespace twinpath::testing
