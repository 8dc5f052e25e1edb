/*
 * Builds sprites from the game's catalogue and art at several window scales and inspects their
 * sizes, insets and pixels. A sprite either owns its pixels or is a region of a shared sheet, and
 * the helpers read both kinds. Pixels are 32-bit values with red in the top byte and alpha in the
 * lowest. Each SdlAssets writes to a MemoryLog, so the failure tests can check both the
 * placeholder and how many errors were logged. The last tests exercise ResizeRgba and LayOutSheet
 * alone, with no files or font.
 */
#include "platform/sdl/sdl_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "platform/headless/memory_log.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// Returns a fresh value each time, so a failure test can spoil one field, such as the font or the
// folder, and leave the other sources working.
ArtSources GameSources() { return ArtSources{.assetsDir = TWINPATH_ASSETS_DIR, .glyphs = TileGlyphs(), .largeGlyphs = LargeTileGlyphs()}; }

// Regions are half-open, so two that only share an edge do not overlap: with x 0 and width 64
// beside x 64, the test 64 < 64 fails.
bool Overlap(const SpriteRegion& a, const SpriteRegion& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const SpriteRegion& region, int width, int height) {
  return region.x >= 0 && region.y >= 0 && region.x + region.width <= width && region.y + region.height <= height;
}

// Copies the region out row by row, so the result depends on the picture and not on its place in
// the sheet, and two tiles can be compared. The sprite must have a sheet, as the pointer is
// followed unchecked.
std::vector<std::uint32_t> RegionPixels(const Sprite& sprite) {
  const Sprite& sheet = *sprite.sheet;
  std::vector<std::uint32_t> pixels;
  for (int y = sprite.region.y; y < sprite.region.y + sprite.region.height; ++y) {
    for (int x = sprite.region.x; x < sprite.region.x + sprite.region.width; ++x) {
      pixels.push_back(sheet.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                                    static_cast<std::size_t>(x)]);
    }
  }
  return pixels;
}

// The comparison is strict and looks at the low byte only, so colour plays no part in the count.
int PixelsAbove(const std::vector<std::uint32_t>& pixels, std::uint32_t alpha) {
  return static_cast<int>(
      std::count_if(pixels.begin(), pixels.end(), [alpha](std::uint32_t p) { return (p & 0xFF) > alpha; }));
}

TEST(SdlAssets, TilePicturesAreDistinctRegionsOfOneSheet) {
  MemoryLog log;
  SdlAssets assets(ArtCatalogue(), GameSources(), 1.0f, log);
  std::vector<SpriteRef> tiles;
  for (int i = 0; i < kTilePictureCount; ++i) tiles.push_back(assets.GetSprite(TileSpriteName(i)));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();

  std::set<std::vector<std::uint32_t>> looks;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Sprite& tile = *tiles[i];
    // This must stop the test on failure, because the lines below follow the sheet pointer.
    ASSERT_NE(tile.sheet, nullptr) << tile.name;
    EXPECT_EQ(tile.sheet, tiles[0]->sheet) << tile.name << " is on a sheet of its own";
    EXPECT_TRUE(tile.pixels.empty());
    EXPECT_EQ(tile.width, 64);
    EXPECT_EQ(tile.height, 64);
    EXPECT_TRUE(Inside(tile.region, tile.sheet->width, tile.sheet->height)) << tile.name;
    // Comparing with earlier tiles only is enough to meet each pair once.
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(tile.region, tiles[j]->region)) << tile.name << " / " << tiles[j]->name;
    const std::vector<std::uint32_t> pixels = RegionPixels(tile);
    // Even the slimmest emoji (the flamingo) covers an eighth of its square; an empty cell does not.
    EXPECT_GT(PixelsAbove(pixels, 200), 64 * 64 / 8) << tile.name;
    // Equal pictures collapse into one entry of the set, so a smaller set than the tile list means
    // a duplicate.
    looks.insert(pixels);
  }
  EXPECT_EQ(looks.size(), tiles.size()) << "two tiles look the same";

  // Between the regions the sheet is clear, so filtering at a tile's edge never picks up a neighbour.
  const Sprite& sheet = *tiles[0]->sheet;
  // Strays are counted and checked once, so a dirty sheet gives one failure instead of one for
  // each pixel.
  int strayPixels = 0;
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const bool inTile = std::any_of(tiles.begin(), tiles.end(),
                                      [x, y](const SpriteRef& tile) { return Overlap({x, y, 1, 1}, tile->region); });
      // The whole value must be zero, colour included, not just the alpha.
      if (!inTile && sheet.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                                  static_cast<std::size_t>(x)] != 0u) {
        ++strayPixels;
      }
    }
  }
  EXPECT_EQ(strayPixels, 0);
}

