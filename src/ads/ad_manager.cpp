/*
 * Passes static ad calls to the adapter of one registered component, and sends analytics and
 * rating through that component's services, or the running platform's when none is registered.
 * Awake registers the instance, Start sets up the adapter and queues the first requests, and
 * OnDestroy unregisters it. Regaining focus tries an interstitial, paced by the shared time in
 * lastdt.
 */
#include "ads/ad_manager.h"

#include "platform/game_object.h"
#include "platform/platform.h"

namespace twinpath {

AdManager* AdManager::ads = nullptr;
double AdManager::lastdt = 0.0;

namespace {

// Null both when no instance is registered and when its adapter reference is empty, so callers
// need one check.
GoogleAdsManager* Adapter(AdManager* ads) { return ads != nullptr ? ads->googleadsmanager.get() : nullptr; }

double SteadyNow(const Services& services) { return services.clock->MonotonicSeconds(); }

}  // namespace

void AdManager::Awake() {
  if (ads != nullptr) {
    // The first instance keeps running; this copy never reaches its start.
    engine().DestroyImmediate(gameObject().ref());
    return;
  }
  ads = this;
  lastdt = SteadyNow(services);
  engine().DontDestroyOnLoad(gameObject());
}

void AdManager::Start() {
  Analytics& analytics = *services.analytics;
  analytics.LogEvent(analytics.LoginEventName());
  if (GoogleAdsManager* adapter = googleadsmanager.get()) adapter->InitAdmob();
  // Pacing restarts here, so with the default delay no interstitial is tried in the first three
  // minutes after this.
  lastdt = SteadyNow(services);
  RequestBanner();
  // The callbacks capture nothing and look the instance up when they fire, so one destroyed during
  // the delay is not touched.
  engine().tweens().DelayedCall(kFirstRequestsDelay, [] { RequestInterstitial(); });
  engine().tweens().DelayedCall(kFirstRequestsDelay, [] { RequestVideoReward(); });
}

void AdManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  try {
    ShowInterstitial();
  } catch (...) {
    // An attempt that fails on regaining focus is dropped; the game goes on.
  }
}

void AdManager::OnDestroy() {
  // A duplicate destroyed from Awake also comes through here and must not unregister the first
  // instance.
  if (ads == this) ads = nullptr;
}

void AdManager::RequestBanner() {
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->RequestBanner();
}

void AdManager::ShowBanner() {
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->ShowBanner();
}

void AdManager::HideBanner() {
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->HideBanner();
}

void AdManager::RequestInterstitial() {
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->RequestInterstitial();
}

void AdManager::ShowInterstitial() {
  if (ads == nullptr) return;
  // With a delay of 3 and lastdt at 100 s, a call at 279 s gives about 2.98 and returns; at 280 s
  // it gives 3 and goes on.
  const double minutes = (SteadyNow(ads->services) - lastdt) / 60.0;
  // Not-a-number in the delay compares false: no attempt.
  if (!(minutes >= static_cast<double>(ads->DelayToShowInterstitial))) return;
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->ShowInterstitial();
  // Set after the call, so an attempt that throws leaves the old time and the next focus can try
  // again.
  lastdt = SteadyNow(ads->services);
}

void AdManager::RequestVideoReward() {
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->RequestVideoReward();
}

bool AdManager::IsVideoAvailable() {
  const GoogleAdsManager* adapter = Adapter(ads);
  return adapter != nullptr && adapter->IsVideoAvailable();
}

bool AdManager::CoversScreen() {
  const GoogleAdsManager* adapter = Adapter(ads);
  return adapter != nullptr && adapter->IsFullScreenAdShowing();
}

void AdManager::CloseFullScreenAd() {
  if (GoogleAdsManager* adapter = Adapter(ads)) adapter->CloseFullScreenAd();
}

void AdManager::ShowVideoReward(RewardCallback onComplete) {
  GoogleAdsManager* adapter = Adapter(ads);
  if (adapter == nullptr) return;
  adapter->OnVideoRewarded.Add(std::move(onComplete));
  adapter->ShowVideoReward();
}

const Services& AdManager::Door() { return ads != nullptr ? ads->services : Platform::Current().services(); }

void AdManager::LogScreen(std::string_view s) { Door().analytics->LogEvent(s); }

void AdManager::LogEvent(std::string_view category, std::string_view action, std::int64_t value) {
  Door().analytics->LogEvent(category, action, value);
}

std::string AdManager::GetRateLink() {
  return "market://details?id=" + Door().os->ApplicationId();
}

bool AdManager::Rate() {
  const Services& door = Door();
  // "Rated" is stored in any case; the caller tells the player when no browser opened.
  const bool opened = door.os->OpenUrl(door.store->Openable(GetRateLink()));
  door.prefs->SetInt("Rated", 1);
  return opened;
}

}  // namespace twinpath
