// Draws the window's pictures onto atlases for the web page, from the same sources the window
// uses (the emoji font through SDL_ttf, the game's SVG files through SDL_image), so the page looks like
// the window and never ships the emoji font.
//   twinpath-atlas OUT_DIR [--scale S] [--assets DIR] [--maskable SVG]
// Writes OUT_DIR/atlas-N.webp (lossless: every browser that runs the page decodes it, and it is far
// smaller than PNG), OUT_DIR/atlas.json (where each picture lies, its nine-slice insets, and its one
// colour when it is plain) and the page's icons OUT_DIR/icon-64.png, icon-192.png, icon-512.png and, for launchers
// that cut icons to their own shape, icon-maskable-192.png, icon-maskable-512.png.

#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/stream_log.h"

namespace twinpath {
namespace {

// Two pixels per canvas unit: crisp on a phone's screen, whose canvas rarely needs more.
constexpr float kDefaultScale = 2.0f;
constexpr int kSheetWidth = 1024;
constexpr int kGap = 2;  // filtering never reads a neighbour

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA
  SliceBorder slice;
  int sheet = 0, x = 0, y = 0;
};

// The sprite's own pixels, cut from its sheet when it has one.
std::vector<std::uint32_t> PixelsOf(const Sprite& sprite) {
  if (sprite.sheet == nullptr) return sprite.pixels;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height));
  const Sprite& sheet = *sprite.sheet;
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      out[static_cast<std::size_t>(y * sprite.width + x)] =
          sheet.pixels[static_cast<std::size_t>((sprite.region.y + y) * sheet.width + sprite.region.x + x)];
    }
  }
  return out;
}

bool SavePng(const std::vector<std::uint32_t>& pixels, int width, int height, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (surface == nullptr) return false;
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch));
  }
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

bool SaveWebp(const std::vector<std::uint32_t>& pixels, int width, int height, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(pixels.size() * 4);
  for (std::uint32_t p : pixels) {
    for (int shift : {24, 16, 8, 0}) rgba.push_back(static_cast<std::uint8_t>(p >> shift));
  }
  WebPConfig config;
  WebPPicture picture;
  if (WebPConfigInit(&config) == 0 || WebPConfigLosslessPreset(&config, 9) == 0 || WebPPictureInit(&picture) == 0) {
    return false;
  }
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPPictureImportRGBA(&picture, rgba.data(), width * 4) != 0 && WebPEncode(&config, &picture) != 0;
  WebPPictureFree(&picture);
  bool saved = false;
  if (encoded) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(writer.mem), static_cast<std::streamsize>(writer.size));
    saved = static_cast<bool>(stream);
  }
  WebPMemoryWriterClear(&writer);
  return saved;
}

