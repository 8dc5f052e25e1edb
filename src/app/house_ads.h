#pragma once

#include "platform/ads/offline_ad_config.h"

namespace twinpath {

// The offline ad service's configuration for the game: its tips (the slide of the level being played
// or of the next, timer mode's bonus, the keys) and the pictures it is drawn with, from the art
// catalogue. `latencySeconds` is how long a load takes.
OfflineAdConfig HouseAdConfig(double latencySeconds);

// The tips for a game at `level`: every other one about that level's slide ("Level 3", "After every
// match tiles slide right"), or about the next level's once `levelDone`; none about any other level.
std::vector<HouseAdTip> LevelTips(int level, bool levelDone);

}  // namespace twinpath
