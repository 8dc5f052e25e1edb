/*
 * Makes sprites on the CPU from SVG files and emoji glyphs and keeps each under its name, so later
 * requests get the same one. GetSprite looks in made_ first, builds the whole glyph sheet when a
 * sheet glyph is first asked for, and otherwise goes through Make to a large glyph or an SVG. Both
 * glyph paths render at the font's one size, resize with ResizeRgba and copy into a cell through
 * PlaceGlyph. Failures end in a placeholder that is kept like a real picture, so they are not
 * tried again.
 */
#include "platform/sdl/sdl_assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace twinpath {

namespace {

// In catalogue units, so it still goes through Pixels(); used for names that have no catalogue
// entry.
constexpr int kUnknownSide = 64;
// The colour emoji font carries bitmaps of this one size only.
constexpr int kEmojiPointSize = 109;
// In pixels, and not multiplied by the window's scale as the cells are.
constexpr int kSheetGap = 2;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A surface's pixels as 0xRRGGBBAA words (SDL's RGBA8888 is exactly that packed layout).
std::vector<std::uint32_t> RgbaPixels(SDL_Surface* surface) {
  // A failed conversion gives an empty vector, which the callers treat as a picture that could not
  // be made.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0));
  if (!converted) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(converted->w) * static_cast<std::size_t>(converted->h));
  SDL_LockSurface(converted.get());
  // Rows are copied one at a time because a surface's pitch may be wider than its pixels, while
  // the result is packed without padding.
  for (int y = 0; y < converted->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(converted->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * converted->pitch);
    std::copy(row, row + converted->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * converted->w);
  }
  SDL_UnlockSurface(converted.get());
  return pixels;
}

std::string CodePointText(char32_t codePoint) {
  char text[16];
  // Pads to at least four hex digits: 0x2B50 gives U+2B50 and 0x1F600 gives U+1F600. Even eight
  // digits fit the buffer.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

// The emoji font, open while pictures are made from it.
class EmojiFont {
 public:
  // ttfReady_ must stay declared before font_: members are initialised in declaration order, and
  // font_ reads it to decide whether to open.
  explicit EmojiFont(const std::filesystem::path& path)
      : ttfReady_(TTF_Init() == 0), font_(ttfReady_ ? TTF_OpenFont(path.c_str(), kEmojiPointSize) : nullptr) {}
  // The font is closed while SDL_ttf is still running. SDL_ttf counts its initialisations, so
  // TTF_Quit is called only to match a TTF_Init that succeeded.
  ~EmojiFont() {
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (ttfReady_) TTF_Quit();
  }
  // A copy would close the same font a second time.
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  bool open() const { return font_ != nullptr; }
  // The glyph's straight RGBA pixels at the font's one size, or nothing when the font lacks it.
  std::vector<std::uint32_t> Render(char32_t codePoint, int& width, int& height) const {
    // The font must be open, which callers check through open(). Width and height are written only
    // when a glyph was rendered.
    SurfacePtr glyph(TTF_GlyphIsProvided32(font_, codePoint) != 0
                         ? TTF_RenderGlyph32_Blended(font_, codePoint, SDL_Color{255, 255, 255, 255})
                         : nullptr);
    if (!glyph) return {};
    width = glyph->w;
    height = glyph->h;
    return RgbaPixels(glyph.get());
  }

 private:
  bool ttfReady_;
  TTF_Font* font_;
};

// Copies a glyph into its square cell, fitted and centred.
void PlaceGlyph(const std::vector<std::uint32_t>& glyph, int glyphWidth, int glyphHeight, const SpriteRegion& cell,
                Sprite& sheet) {
  // The smaller ratio keeps the glyph's proportions and fits it in both directions. A 136 x 128
  // glyph in a 64 x 64 cell has ratios 0.47 and 0.5, so it becomes 64 x 60 and starts 2 pixels
  // below the cell's top.
  const double fit = std::min(static_cast<double>(cell.width) / glyphWidth, static_cast<double>(cell.height) / glyphHeight);
  const int width = std::max(1, static_cast<int>(std::lround(glyphWidth * fit)));
  const int height = std::max(1, static_cast<int>(std::lround(glyphHeight * fit)));
  const std::vector<std::uint32_t> resized = ResizeRgba(glyph, glyphWidth, glyphHeight, width, height);
  const int left = cell.x + (cell.width - width) / 2;
  const int top = cell.y + (cell.height - height) / 2;
  // Pixels are overwritten, not blended, and the margins around the glyph keep what the sheet
  // held, which is transparent in both callers.
  for (int y = 0; y < height; ++y) {
    std::copy_n(resized.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                sheet.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * sheet.width + left);
  }
}

}  // namespace

