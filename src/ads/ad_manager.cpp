#include "ads/ad_manager.h"

#include "platform/platform.h"

namespace twinpath {

AdManager* AdManager::ads = nullptr;
std::function<void(const std::string&)> AdManager::requestListener;

namespace {

void Tell(const char* request) {
  if (AdManager::requestListener) AdManager::requestListener(request);
}

}  // namespace

// Without an instance there is no ad adapter behind the facade: the forwarding operations return at
// once, and nothing is shown or requested.
void AdManager::RequestBanner() {
  Tell("RequestBanner");
  if (ads == nullptr) return;
}

void AdManager::ShowBanner() {
  Tell("ShowBanner");
  if (ads == nullptr) return;
}

void AdManager::HideBanner() {
  Tell("HideBanner");
  if (ads == nullptr) return;
}

void AdManager::RequestInterstitial() {
  Tell("RequestInterstitial");
  if (ads == nullptr) return;
}

void AdManager::ShowInterstitial() {
  Tell("ShowInterstitial");
  if (ads == nullptr) return;
}

void AdManager::RequestVideoReward() {
  Tell("RequestVideoReward");
  if (ads == nullptr) return;
}

bool AdManager::IsVideoAvailable() {
  Tell("IsVideoAvailable");
  if (ads == nullptr) return false;
  return false;
}

void AdManager::ShowVideoReward(RewardCallback onComplete) {
  Tell("ShowVideoReward");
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
