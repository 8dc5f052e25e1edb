#include "ads/ad_manager.h"

#include "platform/platform.h"

namespace twinpath {

AdManager* AdManager::ads = nullptr;

// Without an instance there is no ad adapter behind the facade: the forwarding operations return at
// once, and nothing is shown or requested.
void AdManager::RequestBanner() {
  if (ads == nullptr) return;
}

void AdManager::ShowBanner() {
  if (ads == nullptr) return;
}

void AdManager::HideBanner() {
  if (ads == nullptr) return;
}

void AdManager::RequestInterstitial() {
  if (ads == nullptr) return;
}

void AdManager::ShowInterstitial() {
  if (ads == nullptr) return;
}

void AdManager::RequestVideoReward() {
  if (ads == nullptr) return;
}

bool AdManager::IsVideoAvailable() {
  if (ads == nullptr) return false;
  return false;
}

void AdManager::ShowVideoReward(RewardCallback onComplete) {
  if (ads == nullptr) return;
  (void)onComplete;
}

std::string AdManager::GetRateLink() {
  return "market://details?id=" + Platform::Current().os().ApplicationId();
}

void AdManager::Rate() {
  Platform& platform = Platform::Current();
  platform.os().OpenUrl(GetRateLink());
  platform.prefs().SetInt("Rated", 1);
}

}  // namespace twinpath
