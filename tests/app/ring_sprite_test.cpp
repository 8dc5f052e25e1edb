/*
 * Samples single pixels of the sprite from RoundedRing to show that it is a white outline, clear
 * inside and outside, with corner insets that let it stretch as a nine-slice.
 */
#include "app/ring_sprite.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace twinpath {
namespace {

// Rows lie one after another, so (x, y) is at y * width + x. Alpha is the low byte, the colour the
// 24 bits above it.
std::uint32_t AlphaAt(const Sprite& s, int x, int y) {
  return s.pixels[static_cast<std::size_t>(y * s.width + x)] & 0xFFu;
}

TEST(RoundedRing, IsAnOutlineThatStretchesWithoutBendingItsCorners) {
  const SpriteRef ring = RoundedRing(20.0f, 4.0f, 2.0f);
  ASSERT_EQ(ring->width, ring->height);
  ASSERT_EQ(ring->pixels.size(), static_cast<std::size_t>(ring->width * ring->height));
  const int mid = ring->width / 2;
  const int last = ring->width - 1;
  // A corner of 20 units at 2 pixels per unit gives 40 pixels.
  EXPECT_EQ(ring->slice.left, 40) << "the corners are the nine-slice's insets, in pixels";
  EXPECT_EQ(ring->slice.bottom, 40);
  EXPECT_EQ(ring->pixelsPerUnit, 2.0f);
  struct Probe {
    const char* where;
    int x;
    int y;
    bool opaque;
  };
  for (const Probe& p : {Probe{"on the top edge's middle", mid, 3, true}, Probe{"on the left edge's middle", 3, mid, true},
                         Probe{"on the right edge's middle", last - 3, mid, true},
                         Probe{"the middle is clear", mid, mid, false}, Probe{"the corner outside the curve", 0, 0, false},
                         Probe{"just inside the line", mid, 12, false}}) {
    EXPECT_EQ(AlphaAt(*ring, p.x, p.y) > 200u, p.opaque) << p.where << ": alpha " << AlphaAt(*ring, p.x, p.y);
    EXPECT_EQ(ring->pixels[static_cast<std::size_t>(p.y * ring->width + p.x)] >> 8, 0xFFFFFFu) << "white, for a tint";
  }
}

}  // namespace
}  // namespace twinpath
