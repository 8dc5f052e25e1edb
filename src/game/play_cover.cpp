/*
 * Holds the covers as one bit each, so several can lie over play at once and lifting one leaves
 * the others.
 */
#include "game/play_cover.h"

namespace twinpath {

void PlayCover::Set(Cover cover, bool on) {
  bits_ = on ? static_cast<std::uint8_t>(bits_ | Bit(cover)) : static_cast<std::uint8_t>(bits_ & ~Bit(cover));
}

std::string PlayCover::Describe() const {
  // In the order of Cover, since bit i is named by entry i.
  static constexpr const char* kNames[] = {"main menu", "pause", "ending", "leaving", "ad", "away", "dealing"};
  std::string text;
  for (unsigned i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
    if ((bits_ & (1u << i)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += kNames[i];
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace twinpath