// The menus' large tiles get pictures of their own at their size, not the board's sheet stretched.
TEST(SdlAssets, LargeTilePicturesAreMadeAtTheirOwnSizeOffTheSheet) {
  // At 1.5 the large picture is 144 pixels wide and the board's is 96, so a picture made for the
  // wrong use shows up by its size.
  for (float scale : {1.0f, 1.5f}) {
    SCOPED_TRACE(scale);
    MemoryLog log;
    SdlAssets assets(ArtCatalogue(), GameSources(), scale, log);
    const SpriteRef board = assets.GetSprite(TileSpriteName(kMenuTilePicture));
    const SpriteRef large = assets.GetSprite(LargeTileSpriteName(kMenuTilePicture));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_EQ(large->sheet, nullptr);
    EXPECT_EQ(large->width, static_cast<int>(std::lround(96 * scale)));
    EXPECT_EQ(large->height, large->width);
    EXPECT_EQ(board->width, static_cast<int>(std::lround(64 * scale))) << "the board's pictures keep their size";
    EXPECT_GT(PixelsAbove(large->pixels, 200), large->width * large->height / 4) << "the fox fills its square";
  }
}

TEST(SdlAssets, EveryCataloguePictureIsMadeFromTheGamesArt) {
  MemoryLog log;
  SdlAssets assets(ArtCatalogue(), GameSources(), 1.0f, log);
  assets.Prepare();
  // Comparing with an empty list, rather than calling empty(), makes a failure print the messages
  // themselves.
  EXPECT_EQ(log.errors(), std::vector<std::string>{});
  for (const SpriteSpec& entry : ArtCatalogue()) {
    const SpriteRef sprite = assets.GetSprite(entry.name);
    EXPECT_EQ(sprite->width, entry.width) << entry.name;
    EXPECT_EQ(sprite->height, entry.height) << entry.name;
    // A sprite on a sheet has no pixels of its own, so they have to be read through its region.
    const std::vector<std::uint32_t> pixels = sprite->sheet ? RegionPixels(*sprite) : sprite->pixels;
    EXPECT_GT(PixelsAbove(pixels, 16), 0) << entry.name << " is empty";
  }
}

// The name becomes part of the test's name, where the test library accepts only letters, digits
// and underscores; hence words instead of the number.
struct ScaleCase {
  const char* name;
  float scale;
};

class SvgAtScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SvgAtScale, SizeAndInsetsFollowTheWindowsScale) {
  MemoryLog log;
  const float scale = GetParam().scale;
  SdlAssets assets(ArtCatalogue(), GameSources(), scale, log);
  const SpriteRef pill = assets.GetSprite("ui/pill");
  const SpriteSpec& entry = *std::find_if(ArtCatalogue().begin(), ArtCatalogue().end(),
                                         [](const SpriteSpec& entry) { return entry.name == "ui/pill"; });
  // Rounds to the nearest pixel, as the sprite's size and insets are expected to do, each on its
  // own.
  auto pixels = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
  EXPECT_EQ(pill->width, pixels(entry.width));
  EXPECT_EQ(pill->height, pixels(entry.height));
  EXPECT_EQ(pill->slice.left, pixels(entry.slice.left));
  EXPECT_EQ(pill->slice.right, pixels(entry.slice.right));
  EXPECT_EQ(pill->slice.top, pixels(entry.slice.top));
  EXPECT_EQ(pill->slice.bottom, pixels(entry.slice.bottom));
  EXPECT_FLOAT_EQ(pill->pixelsPerUnit, scale);
  ASSERT_EQ(pill->pixels.size(), static_cast<std::size_t>(pill->width) * static_cast<std::size_t>(pill->height));
  // The pill's middle is filled orange and its corner is clear: the drawing fills the picture at any scale.
  const std::uint32_t middle = pill->pixels[static_cast<std::size_t>(pill->height / 2 * pill->width + pill->width / 2)];
  EXPECT_EQ(middle & 0xFF, 0xFFu);
  // A deep orange: red high, green about half of it, under which white captions still read.
  EXPECT_GT(middle >> 24, 0xC0u) << std::hex << middle;
  EXPECT_LT((middle >> 16) & 0xFF, 0x80u) << std::hex << middle;
  EXPECT_EQ(pill->pixels[0] & 0xFF, 0u);

