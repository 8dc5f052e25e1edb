/*
 * Checks LayeredOver, which lays one picture over another pixel by pixel. Small sprites are built
 * in memory, then either blended and compared with a table of colours, or paired with a base that
 * cannot be combined, where the overlay itself must come back.
 */
#include "app/sprite_overlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace twinpath {
namespace {

// The pixel count is not checked against the size, which lets a caller pass an empty list to get a
// sprite that has dimensions but no pixels of its own.
SpriteRef Pixels(std::vector<std::uint32_t> pixels, int width, int height) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "picture";
  sprite->width = width;
  sprite->height = height;
  sprite->pixels = std::move(pixels);
  sprite->pixelsPerUnit = 2.0f;
  return sprite;
}

TEST(SpriteOverlay, TheOverlayCoversTheBaseWhereItIsOpaqueAndLetsItThroughWhereItIsClear) {
  struct Case {
    const char* name;
    std::uint32_t base;
    std::uint32_t top;
    std::uint32_t expected;
  };
  // Colours are 0xRRGGBBAA. In the half case white at alpha 0x80 over opaque black gives 255 * 128
  // / 255 = 128, or 0x80, in each colour channel, and the result stays opaque.
  const Case cases[] = {
      {"opaque overlay wins", 0xFFF6E5FFu, 0xFFB300FFu, 0xFFB300FFu},
      {"clear overlay shows the face", 0xFFF6E5FFu, 0x00000000u, 0xFFF6E5FFu},
      {"half overlay blends", 0x000000FFu, 0xFFFFFF80u, 0x808080FFu},
      {"overlay over nothing keeps its own alpha", 0x00000000u, 0x29B6F680u, 0x29B6F680u},
      {"nothing over nothing", 0x00000000u, 0x00000000u, 0x00000000u},
  };
  for (const Case& c : cases) {
    const SpriteRef layered = LayeredOver(Pixels({c.base}, 1, 1), Pixels({c.top}, 1, 1));
    ASSERT_EQ(layered->pixels.size(), 1u) << c.name;
    EXPECT_EQ(layered->pixels[0], c.expected) << c.name << std::hex << " got " << layered->pixels[0];
    EXPECT_EQ(layered->pixelsPerUnit, 2.0f) << c.name;
  }
}

TEST(SpriteOverlay, PicturesThatCannotBeLayeredGiveTheOverlayUnchanged) {
  const SpriteRef top = Pixels({0xFF0000FFu, 0xFF0000FFu}, 2, 1);
  auto placeholder = std::make_shared<Sprite>();
  placeholder->width = 2;
  placeholder->height = 1;
  auto cut = std::make_shared<Sprite>(*Pixels({}, 2, 1));
  cut->sheet = Pixels({0u, 0u}, 2, 1);
  struct Case {
    const char* name;
    SpriteRef base;
  };
  for (const Case& c : {Case{"no base", nullptr}, Case{"another size", Pixels({0u}, 1, 1)},
                        Case{"a placeholder without pixels", placeholder}, Case{"a picture cut from a sheet", cut}}) {
    // Compares the shared pointers, so an equal copy of the overlay would fail.
    EXPECT_EQ(LayeredOver(c.base, top), top) << c.name;
  }
}

}  // namespace
}  // namespace twinpath
