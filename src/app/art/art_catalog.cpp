#include "app/art/art_catalog.h"

#include <array>
#include <string>

namespace twinpath {

namespace {

// Animals with distinct silhouettes and fruit and plants of distinct colours.
constexpr std::array<char32_t, kTilePictureCount> kEmoji = {
    U'\U0001F436', U'\U0001F431', U'\U0001F42D', U'\U0001F430', U'\U0001F98A', U'\U0001F43B',
    U'\U0001F43C', U'\U0001F428', U'\U0001F42F', U'\U0001F981', U'\U0001F42E', U'\U0001F437',
    U'\U0001F438', U'\U0001F435', U'\U0001F414', U'\U0001F427', U'\U0001F419', U'\U0001F422',
    U'\U0001F41D', U'\U0001F98B', U'\U0001F34E', U'\U0001F34C', U'\U0001F347', U'\U0001F353',
    U'\U0001F352', U'\U0001F34D', U'\U0001F951', U'\U0001F955', U'\U0001F344', U'\U0001F33B',
};

std::vector<SpriteSpec> MakeCatalogue() {
  std::vector<SpriteSpec> specs;
  auto add = [&specs](std::string name, int width, int height, SliceBorder slice = {}) {
    specs.push_back({std::move(name), width, height, slice});
  };
  for (int i = 0; i < kTilePictureCount; ++i) {
    std::string name = "tile/";
    if (i < 10) name += '0';
    name += std::to_string(i);
    add(std::move(name), 64, 64);
  }
  add("tile/face", 76, 76);
  add("tile/selected", 76, 76);
  add("tile/hint", 76, 76);
  add("ui/background", 16, 720);
  add("ui/board", 96, 96, {24, 24, 24, 24});
  add("ui/panel", 120, 120, {40, 40, 40, 40});
  add("ui/pill", 96, 72, {36, 36, 36, 36});
  add("ui/pill_outline", 96, 72, {36, 36, 36, 36});
  add("ui/round", 72, 72);
  add("ui/badge", 30, 30);
  add("ui/bar_track", 40, 20, {10, 10, 10, 10});
  add("ui/bar_fill", 40, 20, {10, 10, 10, 10});
  add("ui/line", 40, 24, {12, 12, 12, 12});
  add("ui/switch_on", 104, 56);
  add("ui/switch_off", 104, 56);
  add("ui/white", 4, 4);
  add("ui/cursor", 84, 84);
  for (const char* icon : {"pause", "hint", "shuffle", "auto", "settings", "sound", "music", "rate", "play", "timer",
                           "continue", "close", "home", "restart", "video", "next"}) {
    add(std::string("icon/") + icon, 48, 48);
  }
  for (const char* deco : {"sparkle", "leaf", "star"}) add(std::string("deco/") + deco, 64, 64);
  add("app/icon", 64, 64);
  return specs;
}

}  // namespace

const std::vector<SpriteSpec>& ArtCatalogue() {
  static const std::vector<SpriteSpec> catalogue = MakeCatalogue();
  return catalogue;
}

char32_t TileEmoji(int picture) {
  return picture >= 0 && picture < kTilePictureCount ? kEmoji[static_cast<std::size_t>(picture)] : U'\u2753';
}

}  // namespace twinpath
