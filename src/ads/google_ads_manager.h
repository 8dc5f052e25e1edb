#pragma once

#include <memory>
#include <string>

#include "ads/google_ads.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/platform.h"

namespace twinpath {

// The ad adapter's component: holds the ad unit identifiers the scene sets, makes the single GoogleAds,
// forwards requests and shows to it, and decides when a rewarded video is asked for again (10 s after
// a reward, 30 s after a failed load). Only AdManager calls it.
class GoogleAdsManager : public Component {
 public:
  static constexpr float kVideoAfterReward = 10.0f;
  static constexpr float kVideoAfterFailure = 30.0f;

  std::string AndroidBannerId;
  std::string AndroidIntersttitialId;
  std::string AndroidVideoRewardId;
  std::string IOSBannerId;
  std::string IOSIntersttitialId;
  std::string IOSVideoRewardId;
  AdPosition BannerPosition = AdPosition::Bottom;
  // The test device every ad request names after the simulator: 32 lowercase hexadecimal digits.
  std::string TestDeviceId;
  // The services the ads work with; filled by the scene.
  Services services;
  // Told of the next reward, then emptied.
  ListenerList<std::string, float> OnVideoRewarded;

  void InitAdmob();
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestVideoReward();
  void ShowVideoReward();
  bool IsVideoAvailable() const;
  bool IsFullScreenAdShowing() const;
  void CloseFullScreenAd();

  void VideoRewardCompleted(const std::string& type, float amount);
  void Interstitial_OnAdClosed();
  void Googleads_VideoFailedToLoad();
  void Googleads_OnInterstitialOpening() {}
  void Interstitial_OnAdOpening() {}

  // The adapter, none before InitAdmob (for tests and the house ads' wiring).
  GoogleAds* adapter() const { return googleads.get(); }

 private:
  void RequestVideoRewardAfter(float seconds);

  std::shared_ptr<GoogleAds> googleads;
};

}  // namespace twinpath