std::vector<std::uint32_t> ResizeRgba(const std::vector<std::uint32_t>& source, int sourceWidth, int sourceHeight,
                                      int width, int height) {
  // Sizes that are not positive, or a source shorter than its stated size, give an empty result
  // before anything is divided or indexed.
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 ||
      source.size() < static_cast<std::size_t>(sourceWidth) * static_cast<std::size_t>(sourceHeight)) {
    return {};
  }
  // Each output pixel covers [start, start + span) of the source along an axis; a source pixel counts by
  // how much of it lies inside. Taps are laid out flat: `first[i]` .. `first[i + 1]` belong to pixel i.
  struct Taps {
    std::vector<int> first;
    std::vector<int> index;
    std::vector<float> weight;
  };
  // Computes the weights for one axis; those of one output pixel add up to 1. From 3 pixels to 2
  // the span is 1.5: pixel 0 takes source 0 at 2/3 and source 1 at 1/3, and pixel 1 takes source 1
  // at 1/3 and source 2 at 2/3. Enlarging 2 to 4 gives each output pixel a single source at weight
  // 1.
  auto taps = [](int from, int to) {
    Taps all;
    const double span = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
      all.first.push_back(static_cast<int>(all.index.size()));
      const double start = i * span;
      const double end = start + span;
      for (int s = static_cast<int>(start); s < from && s < end; ++s) {
        const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
        if (covered <= 0.0) continue;
        all.index.push_back(s);
        all.weight.push_back(static_cast<float>(covered / span));
      }
    }
    // The closing entry gives the last pixel an end, so first holds one more element than there
    // are output pixels.
    all.first.push_back(static_cast<int>(all.index.size()));
    return all;
  };
  const Taps across = taps(sourceWidth, width);
  const Taps down = taps(sourceHeight, height);

  // Premultiplied channels, resized across then down.
  using Rgba = std::array<float, 4>;
  // Colours are kept as 0 to 255 times alpha, but alpha itself as 0 to 1, which is why only alpha
  // is multiplied by 255 at the end.
  std::vector<Rgba> premultiplied(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::uint32_t p = source[i];
    const float alpha = static_cast<float>(p & 0xFF) * (1.0f / 255.0f);
    premultiplied[i] = {alpha * static_cast<float>(p >> 24), alpha * static_cast<float>((p >> 16) & 0xFF),
                        alpha * static_cast<float>((p >> 8) & 0xFF), alpha};
  }
  const auto w = static_cast<std::size_t>(width);
  // The image between the passes has the new width and the old height, and stays in floats so that
  // nothing is rounded twice.
  std::vector<Rgba> rows(w * static_cast<std::size_t>(sourceHeight));
  for (int y = 0; y < sourceHeight; ++y) {
    const Rgba* line = &premultiplied[static_cast<std::size_t>(y) * static_cast<std::size_t>(sourceWidth)];
    for (std::size_t x = 0; x < w; ++x) {
      Rgba sum{};
      for (int t = across.first[x]; t < across.first[x + 1]; ++t) {
        const Rgba& p = line[across.index[static_cast<std::size_t>(t)]];
        const float weight = across.weight[static_cast<std::size_t>(t)];
        for (std::size_t c = 0; c < 4; ++c) sum[c] += weight * p[c];
      }
      rows[static_cast<std::size_t>(y) * w + x] = sum;
    }
  }
  // Adding a half before the cast rounds to the nearest value, and the clamp keeps float error
  // from spilling into the neighbouring channel.
  auto channel = [](float value) { return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
  std::vector<std::uint32_t> out(w * static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    for (std::size_t x = 0; x < w; ++x) {
      Rgba sum{};
      for (int t = down.first[y]; t < down.first[y + 1]; ++t) {
        const Rgba& p = rows[static_cast<std::size_t>(down.index[static_cast<std::size_t>(t)]) * w + x];
        const float weight = down.weight[static_cast<std::size_t>(t)];
        for (std::size_t c = 0; c < 4; ++c) sum[c] += weight * p[c];
      }
      // Dividing by alpha restores the straight colour. Opaque red averaged equally with a
      // transparent pixel sums to 127.5 at alpha 0.5, which comes out as red 255 with alpha 128. A
      // fully transparent pixel is left at zero, which avoids dividing by zero.
      if (sum[3] > 0.0f) {
        const float unpremultiply = 1.0f / sum[3];
        out[y * w + x] = channel(sum[0] * unpremultiply) << 24 | channel(sum[1] * unpremultiply) << 16 |
                         channel(sum[2] * unpremultiply) << 8 | channel(sum[3] * 255.0f);
      }
    }
  }
  return out;
}

