/*
 * Turns requests for a banner, an interstitial and a rewarded video into calls on the ad service,
 * and the service's events into flags and events of the adapter's own. A request obtains the ad
 * object, starts its load and attaches handlers; the loaded event then raises a flag, without
 * which an interstitial or video is not shown. Closing lowers that flag, which lets the next
 * request through. Only the banner remembers a wish to be shown or hidden before it has loaded.
 */
#include "ads/google_ads.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/platform.h"

namespace twinpath {

namespace {

// A handler for a service event that runs only while the adapter still exists.
template <class Handler>
auto While(const std::weak_ptr<GoogleAds>& weak, Handler handler) {
  // The lambda holds a weak pointer, so attaching it does not keep the adapter alive; the lock
  // does, but only until the handler returns.
  return [weak, handler](auto&&... args) {
    if (auto self = weak.lock()) ((*self).*handler)(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

// Converting a double beyond a float's range is undefined in C++, so such amounts are clamped
// first: 1e39 comes back as about 3.4e38 and -1e39 as its negative. Infinities are clamped too. A
// null log drops only the message.
float RewardAmountAsFloat(double amount, Log* log) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::isnan(amount)) return std::numeric_limits<float>::quiet_NaN();
  if (amount > kLargest || amount < -kLargest) {
    std::ostringstream text;
    text << "Reward amount " << amount << " is beyond the range of a float; passed on as the largest of its sign";
    if (log != nullptr) log->Debug(text.str());
    return amount > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  }
  return static_cast<float>(amount);
}

AdRequest GoogleAds::BuildRequest() const {
  return AdRequestBuilder().AddTestDevice(std::string(kSimulatorTestDevice)).AddTestDevice(_testDeviceId).Build();
}

void GoogleAds::RequestBanner(AdPosition position) {
  banner = services_.ads->CreateBanner(_bannerId, AdSize::Banner, position);
  banner->LoadAd(BuildRequest());
  const std::weak_ptr<GoogleAds> self = weak_from_this();
  // This event carries a text for which the member function has no parameter, so an outer lambda
  // drops it.
  banner->OnAdFailedToLoad.Add(
      [self](const std::string&) { While(self, &GoogleAds::Banner_OnAdFailedToLoad)(); });
  banner->OnAdLoaded.Add(While(self, &GoogleAds::Banner_OnAdLoaded));
  banner->OnAdOpening.Add(While(self, &GoogleAds::Banner_OnAdOpening));
  // A new request overrides an earlier HideBanner; the banner stays visible on loading unless
  // HideBanner is called again before then.
  isShowOnLoaded = true;
}

void GoogleAds::ShowBanner() {
  isShowOnLoaded = true;
  // Before the load there is nothing to show, but the flag set above keeps Banner_OnAdLoaded from
  // hiding the banner.
  if (isbannerLoaded && banner) banner->Show();
}

void GoogleAds::HideBanner() {
  isShowOnLoaded = false;
  if (banner) banner->Hide();
}

void GoogleAds::DestroyBanner() {
  if (banner) banner->Destroy();
}

void GoogleAds::RequestInterstitial() {
  // A loaded interstitial is kept until it closes, so repeated requests do not throw it away.
  if (isInterstitialLoaded) return;
  // The previous interstitial is dropped as it is; the service lets it go with the last reference.
  interstitial = services_.ads->CreateInterstitial(_interstitialId);
  interstitial->LoadAd(BuildRequest());
  const std::weak_ptr<GoogleAds> self = weak_from_this();
  interstitial->OnAdClosed.Add(While(self, &GoogleAds::Interstitial_OnAdClosed));
  interstitial->OnAdFailedToLoad.Add(
      [self](const std::string&) { While(self, &GoogleAds::Interstitial_OnAdFailedToLoad)(); });
  interstitial->OnAdOpening.Add(While(self, &GoogleAds::Interstitial_OnAdOpening));
  interstitial->OnAdLoaded.Add(While(self, &GoogleAds::Interstitial_OnAdLoaded));
}

void GoogleAds::ShowInterstitial() {
  if (isInterstitialLoaded && interstitial) interstitial->Show();
}

void GoogleAds::DestroyInterstitial() {
  // Its close handlers ask for the next one, which replaces it: it is kept until the call returns.
  if (const std::shared_ptr<InterstitialAd> keep = interstitial) keep->Destroy();
}

void GoogleAds::CloseFullScreenAd() {
  if (interstitialShowing) DestroyInterstitial();
  if (videoShowing && rewardBasedVideo != nullptr) rewardBasedVideo->Close();
}

void GoogleAds::RequestRewardBasedVideo() {
  if (isVideoLoaded) return;
  // Read before the pointer is set below: only the first request attaches handlers, since a second
  // set would raise VideoRewarded twice for one reward.
  const bool first = rewardBasedVideo == nullptr;
  rewardBasedVideo = &services_.ads->RewardBasedVideo();
  rewardBasedVideo->LoadAd(BuildRequest(), _videorewardId);
  if (!first) return;
  // The object is shared and lives on: one set of handlers, however many requests follow.
  const std::weak_ptr<GoogleAds> self = weak_from_this();
  RewardBasedVideoAd& video = *rewardBasedVideo;
  video.OnAdLoaded.Add(While(self, &GoogleAds::HandleRewardBasedVideoLoaded));
  video.OnAdFailedToLoad.Add(
      [self](const std::string&) { While(self, &GoogleAds::HandleRewardBasedVideoFailedToLoad)(); });
  video.OnAdOpened.Add(While(self, &GoogleAds::HandleRewardBasedVideoOpened));
  video.OnAdStarted.Add(While(self, &GoogleAds::HandleRewardBasedVideoStarted));
  video.OnAdRewarded.Add(While(self, &GoogleAds::HandleRewardBasedVideoRewarded));
  video.OnAdClosed.Add(While(self, &GoogleAds::HandleRewardBasedVideoClosed));
  video.OnAdLeavingApplication.Add(While(self, &GoogleAds::HandleRewardBasedVideoLeftApplication));
}

void GoogleAds::ShowVideo() {
  if (isVideoLoaded && rewardBasedVideo != nullptr) rewardBasedVideo->Show();
}

void GoogleAds::Banner_OnAdLoaded() {
  isbannerLoaded = true;
  // A loaded banner is visible unless hidden.
  if (!isShowOnLoaded && banner) banner->Hide();
}

void GoogleAds::Banner_OnAdFailedToLoad() {
  OnAdFailedToLoad.Raise();
  services_.log->Debug("Banner_OnAdFailedToLoa");
}

void GoogleAds::Banner_OnAdOpening() { isbannerOnShow = true; }

void GoogleAds::Interstitial_OnAdLoaded() { isInterstitialLoaded = true; }

void GoogleAds::Interstitial_OnAdOpening() {
  interstitialShowing = true;
  OnInterstitialOpening.Raise();
}

void GoogleAds::Interstitial_OnAdFailedToLoad() { OnInterstitialAdFailedToLoad.Raise(); }

void GoogleAds::Interstitial_OnAdClosed() {
  // Both flags go down before the event is raised, because GoogleAdsManager answers it at once
  // with RequestInterstitial, which returns early while isInterstitialLoaded is true.
  isInterstitialLoaded = false;
  interstitialShowing = false;
  OnInterstitialClosed.Raise();
}

void GoogleAds::HandleRewardBasedVideoLoaded() { isVideoLoaded = true; }

void GoogleAds::HandleRewardBasedVideoFailedToLoad() {
  isVideoLoaded = false;
  VideoFailedToLoad.Raise();
}

void GoogleAds::HandleRewardBasedVideoOpened() {
  videoShowing = true;
  VideoOpened.Raise();
}

void GoogleAds::HandleRewardBasedVideoStarted() { VideoStarted.Raise(); }

void GoogleAds::HandleRewardBasedVideoRewarded(const AdReward& reward) {
  VideoRewarded.Raise(reward.type, RewardAmountAsFloat(reward.amount, services_.log));
}

void GoogleAds::HandleRewardBasedVideoClosed() {
  // Lowering this flag lets the request that GoogleAdsManager delays after a reward start a new
  // load.
  isVideoLoaded = false;
  videoShowing = false;
}

void GoogleAds::HandleRewardBasedVideoLeftApplication() {}

}  // namespace twinpath
