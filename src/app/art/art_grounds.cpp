/*
 * Looks up the fill behind a picture's text by sprite name and measures colour contrast.
 * PictureGround supplies the stops, GroundAt blends them at one height, and ContrastRatio compares
 * two colours through their linearised channels. The table is built on first use and then only
 * read.
 */
#include "app/art/art_grounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace twinpath {

namespace {

constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Kept in step with assets/: the art test finds every colour here in its picture's SVG.
const std::map<std::string, std::vector<GroundStop>, std::less<>>& Grounds() {
  // Stops must be listed in ascending height, because GroundAt takes the first one not less than
  // the height asked for.
  static const std::map<std::string, std::vector<GroundStop>, std::less<>> grounds = {
      {"ui/background", {{0.0f, Hex(0x2E7A84)}, {0.55f, Hex(0x22566A)}, {1.0f, Hex(0x183646)}}},
      {"ui/board", {{0.0f, Hex(0x0B2530, 0.5f)}}},
      {"ui/panel", {{0.0f, Hex(0xFFFFFF)}}},
      {"ui/pill", {{0.0f, Hex(0xE46B00)}, {0.9f, Hex(0xD25E00)}}},
      {"ui/pill_outline", {{0.0f, Hex(0xFFFFFF)}}},
      {"ui/round", {{0.0f, Hex(0xE46B00)}, {0.92f, Hex(0xD25E00)}}},
      {"ui/badge", {{0.0f, Hex(0xD32F2F)}}},
      {"ui/white", {{0.0f, Hex(0xFFFFFF)}}},
      {"ui/bar_track", {{0.0f, Hex(0x06202A, 0.45f)}}},
      {"tile/face", {{0.0f, Hex(0xFFFBF2)}, {1.0f, Hex(0xFBEBD2)}}},
  };
  return grounds;
}

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

const std::vector<GroundStop>& PictureGround(std::string_view sprite) {
  // Static, so the reference returned for an unknown name stays valid.
  static const std::vector<GroundStop> none;
  const auto found = Grounds().find(sprite);
  return found == Grounds().end() ? none : found->second;
}

Color GroundAt(const std::vector<GroundStop>& ground, float at) {
  if (ground.empty()) return {};
  if (at <= ground.front().at) return ground.front().color;
  for (std::size_t i = 1; i < ground.size(); ++i) {
    const GroundStop& a = ground[i - 1];
    const GroundStop& b = ground[i];
    if (at > b.at) continue;
    // On ui/background, 0.275 falls between stops 0 and 0.55, so t is 0.5 and the colour is
    // halfway.
    const float t = b.at > a.at ? (at - a.at) / (b.at - a.at) : 1.0f;
    return {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
            a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
  }
  return ground.back().color;
}

float RelativeLuminance(Color color) {
  // Alpha is ignored, so a translucent colour must be blended over its backdrop first.
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(Color a, Color b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  // Larger over smaller makes the argument order irrelevant; white and black give 1.05 / 0.05 =
  // 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace twinpath
