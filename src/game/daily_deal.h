#pragma once

#include <cstdint>
#include <string>

namespace twinpath {

// The daily deal: the same 13 levels for every player on a day, each level dealt from a seed made of
// the date and the level, so that the deal does not depend on anything played before it.
std::uint32_t DailySeed(const std::string& date, int level);

}  // namespace twinpath