// Pictures taller than half a sheet's width (the background's gradient) stand side by side at the
// left edge; the others go on shelves, tallest first, to their right while beside them and across the
// whole width below. Returns the sheet's height.
int Pack(std::vector<Picture>& pictures) {
  std::vector<Picture*> order;
  for (Picture& p : pictures) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) { return a->height > b->height; });
  int columnRight = kGap, columnBottom = 0;
  std::size_t next = 0;
  for (; next < order.size() && order[next]->height > kSheetWidth / 2; ++next) {
    order[next]->x = columnRight;
    order[next]->y = kGap;
    columnRight += order[next]->width + kGap;
    columnBottom = std::max(columnBottom, kGap + order[next]->height);
  }
  int height = columnBottom + kGap;
  const auto shelfLeft = [&](int top) { return top < columnBottom ? columnRight : kGap; };
  int shelfTop = kGap, shelfHeight = 0, x = shelfLeft(shelfTop);
  for (; next < order.size(); ++next) {
    Picture* p = order[next];
    if (x + p->width + kGap > kSheetWidth) {
      shelfTop += shelfHeight + kGap;
      shelfHeight = 0;
      x = shelfLeft(shelfTop);
    }
    p->sheet = 0;
    p->x = x;
    p->y = shelfTop;
    x += p->width + kGap;
    shelfHeight = std::max(shelfHeight, p->height);
    height = std::max(height, shelfTop + shelfHeight + kGap);
  }
  return height;
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: twinpath-atlas OUT_DIR [--scale S] [--assets DIR] [--maskable SVG]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  float scale = kDefaultScale;
  std::filesystem::path assetsDir = TWINPATH_ASSETS_DIR;
  std::filesystem::path maskable = TWINPATH_MASKABLE_ICON;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--scale") {
      scale = std::stof(argv[i + 1]);
    } else if (option == "--assets") {
      assetsDir = argv[i + 1];
    } else if (option == "--maskable") {
      maskable = argv[i + 1];
    } else {
      std::cerr << "twinpath-atlas: unknown option " << option << '\n';
      return 2;
    }
  }
  std::filesystem::create_directories(out);
  StreamLog log(std::cerr, std::cerr, false);
  int errors = 0;
  struct CountingLog : Log {
    Log& inner;
    int& errors;
    CountingLog(Log& l, int& e) : inner(l), errors(e) {}
    void Debug(std::string_view m) override { inner.Debug(m); }
    void Error(std::string_view m) override {
      ++errors;
      inner.Error(m);
    }
  } counting(log, errors);

  const std::vector<SpriteSpec>& catalogue = ArtCatalogue();
  ArtSources sources{.assetsDir = assetsDir, .glyphs = TileGlyphs(), .largeGlyphs = LargeTileGlyphs()};
  SdlAssets assets(catalogue, sources, scale, counting);
  std::vector<Picture> pictures;
  for (const SpriteSpec& picture : catalogue) {
    const SpriteRef sprite = assets.GetSprite(picture.name);
    pictures.push_back({picture.name, sprite->width, sprite->height, PixelsOf(*sprite), sprite->slice});
  }
  if (errors > 0) {
    std::cerr << "twinpath-atlas: " << errors << " pictures could not be made\n";
    return 1;
  }
  const std::vector<int> heights{Pack(pictures)};

  nlohmann::json index;
  index["pixelsPerUnit"] = scale;
  index["sheets"] = nlohmann::json::array();
  std::vector<std::vector<std::uint32_t>> sheets;
  for (std::size_t s = 0; s < heights.size(); ++s) {
    sheets.emplace_back(static_cast<std::size_t>(kSheetWidth) * static_cast<std::size_t>(heights[s]), 0u);
    index["sheets"].push_back("atlas-" + std::to_string(s) + ".webp");
  }
  nlohmann::json entries = nlohmann::json::object();
  for (const Picture& p : pictures) {
    std::vector<std::uint32_t>& sheet = sheets[static_cast<std::size_t>(p.sheet)];
    for (int y = 0; y < p.height; ++y) {
      std::copy_n(p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * p.width, p.width,
                  sheet.begin() + static_cast<std::ptrdiff_t>(p.y + y) * kSheetWidth + p.x);
    }
    nlohmann::json entry = {{"sheet", p.sheet}, {"x", p.x}, {"y", p.y}, {"w", p.width}, {"h", p.height}};
    if (p.slice.any()) entry["slice"] = {p.slice.left, p.slice.right, p.slice.top, p.slice.bottom};
    // A glyph's pictures are cut from the page's sheet; the others are handed to the game as pixels too.
    entry["glyph"] = sources.glyphs.contains(p.name);
    entries[p.name] = entry;
  }
  index["sprites"] = entries;
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    const std::filesystem::path file = out / index["sheets"][s].get<std::string>();
    if (!SaveWebp(sheets[s], kSheetWidth, heights[s], file)) {
      std::cerr << "twinpath-atlas: cannot write " << file << '\n';
      return 1;
    }
  }
  std::ofstream(out / "atlas.json") << index.dump() << '\n';

  // The page's icons: the window's icon picture, and the same picture drawn whole on its own
  // background for launchers that cut the icon to a circle or a squircle.
  // The 64-pixel one is the page's own (its tab's icon), kept small: the page loads it.
  struct IconSource {
    std::filesystem::path dir;
    std::string name, file;
    std::vector<int> sides;
  };
  const IconSource icons[] = {{assetsDir, "app/icon", "icon-", {64, 192, 512}},
                              {maskable.parent_path(), maskable.stem().string(), "icon-maskable-", {192, 512}}};
  for (const IconSource& source : icons) {
    for (int side : source.sides) {
      ArtSources iconSource;
      iconSource.assetsDir = source.dir;
      SdlAssets iconAssets({SpriteSpec{source.name, side, side, {}}}, iconSource, 1.0f, counting);
      const SpriteRef icon = iconAssets.GetSprite(source.name);
      const std::filesystem::path file = out / (source.file + std::to_string(side) + ".png");
      if (errors > 0 || !SavePng(icon->pixels, icon->width, icon->height, file)) {
        std::cerr << "twinpath-atlas: cannot make " << file << '\n';
        return 1;
      }
    }
  }
  std::cout << "twinpath-atlas: " << pictures.size() << " pictures on " << sheets.size() << " sheet(s) in "
            << out.string() << '\n';
  return 0;
}

}  // namespace
}  // namespace twinpath

int main(int argc, char** argv) { return twinpath::Run(argc, argv); }
