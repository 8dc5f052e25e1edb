/*
 * Sets up the ad adapter and passes calls on to it, doing nothing, or answering false, until
 * InitAdmob has run. It also keeps ads in supply by listening to the adapter: a closed
 * interstitial is replaced at once, while a rewarded video is asked for again after a delay.
 */
#include "ads/google_ads_manager.h"

#include "platform/game_object.h"
#include "platform/platform.h"

namespace twinpath {

void GoogleAdsManager::InitAdmob() {
  googleads = std::make_shared<GoogleAds>();
  // The adapter takes its own copy of the services, so they must be filled in before this call.
  googleads->UseServices(services);
  googleads->BannerId(AndroidBannerId);
  googleads->InterstitialId(AndroidIntersttitialId);
  googleads->VideoRewardId(AndroidVideoRewardId);
  googleads->TestDeviceId(TestDeviceId);
  // The adapter lives only as long as this component, so its events may call back into it directly.
  GoogleAds& ads = *googleads;
  ads.VideoRewarded.Add({this, "VideoRewardCompleted"},
                        [this](const std::string& type, float amount) { VideoRewardCompleted(type, amount); });
  ads.OnInterstitialClosed.Add({this, "Interstitial_OnAdClosed"}, [this] { Interstitial_OnAdClosed(); });
  ads.OnInterstitialOpening.Add({this, "Googleads_OnInterstitialOpening"},
                                [this] { Googleads_OnInterstitialOpening(); });
  ads.VideoFailedToLoad.Add({this, "Googleads_VideoFailedToLoad"}, [this] { Googleads_VideoFailedToLoad(); });
}

void GoogleAdsManager::RequestBanner() {
  if (googleads) googleads->RequestBanner(BannerPosition);
}

void GoogleAdsManager::ShowBanner() {
  if (googleads) googleads->ShowBanner();
}

void GoogleAdsManager::HideBanner() {
  if (googleads) googleads->HideBanner();
}

void GoogleAdsManager::RequestInterstitial() {
  if (googleads) googleads->RequestInterstitial();
}

void GoogleAdsManager::ShowInterstitial() {
  if (googleads) googleads->ShowInterstitial();
}

void GoogleAdsManager::RequestVideoReward() {
  if (googleads) googleads->RequestRewardBasedVideo();
}

void GoogleAdsManager::ShowVideoReward() {
  if (googleads) googleads->ShowVideo();
}

bool GoogleAdsManager::IsVideoAvailable() const { return googleads && googleads->isVideoLoaded; }

bool GoogleAdsManager::IsFullScreenAdShowing() const { return googleads && googleads->IsFullScreenAdShowing(); }

void GoogleAdsManager::CloseFullScreenAd() {
  if (googleads) googleads->CloseFullScreenAd();
}

void GoogleAdsManager::VideoRewardCompleted(const std::string& type, float amount) {
  OnVideoRewarded.Raise(type, amount);
  // Listeners serve one reward only; left in the list, this one's callback would run again for the
  // next video.
  OnVideoRewarded.Clear();
  RequestVideoRewardAfter(kVideoAfterReward);
}

// The adapter has already lowered its loaded flag when this runs, so the request is not turned
// away.
void GoogleAdsManager::Interstitial_OnAdClosed() { RequestInterstitial(); }

void GoogleAdsManager::Googleads_VideoFailedToLoad() {
  services.log->Debug("Video failed to load!");
  // The wait spaces out the retries: while loads keep failing, each failure schedules one further
  // request 30 seconds later.
  RequestVideoRewardAfter(kVideoAfterFailure);
}

void GoogleAdsManager::RequestVideoRewardAfter(float seconds) {
  // The delayed step holds the component weakly: gone by then, nothing is asked.
  const Ref<GoogleAdsManager> self(this);
  // If a video has loaded by the time the delay ends, the adapter ignores the request, so
  // overlapping delays do no more than repeat a check.
  engine().tweens().DelayedCall(seconds, [self] {
    if (self) self->RequestVideoReward();
  });
}

}  // namespace twinpath
