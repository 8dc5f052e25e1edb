/*
 * Turns ad requests into lines of text in one shared list, so that the calls and their order can
 * be checked. The banner, interstitial and video objects hold a reference to the service and
 * report through its Note, which appends the line and then tells onCall. The service must
 * therefore outlive any use of those objects.
 */
#include "platform/headless/recording_ad_service.h"

#include <algorithm>
#include <utility>

namespace twinpath {

std::string_view AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return "Top";
    case AdPosition::Bottom: return "Bottom";
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomRight: return "BottomRight";
    case AdPosition::Center: return "Center";
  }
  // A value that matches no case above ends here.
  return "Unknown";
}

void RecordingAdService::Banner::LoadAd(const AdRequest& request) {
  lastRequest = request;
  service_.Note("Banner.LoadAd");
}

void RecordingAdService::Interstitial::LoadAd(const AdRequest& request) {
  lastRequest = request;
  service_.Note("Interstitial.LoadAd");
}

void RecordingAdService::Video::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  lastRequest = request;
  service_.Note("RewardBasedVideo.LoadAd " + adUnitId);
}

std::vector<std::size_t> RecordingAdService::Video::ListenerCounts() const {
  return {OnAdLoaded.Count(),  OnAdFailedToLoad.Count(), OnAdOpened.Count(),
          OnAdStarted.Count(), OnAdRewarded.Count(),     OnAdClosed.Count(),
          OnAdLeavingApplication.Count()};
}

std::shared_ptr<BannerView> RecordingAdService::CreateBanner(const std::string& adUnitId, AdSize /*size*/,
                                                             AdPosition position) {
  auto banner = std::make_shared<Banner>(*this);
  // Only a weak reference is kept: the caller owns the banner, and banner() turns null once the
  // last owner lets go.
  banner_ = banner;
  Note("CreateBanner " + adUnitId + " " + std::string(AdPositionName(position)));
  return banner;
}

std::shared_ptr<InterstitialAd> RecordingAdService::CreateInterstitial(const std::string& adUnitId) {
  auto interstitial = std::make_shared<Interstitial>(*this);
  interstitial_ = interstitial;
  Note("CreateInterstitial " + adUnitId);
  return interstitial;
}

std::vector<std::string> RecordingAdService::CallsSince(std::size_t from) const {
  // A mark equal to the current count means nothing new: with 3 calls, from = 3 gives an empty
  // list and from = 1 the last two.
  if (from >= calls_.size()) return {};
  return {calls_.begin() + static_cast<std::ptrdiff_t>(from), calls_.end()};
}

int RecordingAdService::Count(std::string_view call) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

void RecordingAdService::Note(std::string call) {
  calls_.push_back(call);
  // The call is already listed when the handler runs, so the handler can find it in calls().
  if (onCall) onCall(calls_.back());
}

}  // namespace twinpath
