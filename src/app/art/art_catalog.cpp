#include "app/art/art_catalog.h"

#include <array>
#include <string>

namespace twinpath {

namespace {

// Thirty pictures a player tells apart at a glance on a 64-pixel tile: each differs from the others in
// outline, and pictures of one main colour differ clearly in shape (the red apple, crab and mushroom;
// the yellow banana, chick, pineapple, bee and sunflower). No two round faces share a colour.
constexpr std::array<char32_t, kTilePictureCount> kEmoji = {
    U'\U0001F34E',  // red apple
    U'\U0001F980',  // crab
    U'\U0001F344',  // mushroom
    U'\U0001F98A',  // fox
    U'\U0001F955',  // carrot
    U'\U0001F98B',  // butterfly
    U'\U0001F34C',  // banana
    U'\U0001F424',  // baby chick
    U'\U0001F34D',  // pineapple
    U'\U0001F41D',  // honeybee
    U'\U0001F438',  // frog
    U'\U0001F951',  // avocado
    U'\U0001F349',  // watermelon
    U'\U0001F335',  // cactus
    U'\U0001F347',  // grapes
    U'\U0001F984',  // unicorn
    U'\U0001F437',  // pig
    U'\U0001F337',  // tulip
    U'\U0001F33B',  // sunflower
    U'\U0001F433',  // spouting whale
    U'\U0001F426',  // bird
    U'\U0001F43C',  // panda
    U'\U0001F427',  // penguin
    U'\U0001F418',  // elephant
    U'\U0001F9A9',  // flamingo
    U'\U0001F43B',  // bear
    U'\U0001F40C',  // snail
    U'\U0001F992',  // giraffe
    U'\U0001F352',  // cherries
    U'\U0001F346',  // aubergine
};

constexpr std::array<int, 2> kLargeTilePictures = {kMenuTilePicture, kLoadingTilePicture};
// As large as the largest of the menus' tile pictures is drawn (the main menu's, 94 units).
constexpr int kLargeTileSide = 96;

std::vector<SpriteSpec> MakeCatalogue() {
  std::vector<SpriteSpec> specs;
  auto add = [&specs](std::string name, int width, int height, SliceBorder slice = {}) {
    specs.push_back({std::move(name), width, height, slice});
  };
  for (int i = 0; i < kTilePictureCount; ++i) add(TileSpriteName(i), 64, 64);
  for (int picture : kLargeTilePictures) add(LargeTileSpriteName(picture), kLargeTileSide, kLargeTileSide);
  add("tile/face", 76, 76);
  add("tile/selected", 76, 76);
  add("tile/hint", 76, 76);
  add("tile/edge", 76, 76);
  add("ui/background", 16, 720);
  add("ui/board", 96, 96, {24, 24, 24, 24});
  add("ui/panel", 120, 120, {40, 40, 40, 40});
  // Nine-sliced pictures keep a few uniform rows and columns between their corners, so that stretching
  // them never leaves a gap or a notch in the middle of an edge.
  add("ui/pill", 96, 72, {36, 36, 31, 33});
  add("ui/pill_outline", 96, 72, {36, 36, 31, 33});
  add("ui/round", 72, 72);
  add("ui/badge", 30, 30);
  add("ui/bar_track", 40, 20, {10, 10, 9, 9});
  add("ui/bar_fill", 40, 20, {10, 10, 9, 9});
  add("ui/line", 40, 24, {12, 12, 11, 11});
  add("ui/blocker", 76, 76);
  add("ui/switch_on", 104, 56);
  add("ui/switch_off", 104, 56);
  add("ui/white", 4, 4);
  add("ui/cursor", 84, 84);
  for (const char* icon : {"pause", "hint", "shuffle", "auto", "settings", "sound", "music", "rate", "play", "timer",
                           "continue", "close", "home", "restart", "video", "next", "undo", "stats", "daily", "why",
                           "copy"}) {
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

std::string TileSpriteName(int picture) {
  std::string name = "tile/";
  if (picture >= 0 && picture < 10) name += '0';
  name += std::to_string(picture);
  return name;
}

std::string LargeTileSpriteName(int picture) { return "tile/large/" + TileSpriteName(picture).substr(5); }

std::map<std::string, char32_t, std::less<>> LargeTileGlyphs() {
  std::map<std::string, char32_t, std::less<>> glyphs;
  for (int picture : kLargeTilePictures) glyphs.emplace(LargeTileSpriteName(picture), TileEmoji(picture));
  return glyphs;
}

std::map<std::string, char32_t, std::less<>> TileGlyphs() {
  std::map<std::string, char32_t, std::less<>> glyphs;
  for (int i = 0; i < kTilePictureCount; ++i) glyphs.emplace(TileSpriteName(i), TileEmoji(i));
  return glyphs;
}

char32_t TileEmoji(int picture) {
  return picture >= 0 && picture < kTilePictureCount ? kEmoji[static_cast<std::size_t>(picture)] : U'\u2753';
}

}  // namespace twinpath
