/*
 * Looks up a browser's key name in a fixed table by exact, case-sensitive match and gives nothing
 * for a name not listed.
 */
#include "platform/web/web_input.h"

#include <array>
#include <utility>

namespace twinpath {

std::optional<Key> GameKey(std::string_view browserKey) {
  // Letters stand here in both cases because Shift or Caps Lock changes the reported name: "h"
  // becomes "H".
  static constexpr std::array<std::pair<std::string_view, Key>, 23> kKeys{{
      {"Escape", Key::Escape}, {"GoBack", Key::Escape}, {"BrowserBack", Key::Escape},
      {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
      {"Enter", Key::Enter}, {" ", Key::Space}, {"Tab", Key::Tab},
      {"h", Key::H}, {"H", Key::H}, {"s", Key::S}, {"S", Key::S}, {"a", Key::A}, {"A", Key::A},
      {"p", Key::P}, {"P", Key::P}, {"z", Key::Z}, {"Z", Key::Z},
      {"Left", Key::Left}, {"Right", Key::Right}, {"Esc", Key::Escape},
  }};
  for (const auto& [name, key] : kKeys) {
    if (name == browserKey) return key;
  }
  return std::nullopt;
}

}  // namespace twinpath
