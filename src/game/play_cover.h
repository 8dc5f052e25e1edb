#pragma once

#include <cstdint>
#include <string>

namespace twinpath {

// What may cover play: the player can play only while nothing does. The clock runs and the board takes
// taps only then; each cover is set and lifted by the one thing that owns it.
enum class Cover : std::uint8_t {
  Menu,     // the main menu is up (no game in play)
  Pause,    // the pause popup
  Ending,   // a level's or a game's end, with its popup
  Leaving,  // on the way to the main menu, the tiles shrinking away
  Ad,       // a full-window ad
  Away,     // the window lost focus or was minimised
  Dealing,  // the tiles are still being dealt
};

// The set of covers over play.
class PlayCover {
 public:
  void Set(Cover cover, bool on);
  bool Has(Cover cover) const { return (bits_ & Bit(cover)) != 0; }
  bool Any() const { return bits_ != 0; }
  // "pause, ad": the covers, for log lines.
  std::string Describe() const;

 private:
  static std::uint8_t Bit(Cover cover) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(cover)); }
  std::uint8_t bits_ = Bit(Cover::Menu);
};

}  // namespace twinpath
