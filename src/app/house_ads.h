#pragma once

#include "platform/ads/offline_ad_config.h"

namespace twinpath {

// The offline ad service's configuration for the game: its tips (the slide of a level, timer mode's
// bonus, the keys) and the pictures it is drawn with, from the art catalogue. `latencySeconds` is how
// long a load takes.
OfflineAdConfig HouseAdConfig(double latencySeconds);

}  // namespace twinpath
