/*
 * Checks the rules that lookups by name rely on: catalogue names are unique, sizes are positive,
 * and tile indices map one to one onto names and emoji.
 */
#include "app/art/art_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace twinpath {
namespace {

TEST(ArtCatalogue, NamesAreUniqueAndNineSlicesKeepAMiddle) {
  std::set<std::string> names;
  for (const SpriteSpec& entry : ArtCatalogue()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
    EXPECT_GT(entry.width, 0) << entry.name;
    EXPECT_GT(entry.height, 0) << entry.name;
    // Nine-slice corners leave a middle to stretch along both axes: without one, a stretched edge has a gap.
    if (entry.slice.any()) {
      // Strictly less, so insets that just meet fail too: 30 + 30 in a width of 60 would leave no
      // middle.
      EXPECT_LT(entry.slice.left + entry.slice.right, entry.width) << entry.name;
      EXPECT_LT(entry.slice.top + entry.slice.bottom, entry.height) << entry.name;
    }
  }
}

TEST(ArtCatalogue, EachTilePictureHasItsOwnEmojiAndName) {
  const auto glyphs = TileGlyphs();
  ASSERT_EQ(glyphs.size(), static_cast<std::size_t>(kTilePictureCount));
  std::set<char32_t> emoji;
  for (int i = 0; i < kTilePictureCount; ++i) {
    const std::string name = TileSpriteName(i);
    // "tile/" plus two digits: the index is padded with a zero, so 7 becomes "tile/07".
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