  const SpriteRef tile = assets.GetSprite("tile/00");
  // A plain cast is exact here, since the scales used give whole numbers: 64, 96 and 128.
  EXPECT_EQ(tile->width, static_cast<int>(64 * scale));
  EXPECT_FLOAT_EQ(tile->pixelsPerUnit, scale);
  EXPECT_TRUE(log.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, SvgAtScale,
                         ::testing::Values(ScaleCase{"Canvas", 1.0f}, ScaleCase{"OneAndAHalf", 1.5f},
                                           ScaleCase{"Double", 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// All tiles share one font, so its absence is expected as a single error and not one for each
// tile. At scale 2 the 64-unit tiles become 128 pixels, and each placeholder holds its own pixels
// because there is no sheet to point into.
TEST(SdlAssets, WithoutTheEmojiFontTilesArePlaceholdersAndOneLineSaysWhy) {
  MemoryLog log;
  ArtSources sources = GameSources();
  sources.emojiFont = "/nonexistent/NoEmoji.ttf";
  SdlAssets assets(ArtCatalogue(), sources, 2.0f, log);
  std::set<std::vector<std::uint32_t>> looks;
  for (int i = 0; i < kTilePictureCount; ++i) {
    const SpriteRef tile = assets.GetSprite(TileSpriteName(i));
    EXPECT_EQ(tile->width, 128);
    EXPECT_EQ(tile->height, 128);
    EXPECT_EQ(tile->pixels.size(), 128u * 128u);
    looks.insert(tile->pixels);
  }
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("/nonexistent/NoEmoji.ttf"));
  // Placeholders still differ, so the board stays playable.
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kTilePictureCount));
  // The other art is unaffected.
  EXPECT_FALSE(assets.GetSprite("ui/panel")->pixels.empty());
  // Still the one line about the font: fetching the panel added no error.
  EXPECT_EQ(log.errors().size(), 1u);
}

// The expected figures are the catalogue's units times 1.5: 120 gives 180 for the sides and 40
// gives 60 for the top inset. A placeholder therefore keeps the layout of the picture it replaces.
TEST(SdlAssets, AMissingFileGivesAPlaceholderOfTheCataloguesSizeOnce) {
  MemoryLog log;
  ArtSources sources = GameSources();
  sources.assetsDir = std::filesystem::temp_directory_path() / "twinpath-no-art-here";
  SdlAssets assets(ArtCatalogue(), sources, 1.5f, log);
  const SpriteRef panel = assets.GetSprite("ui/panel");
  EXPECT_EQ(panel->width, 180);
  EXPECT_EQ(panel->height, 180);
  EXPECT_EQ(panel->slice.top, 60);
  EXPECT_EQ(panel->pixels.size(), 180u * 180u);
  // The second request must return the same sprite, and the log check after it shows that the
  // file's error is not repeated.
  EXPECT_EQ(assets.GetSprite("ui/panel"), panel);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("ui/panel.svg"));
}

// With no catalogue entry there is no size to follow, so the placeholder is 64 by 64 at scale 1.
TEST(SdlAssets, ANameOutsideTheCatalogueGivesASquarePlaceholder) {
  MemoryLog log;
  SdlAssets assets(ArtCatalogue(), GameSources(), 1.0f, log);
  const SpriteRef unknown = assets.GetSprite("ui/no_such_picture");
  EXPECT_EQ(unknown->width, 64);
  EXPECT_EQ(unknown->height, 64);
  EXPECT_FALSE(unknown->pixels.empty());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("ui/no_such_picture"));
}

// One missing glyph must not cost the others their sheet: the first tile still lies on one, while
// the second stands alone with its own pixels.
TEST(SdlAssets, AGlyphTheFontLacksIsAPlaceholder) {
  MemoryLog log;
  ArtSources sources = GameSources();
  sources.glyphs = {{"tile/00", U'\U0001F34E'}, {"tile/01", U'\U000F0000'}};  // the second is a private-use point
  SdlAssets assets(ArtCatalogue(), sources, 1.0f, log);
  EXPECT_NE(assets.GetSprite("tile/00")->sheet, nullptr);
  const SpriteRef missing = assets.GetSprite("tile/01");
  EXPECT_EQ(missing->sheet, nullptr);
  EXPECT_EQ(missing->width, 64);
  EXPECT_FALSE(missing->pixels.empty());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("U+F0000"));
}

