#include "app/art/art_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace twinpath {
namespace {

TEST(ArtCatalogue, NamesAreUniqueAndNineSlicesKeepAMiddle) {
  std::set<std::string> names;
  for (const SpriteSpec& spec : ArtCatalogue()) {
    EXPECT_TRUE(names.insert(spec.name).second) << spec.name << " twice";
    EXPECT_GT(spec.width, 0) << spec.name;
    EXPECT_GT(spec.height, 0) << spec.name;
    // Nine-slice corners leave a middle to stretch along both axes: without one, a stretched edge has a gap.
    if (spec.slice.any()) {
      EXPECT_LT(spec.slice.left + spec.slice.right, spec.width) << spec.name;
      EXPECT_LT(spec.slice.top + spec.slice.bottom, spec.height) << spec.name;
    }
  }
}

TEST(ArtCatalogue, EachTilePictureHasItsOwnEmojiAndName) {
  const auto glyphs = TileGlyphs();
  ASSERT_EQ(glyphs.size(), static_cast<std::size_t>(kTilePictureCount));
  std::set<char32_t> emoji;
  for (int i = 0; i < kTilePictureCount; ++i) {
    const std::string name = TileSpriteName(i);
    EXPECT_EQ(name.size(), 7u) << name;
    ASSERT_TRUE(glyphs.contains(name)) << name;
    EXPECT_EQ(glyphs.at(name), TileEmoji(i));
    emoji.insert(TileEmoji(i));
  }
  EXPECT_EQ(emoji.size(), static_cast<std::size_t>(kTilePictureCount)) << "two tiles share an emoji";
  EXPECT_EQ(TileSpriteName(7), "tile/07");
  EXPECT_EQ(TileSpriteName(29), "tile/29");
  EXPECT_EQ(TileEmoji(-1), TileEmoji(kTilePictureCount)) << "pictures outside the set share one stand-in";
  EXPECT_FALSE(emoji.contains(TileEmoji(-1)));
}

}  // namespace
}  // namespace twinpath
