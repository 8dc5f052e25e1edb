#include "game/daily_deal.h"

namespace twinpath {

std::uint32_t DailySeed(const std::string& date, int level) {
  // FNV-1a over "date/level": fixed on every platform and compiler, unlike std::hash.
  std::uint32_t hash = 2166136261u;
  const std::string text = date + "/" + std::to_string(level);
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace twinpath
