#pragma once

#include <memory>

#include "platform/ad_service.h"
#include "platform/ads/offline_ad_config.h"
#include "platform/geometry.h"

namespace twinpath {

// An ad service that works on every machine without a network: it serves the game's own house ads,
// each telling the player something worth knowing about the game. A load's result comes on the main
// loop after the configured latency (the next frame for none), never inside the call that started it;
// loads fail as configured (ads off, fill rate, forced failures) and when the ad unit or a test device
// of the request is malformed (one error line per bad value). The rewarded video is a card with a
// countdown: the reward comes when it reaches zero, and closing it before then gives none.
//
// It reaches the engine, the assets and the log of the current platform when it first needs them, so
// it can be made before the platform that hands it out.
class OfflineAdService : public AdService {
 public:
  explicit OfflineAdService(OfflineAdConfig config = {}, Vec2 canvas = {1280.0f, 720.0f});
  ~OfflineAdService() override;

  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  RewardBasedVideoAd& RewardBasedVideo() override;

  const OfflineAdConfig& config() const;
  // Takes effect from the next load on.
  void Configure(OfflineAdConfig config);

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace twinpath