// Columns are the square root of the count rounded up, and rows are what the count then needs. Ten
// cells of 64 x 64 with a gap of 2 take 4 columns and 3 rows, a sheet of 266 x 200, and cell 5
// lies at (68, 68). A count of zero or less gives an empty 0 x 0 layout.
SheetLayout LayOutSheet(int count, int cellWidth, int cellHeight, int gap) {
  SheetLayout layout;
  if (count <= 0) return layout;
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const int rows = (count + columns - 1) / columns;
  layout.width = gap + columns * (cellWidth + gap);
  layout.height = gap + rows * (cellHeight + gap);
  for (int i = 0; i < count; ++i) {
    layout.cells.push_back({gap + (i % columns) * (cellWidth + gap), gap + (i / columns) * (cellHeight + gap),
                            cellWidth, cellHeight});
  }
  return layout;
}

SdlAssets::SdlAssets(std::vector<SpriteSpec> catalogue, ArtSources sources, float scale, Log& log)
    : sources_(std::move(sources)), scale_(scale > 0.0f ? scale : 1.0f), log_(log) {
  for (SpriteSpec& entry : catalogue) {
    // The name is copied out first because the entry is moved into the map in the same call. When
    // two entries share a name, the later one wins.
    std::string name = entry.name;
    specs_.insert_or_assign(std::move(name), std::move(entry));
  }
}

// The returned sprites can be dropped here because GetSprite keeps them in made_.
void SdlAssets::Prepare() {
  for (const auto& [name, entry] : specs_) GetSprite(name);
}

SpriteRef SdlAssets::GetSprite(std::string_view name) {
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  // The first sheet glyph asked for pays for all of them. BuildGlyphSheet stores a sprite or a
  // placeholder for each glyph name, so the second lookup finds it.
  if (!glyphSheetBuilt_ && sources_.glyphs.contains(name)) {
    BuildGlyphSheet();
    if (auto found = made_.find(name); found != made_.end()) return found->second;
  }
  SpriteRef sprite = Make(std::string(name));
  made_.emplace(std::string(name), sprite);
  return sprite;
}

// Rounds to the nearest pixel but gives at least 1, so no picture gets an empty side: 8 units at
// scale 1.25 are 10 pixels, and 0 units are 1.
int SdlAssets::Pixels(int units) const { return std::max(1, static_cast<int>(std::lround(units * scale_))); }

// The catalogue comes first because both ways of making a picture need its size, so a large glyph
// without an entry is a placeholder too. A name listed in largeGlyphs is not looked for as an SVG.
SpriteRef SdlAssets::Make(const std::string& name) {
  auto entry = specs_.find(name);
  if (entry == specs_.end()) {
    log_.Error("No picture called \"" + name + "\"; drawing a placeholder");
    return Placeholder(name, Pixels(kUnknownSide), Pixels(kUnknownSide), {});
  }
  if (auto glyph = sources_.largeGlyphs.find(name); glyph != sources_.largeGlyphs.end()) {
    return MakeLargeGlyph(entry->second, glyph->second);
  }
  return MakeFromSvg(entry->second);
}

