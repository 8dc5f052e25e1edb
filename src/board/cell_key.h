#pragma once

#include <cstdint>

namespace twinpath {

// The Zobrist key of a picture on a cell of the board model: a multiply-xorshift mix, random-looking
// enough that sums of keys do not cancel, and cheap enough for every tile a slide moves.
inline std::uint64_t CellKey(int cell, int picture) {
  std::uint64_t k = (static_cast<std::uint64_t>(cell) << 16 | static_cast<std::uint64_t>(picture + 1)) *
                    0x9E3779B97F4A7C15ULL;
  k ^= k >> 29;
  k *= 0xBF58476D1CE4E5B9ULL;
  return k ^ (k >> 32);
}

}  // namespace twinpath