TEST(ResizeRgba, TransparentNeighboursLeaveNoDarkFringe) {
  // Opaque orange beside fully transparent black: the average is half-covered orange, not brown.
  const std::vector<std::uint32_t> source = {0xFF8A00FF, 0x00000000};
  const std::vector<std::uint32_t> out = ResizeRgba(source, 2, 1, 1, 1);
  ASSERT_EQ(out.size(), 1u);
  // Colours are weighted by alpha, so red stays (255 * 255 + 0 * 0) / 255 = 255. A plain average
  // would halve it to about 127.
  EXPECT_EQ(out[0] >> 8, 0xFF8A00u);
  // The mean alpha is 127.5, so either way of rounding is accepted.
  EXPECT_NEAR(static_cast<int>(out[0] & 0xFF), 128, 1);
}

TEST(ResizeRgba, AveragesTheAreaUnderEachPixel) {
  // Four columns, white, white, black, black, halved: one white and one black pixel.
  const std::vector<std::uint32_t> source = {0xFFFFFFFF, 0xFFFFFFFF, 0x000000FF, 0x000000FF};
  EXPECT_EQ(ResizeRgba(source, 4, 1, 2, 1), (std::vector<std::uint32_t>{0xFFFFFFFF, 0x000000FF}));
  // Three columns into two: the middle column is shared equally.
  const std::vector<std::uint32_t> three = {0xFFFFFFFF, 0x808080FF, 0x000000FF};
  const std::vector<std::uint32_t> two = ResizeRgba(three, 3, 1, 2, 1);
  ASSERT_EQ(two.size(), 2u);
  // Each output pixel covers 1.5 source columns: (255 + 128 / 2) / 1.5 is about 212.7 on the left,
  // and (128 / 2 + 0) / 1.5 about 42.7 on the right. The tolerance of 1 allows for rounding.
  EXPECT_NEAR(static_cast<int>(two[0] >> 24), (255 * 2 + 128) / 3, 1);
  EXPECT_NEAR(static_cast<int>(two[1] >> 24), 128 / 3, 1);
  // Four by two needs eight pixels and the source has four, so the result is empty.
  EXPECT_TRUE(ResizeRgba(source, 4, 2, 2, 1).empty()) << "a source shorter than its size is refused";
}

struct LayoutCase {
  const char* name;
  int count;
};

class SheetLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The cells are wider than they are high, so swapped sides would be noticed. The closing check
// divides the sheet by the step from cell to cell, 64 + 2 and 60 + 2; a margin narrower than a
// step vanishes in the integer division, leaving the numbers of columns and rows.
TEST_P(SheetLayoutTest, CellsAreApartAndInside) {
  constexpr int kGap = 2;
  const SheetLayout layout = LayOutSheet(GetParam().count, 64, 60, kGap);
  ASSERT_EQ(layout.cells.size(), static_cast<std::size_t>(GetParam().count));
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    const SpriteRegion& cell = layout.cells[i];
    EXPECT_EQ(cell.width, 64);
    EXPECT_EQ(cell.height, 60);
    // Growing the cell by the gap on all four sides requires a clear margin at the sheet's border
    // too.
    EXPECT_TRUE(Inside({cell.x - kGap, cell.y - kGap, cell.width + 2 * kGap, cell.height + 2 * kGap}, layout.width,
                       layout.height));
    for (std::size_t j = 0; j < i; ++j) {
      const SpriteRegion& other = layout.cells[j];
      // The cell is grown only to the left and upwards. A cell at x 68 then starts at 66, just
      // where a neighbour at x 2 ends, so a distance of exactly the gap passes and one pixel less
      // fails.
      EXPECT_FALSE(Overlap({cell.x - kGap, cell.y - kGap, cell.width + kGap, cell.height + kGap}, other))
          << i << " is closer than the gap to " << j;
    }
  }
  // Near square: no side more than one cell longer than the other.
  EXPECT_LE(std::abs(layout.width / 66 - layout.height / 62), 1);
}

// Thirty can fill a grid of 6 by 5 exactly, while thirty-one is prime and must leave places empty
// in a near-square one.
INSTANTIATE_TEST_SUITE_P(Counts, SheetLayoutTest,
                         ::testing::Values(LayoutCase{"One", 1}, LayoutCase{"Two", 2}, LayoutCase{"Thirty", 30},
                                           LayoutCase{"ThirtyOne", 31}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
