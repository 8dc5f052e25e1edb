#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace twinpath {

// Something worth knowing about the game, told by a house ad.
struct HouseAdTip {
  std::string heading;  // "Level 8"
  std::string text;     // "Tiles slide towards the middle after every match"
};

// The pictures the house ads are drawn with, by the names the assets service knows. An empty name draws
// a plain tinted rectangle.
struct HouseAdLook {
  std::string panel;   // the interstitial's and the video's card, and the banner's strip
  std::string button;  // the close button's background
  std::string close;   // the close button's icon
  std::string video;   // the rewarded video's badge
  std::string dim;     // the full-window backdrop behind a card
};

// How the offline ad service behaves. Tests and players who want no ads change it; the game's own
// start fills the tips and the look.
struct OfflineAdConfig {
  bool enabled = true;         // false: every load fails, quietly
  double fillRate = 1.0;       // share of loads that succeed, 0..1
  int failBannerLoads = 0;     // the next N loads of each kind fail
  int failInterstitialLoads = 0;
  int failVideoLoads = 0;
  double latencySeconds = 0.0;  // from a load to its result (0: the next frame)
  std::string rewardType = "shuffle";
  double rewardAmount = 1.0;
  double videoSeconds = 5.0;  // the rewarded video's countdown
  std::uint32_t seed = 1;     // draws of the fill rate
  std::vector<HouseAdTip> tips;
  // Tips that fit the moment (the level being played); when it gives any, one of them is told
  // rather than one of `tips`.
  std::function<std::vector<HouseAdTip>()> tipsNow;
  HouseAdLook look;
};

// The configuration with every unusable number replaced by its default (one error line each): a fill
// rate outside 0..1 is clamped, a negative or non-finite latency, countdown or reward amount (or one
// beyond the range of an integer) becomes the default, a negative failure count 0.
OfflineAdConfig CheckedAdConfig(OfflineAdConfig config, Log& log);

}  // namespace twinpath
