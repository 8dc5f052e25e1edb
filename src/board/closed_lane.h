#pragma once

#include <bit>
#include <cstdint>

namespace twinpath {

// How many tiles a closed-up lane holds: they stand on its first cells from the end, so they are
// the run of set bits from the end's bit. Two bit scans, where counting every bit would be a
// library call on targets without a popcount instruction. `tiles` holds only the lane's cells of
// its row (or column) mask; `end` is the bit of the cell the lane closes up towards.
constexpr int TilesClosedUp(std::uint64_t tiles, int end, bool towardLow) {
  return towardLow ? std::countr_one(tiles >> end) : std::countl_one(tiles << (63 - end));
}

}  // namespace twinpath
