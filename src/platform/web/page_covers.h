#pragma once

#include <cstdint>

namespace twinpath {

// What can hide play on a page, each reported on its own by the browser: another tab or app in front,
// the window without focus, the "Turn your phone" card over an upright phone, and a restart into a
// new version. Play is covered while any of them holds; the game hears only when that changes.
enum class PageCover : std::uint8_t { Hidden, Blurred, Portrait, Restarting };

class PageCovers {
 public:
  // Records one cover; true when play went from shown to covered or back.
  bool Set(PageCover cover, bool on) {
    const bool was = covered();
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(cover));
    held_ = static_cast<std::uint8_t>(on ? held_ | bit : held_ & ~bit);
    return was != covered();
  }
  bool covered() const { return held_ != 0; }

 private:
  std::uint8_t held_ = 0;
};

}  // namespace twinpath