SpriteRef SdlAssets::MakeLargeGlyph(const SpriteSpec& entry, char32_t codePoint) {
  const int width = Pixels(entry.width);
  const int height = Pixels(entry.height);
  // The font is open only for this one picture and closes on return.
  const EmojiFont font(sources_.emojiFont);
  int glyphWidth = 0;
  int glyphHeight = 0;
  const std::vector<std::uint32_t> pixels =
      font.open() ? font.Render(codePoint, glyphWidth, glyphHeight) : std::vector<std::uint32_t>{};
  if (pixels.empty()) {
    log_.Error("Cannot make picture \"" + entry.name + "\" from the emoji font's " + CodePointText(codePoint) + ": " +
               SDL_GetError() + "; drawing a placeholder");
    return Placeholder(entry.name, width, height, {});
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = entry.name;
  sprite->width = width;
  sprite->height = height;
  sprite->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  sprite->pixelsPerUnit = scale_;
  // The whole sprite serves as the single cell, with transparent margins where the proportions
  // differ.
  PlaceGlyph(pixels, glyphWidth, glyphHeight, {0, 0, width, height}, *sprite);
  return sprite;
}

SpriteRef SdlAssets::MakeFromSvg(const SpriteSpec& entry) {
  const int width = Pixels(entry.width);
  const int height = Pixels(entry.height);
  // Pixels() gives at least 1, so a picture without borders needs explicit zeros or it would gain
  // one-pixel borders.
  const SliceBorder slice{entry.slice.any() ? Pixels(entry.slice.left) : 0, entry.slice.any() ? Pixels(entry.slice.right) : 0,
                          entry.slice.any() ? Pixels(entry.slice.top) : 0, entry.slice.any() ? Pixels(entry.slice.bottom) : 0};
  const std::filesystem::path path = sources_.assetsDir / (entry.name + ".svg");
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  SurfacePtr surface(file != nullptr ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr);
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  if (file != nullptr) SDL_RWclose(file);
  std::vector<std::uint32_t> pixels;
  if (surface) pixels = RgbaPixels(surface.get());
  // Empty pixels stand for any failure so far: no file, an SVG that did not load, or a failed
  // conversion.
  if (pixels.empty()) {
    log_.Error("Cannot make picture \"" + entry.name + "\" from " + path.string() + ": " + SDL_GetError() +
               "; drawing a placeholder");
    return Placeholder(entry.name, width, height, slice);
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = entry.name;
  // The size is read from the surface, not from the request, so that it always matches the number
  // of pixels copied.
  sprite->width = surface->w;
  sprite->height = surface->h;
  sprite->pixels = std::move(pixels);
  sprite->slice = slice;
  sprite->pixelsPerUnit = scale_;
  return sprite;
}

// A checker in a colour of the name's own, so that pictures which failed still differ from each other.
SpriteRef SdlAssets::Placeholder(const std::string& name, int width, int height, SliceBorder slice) const {
  const std::size_t hash = std::hash<std::string>{}(name);
  // Each channel takes seven bits of the hash and lands between 0x40 and 0xBF, so it cannot carry
  // into the next channel and stays darker than the light squares.
  const std::uint32_t dark = (0x40u + (hash & 0x7Fu)) << 24 | (0x40u + ((hash >> 8) & 0x7Fu)) << 16 |
                             (0x40u + ((hash >> 16) & 0x7Fu)) << 8 | 0xFFu;
  const std::uint32_t light = 0xF0F0F0FFu;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  sprite->slice = slice;
  sprite->pixelsPerUnit = scale_;
  sprite->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Squares are 8 units wide at the window's scale. At scale 1, pixel (8, 0) is light and pixel
  // (8, 8) is dark again.
  const int square = std::max(1, Pixels(8));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      sprite->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          (x / square + y / square) % 2 == 0 ? dark : light;
    }
  }
  return sprite;
}

void SdlAssets::BuildGlyphSheet() {
  // Set before any work, so a font that fails to open is not tried again for every glyph.
  glyphSheetBuilt_ = true;
  // Every glyph gets a square cell of the largest glyph picture's size.
  int side = 1;
  for (const auto& [name, codePoint] : sources_.glyphs) {
    auto entry = specs_.find(name);
    side = std::max(side, Pixels(entry != specs_.end() ? std::max(entry->second.width, entry->second.height) : kUnknownSide));
  }
  const SheetLayout layout = LayOutSheet(static_cast<int>(sources_.glyphs.size()), side, side, kSheetGap);
  auto sheet = std::make_shared<Sprite>();
  sheet->name = "sheet/glyphs";
  sheet->width = layout.width;
  sheet->height = layout.height;
  sheet->pixels.assign(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height), 0u);
  sheet->pixelsPerUnit = scale_;

  const EmojiFont font(sources_.emojiFont);
  if (!font.open()) {
    log_.Error("Cannot open the emoji font " + sources_.emojiFont.string() + ": " + SDL_GetError() + "; its " +
               std::to_string(sources_.glyphs.size()) + " pictures are placeholders");
  }
  std::vector<std::pair<std::string, SpriteRegion>> placed;
  // Cells are handed out in the map's order, one per glyph. A glyph that fails still uses up its
  // cell, which stays transparent, while its placeholder holds pixels of its own.
  std::size_t cell = 0;
  for (const auto& [name, codePoint] : sources_.glyphs) {
    const SpriteRegion region = layout.cells[cell++];
    if (!font.open()) {
      made_.insert_or_assign(name, Placeholder(name, region.width, region.height, {}));
      continue;
    }
    int glyphWidth = 0;
    int glyphHeight = 0;
    const std::vector<std::uint32_t> pixels = font.Render(codePoint, glyphWidth, glyphHeight);
    if (pixels.empty()) {
      log_.Error("The emoji font has no picture " + CodePointText(codePoint) + " for \"" + name +
                 "\"; drawing a placeholder");
      made_.insert_or_assign(name, Placeholder(name, region.width, region.height, {}));
      continue;
    }
    PlaceGlyph(pixels, glyphWidth, glyphHeight, region, *sheet);
    placed.emplace_back(name, region);
  }

  // Sprites that refer to the sheet are made after the last glyph has been drawn into it. They
  // hold no pixels, only their region and a share in the sheet, which keeps it alive as long as
  // they are.
  for (const auto& [name, region] : placed) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = region.width;
    sprite->height = region.height;
    sprite->sheet = sheet;
    sprite->region = region;
    sprite->pixelsPerUnit = scale_;
    made_.insert_or_assign(name, std::move(sprite));
  }
}

}  // namespace twinpath
