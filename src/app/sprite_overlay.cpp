/*
 * Flattens two equally sized pixel pictures into one new sprite, blending each pixel pair in
 * floating point on packed 32-bit colours whose alpha sits in the low byte.
 */
#include "app/sprite_overlay.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace twinpath {

namespace {

float Channel(std::uint32_t rgba, int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; }

std::uint32_t Byte(float v, int shift) {
  return static_cast<std::uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)) << shift;
}

// Straight-alpha "over".
std::uint32_t Over(std::uint32_t below, std::uint32_t above) {
  const float aTop = Channel(above, 0);
  const float aBase = Channel(below, 0);
  const float a = aTop + aBase * (1.0f - aTop);
  // Both pixels are fully transparent here, and going on would divide by zero below.
  if (a <= 0.0f) return 0;
  std::uint32_t out = Byte(a, 0);
  for (int shift : {24, 16, 8}) {
    // Dividing by a undoes the alpha weighting: white at alpha 0.5 over opaque black gives a = 1
    // and c = 0.5.
    const float c = (Channel(above, shift) * aTop + Channel(below, shift) * aBase * (1.0f - aTop)) / a;
    out |= Byte(c, shift);
  }
  return out;
}

bool PlainPixels(const Sprite& sprite) {
  return sprite.sheet == nullptr && sprite.width > 0 && sprite.height > 0 &&
         sprite.pixels.size() == static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height);
}

}  // namespace

SpriteRef LayeredOver(const SpriteRef& base, const SpriteRef& top) {
  if (base == nullptr || top == nullptr || !PlainPixels(*base) || !PlainPixels(*top) ||
      base->width != top->width || base->height != top->height) {
    return top;
  }
  // Working on a copy keeps top's other fields and leaves both shared inputs unchanged.
  auto layered = std::make_shared<Sprite>(*top);
  layered->name = top->name + " over " + base->name;
  for (std::size_t i = 0; i < layered->pixels.size(); ++i) layered->pixels[i] = Over(base->pixels[i], top->pixels[i]);
  return layered;
}

}  // namespace twinpath
