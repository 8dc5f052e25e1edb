/*
 * Turns a house ad configuration into one the ad service can work with. Each number is tested on
 * its own copy, and one that fails is logged together with the value taking its place before it is
 * overwritten, so the log line still shows what was given.
 */
#include "platform/ads/offline_ad_config.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace twinpath {

namespace {

template <class T>
std::string Text(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

void Refuse(Log& log, const char* field, const std::string& value, const std::string& used) {
  log.Error(std::string("House ads: ") + field + " " + value + " is unusable; using " + used);
}

}  // namespace

OfflineAdConfig CheckedAdConfig(OfflineAdConfig config, Log& log) {
  const OfflineAdConfig defaults;
  // NaN has to be caught first: it compares false with both bounds, so the range test below would
  // let it through. An infinite rate is clamped like any other, +inf to 1.
  if (std::isnan(config.fillRate)) {
    Refuse(log, "fill rate", Text(config.fillRate), Text(defaults.fillRate));
    config.fillRate = defaults.fillRate;
  } else if (config.fillRate < 0.0 || config.fillRate > 1.0) {
    const double clamped = config.fillRate < 0.0 ? 0.0 : 1.0;
    Refuse(log, "fill rate", Text(config.fillRate), Text(clamped));
    config.fillRate = clamped;
  }
  if (!std::isfinite(config.latencySeconds) || config.latencySeconds < 0.0) {
    Refuse(log, "latency", Text(config.latencySeconds), Text(defaults.latencySeconds));
    config.latencySeconds = defaults.latencySeconds;
  }
  // Zero is refused here, though the latency may be zero.
  if (!std::isfinite(config.videoSeconds) || config.videoSeconds <= 0.0) {
    Refuse(log, "video length", Text(config.videoSeconds), Text(defaults.videoSeconds));
    config.videoSeconds = defaults.videoSeconds;
  }
  constexpr double kLargestCount = static_cast<double>(std::numeric_limits<int>::max());
  if (!std::isfinite(config.rewardAmount) || config.rewardAmount < 0.0 || config.rewardAmount > kLargestCount) {
    Refuse(log, "reward amount", Text(config.rewardAmount), Text(defaults.rewardAmount));
    config.rewardAmount = defaults.rewardAmount;
  }
  // The pointers lead into the by-value parameter, so writing through them changes the copy that
  // is returned.
  for (auto [field, count] : {std::pair{"banner failures", &config.failBannerLoads},
                              std::pair{"interstitial failures", &config.failInterstitialLoads},
                              std::pair{"video failures", &config.failVideoLoads}}) {
    if (*count < 0) {
      Refuse(log, field, Text(*count), "0");
      *count = 0;
    }
  }
  return config;
}

}  // namespace twinpath
