#pragma once

#include <memory>
#include <string>

#include "ads/ad_event.h"
#include "platform/ad_service.h"
#include "platform/platform.h"

namespace twinpath {

// The ad network adapter: owns the banner and the current interstitial, refers to the service's shared
// rewarded video, keeps one load flag per kind, answers the service's events and raises its own.
// Made only by GoogleAdsManager (through std::make_shared: the handlers it attaches to the service's
// objects hold it weakly, so an event that arrives after it is gone does nothing).
class GoogleAds : public std::enable_shared_from_this<GoogleAds> {
 public:
  // Write-only ad unit identifiers, and the test device every request names after the simulator.
  void BannerId(std::string id) { _bannerId = std::move(id); }
  void InterstitialId(std::string id) { _interstitialId = std::move(id); }
  void VideoRewardId(std::string id) { _videorewardId = std::move(id); }
  void TestDeviceId(std::string id) { _testDeviceId = std::move(id); }
  // The ad service and the log it works with (the adapter's component hands them on).
  void UseServices(const Services& services) { services_ = services; }

  void RequestBanner(AdPosition position);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void DestroyInterstitial();
  void RequestRewardBasedVideo();
  void ShowVideo();
  // Closes the interstitial or the video that covers the window, as its close control would.
  void CloseFullScreenAd();

  // The service's events.
  void Banner_OnAdLoaded();
  void Banner_OnAdFailedToLoad();
  void Banner_OnAdOpening();
  void Interstitial_OnAdLoaded();
  void Interstitial_OnAdOpening();
  void Interstitial_OnAdFailedToLoad();
  void Interstitial_OnAdClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  AdEvent<GoogleAds> OnAdFailedToLoad;
  AdEvent<GoogleAds> OnInterstitialAdFailedToLoad;
  AdEvent<GoogleAds> OnInterstitialClosed;
  AdEvent<GoogleAds> OnInterstitialOpening;
  AdEvent<GoogleAds> VideoFailedToLoad;
  AdEvent<GoogleAds, std::string, float> VideoRewarded;
  AdEvent<GoogleAds> VideoStarted;
  AdEvent<GoogleAds> VideoOpened;

  bool isVideoLoaded = false;

  bool IsBannerLoaded() const { return isbannerLoaded; }
  bool IsBannerOnShow() const { return isbannerOnShow; }
  bool IsShowOnLoaded() const { return isShowOnLoaded; }
  bool IsInterstitialLoaded() const { return isInterstitialLoaded; }
  // An interstitial or the rewarded video covers the window, from its opening to its close.
  bool IsFullScreenAdShowing() const { return interstitialShowing || videoShowing; }

 private:
  AdRequest BuildRequest() const;

  std::string _bannerId;
  std::string _interstitialId;
  std::string _videorewardId;
  std::string _testDeviceId;
  Services services_;
  std::shared_ptr<BannerView> banner;
  std::shared_ptr<InterstitialAd> interstitial;
  RewardBasedVideoAd* rewardBasedVideo = nullptr;
  bool isbannerLoaded = false;
  bool isbannerOnShow = false;
  bool isShowOnLoaded = false;
  bool isInterstitialLoaded = false;
  bool interstitialShowing = false;
  bool videoShowing = false;
};

// The service's double-precision reward amount as the game's single-precision one. Amounts beyond the
// range of a float become the largest float of their sign (one debug line on `log` says so); not-a-number
// stays not-a-number. Never undefined.
float RewardAmountAsFloat(double amount, Log* log = nullptr);

}  // namespace twinpath
