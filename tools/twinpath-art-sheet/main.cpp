// Draws every picture of the catalogue on one labelled PNG, with the nine-sliced, tinted and layered
// uses the scenes make of them, so the whole art can be looked at at once.
//   twinpath-art-sheet [--out FILE.png] [--scale S] [--assets DIR]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/art/art_catalog.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/stream_log.h"

namespace twinpath {
namespace {

// If this font cannot be opened the sheet is still drawn, only without text, because Label returns
// early on a null font.
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr SDL_Color kLabelColour{236, 244, 245, 255};
// Colours are written as 0xRRGGBBAA, the same layout as the page's RGBA8888 pixels, so
// SDL_FillRect can take them without SDL_MapRGBA.
constexpr std::uint32_t kGround = 0x22566AFF;  // the background's middle teal
constexpr std::uint32_t kCardGround = 0xFFFFFFFF;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The page, and surfaces made once per sprite (or per sheet) to blit from.
class Page {
 public:
  Page(int width, int height) : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888)) {
    SDL_FillRect(surface_.get(), nullptr, kGround);
  }

  SDL_Surface* surface() { return surface_.get(); }

  // SDL_FillRect overwrites pixels and does not blend, so an alpha below 255 would be stored and
  // not mixed with what is there. For a see-through area, use Draw with a tinted white sprite.
  void Fill(int x, int y, int w, int h, std::uint32_t colour) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface_.get(), &rect, colour);
  }

  // Draws `sprite` into the box, nine-sliced when it has insets, tinted by `tint` (0xRRGGBBAA).
  void Draw(const SpriteRef& sprite, int x, int y, int w, int h, std::uint32_t tint = 0xFFFFFFFF) {
    SDL_Surface* source = SourceOf(sprite);
    if (source == nullptr) return;
    // The tint is set on every call, even when it is plain white, because the source surface is
    // shared between draws and would otherwise keep the last tint. For 0x1E6E79FF the red, green
    // and blue factors are 0x1E, 0x6E and 0x79, and the alpha is full.
    SDL_SetSurfaceColorMod(source, tint >> 24, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF);
    SDL_SetSurfaceAlphaMod(source, tint & 0xFF);
    // A sprite on a sheet is cut out at its region, while a sprite with its own pixels starts at
    // 0,0.
    const SDL_Rect region = sprite->sheet ? SDL_Rect{sprite->region.x, sprite->region.y, sprite->width, sprite->height}
                                          : SDL_Rect{0, 0, sprite->width, sprite->height};
    const SliceBorder& s = sprite->slice;
    if (!s.any()) {
      SDL_Rect src = region;
      SDL_Rect dst{x, y, w, h};
      SDL_BlitScaled(source, &src, surface_.get(), &dst);
      return;
    }
    // These are the cut positions of the nine parts. A sprite 60 wide with insets of 20, drawn 150
    // wide, is cut at 0, 20, 40, 60 and placed at 0, 20, 130, 150: the corners keep their size and
    // the middle stretches from 20 to 110.
    const int srcX[4] = {0, s.left, region.w - s.right, region.w};
    const int srcY[4] = {0, s.top, region.h - s.bottom, region.h};
    const int dstX[4] = {0, s.left, w - s.right, w};
    const int dstY[4] = {0, s.top, h - s.bottom, h};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        SDL_Rect src{region.x + srcX[column], region.y + srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
        SDL_Rect dst{x + dstX[column], y + dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
        // A part can be empty when an inset is 0, and negative when the box is smaller than two
        // insets together: at a width of 30 with insets of 20 the middle is -10 wide. Such parts
        // are left out.
        if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_BlitScaled(source, &src, surface_.get(), &dst);
      }
    }
  }

  void Label(TTF_Font* font, std::string_view text, int centreX, int top, SDL_Color colour = kLabelColour) {
    if (font == nullptr) return;
    SurfacePtr label(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), colour));
    if (!label) return;
    // The text is centred on centreX, but `top` is its upper edge.
    SDL_Rect dst{centreX - label->w / 2, top, label->w, label->h};
    SDL_BlitSurface(label.get(), nullptr, surface_.get(), &dst);
  }

 private:
  SDL_Surface* SourceOf(const SpriteRef& sprite) {
    // Sprites cut from one sheet are all filed under that sheet, so its pixels are wrapped once
    // however many of them are drawn.
    const Sprite* owner = sprite->sheet ? sprite->sheet.get() : sprite.get();
    if (owner->pixels.empty()) return nullptr;
    auto& made = sources_[owner];
    if (!made) {
      // SDL does not copy these pixels, and freeing the surface leaves them alone. The sprite or
      // sheet must therefore stay alive, with its pixels in place, for as long as the page draws
      // from it. The pitch is in bytes, 4 for each pixel.
      made.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(owner->pixels.data()), owner->width,
                                                    owner->height, 32, owner->width * 4, SDL_PIXELFORMAT_RGBA8888));
      SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    }
    return made.get();
  }

  SurfacePtr surface_;
  std::map<const Sprite*, SurfacePtr> sources_;
};

// Loads the art, lays out the grid and the demo below it, and writes the PNG. The result is the
// exit code: 0 when written, 1 when the file cannot be saved, 2 for bad options.
int Run(int argc, char** argv) {
  std::string out = "art_contact_sheet.png";
  std::string assetsDir = TWINPATH_ASSETS_DIR;
  float scale = 1.0f;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--out") {
      out = argv[i + 1];
    } else if (flag == "--scale") {
      scale = std::strtof(argv[i + 1], nullptr);
    } else if (flag == "--assets") {
      assetsDir = argv[i + 1];
    } else {
      std::fprintf(stderr, "twinpath-art-sheet: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  // strtof gives 0 for text such as "abc", so that is refused here as well.
  if (scale <= 0.0f || scale > 4.0f) {
    std::fprintf(stderr, "twinpath-art-sheet: --scale must be above 0 and at most 4\n");
    return 2;
  }

  StreamLog log;
  const auto start = std::chrono::steady_clock::now();
  SdlAssets assets(ArtCatalogue(), ArtSources{.assetsDir = assetsDir, .glyphs = TileGlyphs(), .largeGlyphs = LargeTileGlyphs()}, scale, log);
  // Asking for one tile picture before Prepare lets that step be timed on its own. Both times
  // count from `start`, so the second figure includes the first.
  assets.GetSprite("tile/00");
  const auto sheetDone = std::chrono::steady_clock::now();
  assets.Prepare();
  const auto allDone = std::chrono::steady_clock::now();
  auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
  std::printf("emoji sheet %.1f ms, all %zu pictures %.1f ms at scale %.2f\n", ms(start, sheetDone),
              ArtCatalogue().size(), ms(start, allDone), static_cast<double>(scale));

  TTF_Init();
  TTF_Font* font = TTF_OpenFont(kLabelFont, static_cast<int>(12 * scale + 0.5f));
  TTF_Font* title = TTF_OpenFont(kLabelFont, static_cast<int>(20 * scale + 0.5f));
  // Turns layout units into pixels, rounding halves up: at scale 1.5, px(5) is 8. Each call rounds
  // separately, so px(5) + px(5) is 16 while px(10) is 15; edges that must meet should be built
  // from the same terms.
  auto px = [scale](int units) { return static_cast<int>(units * scale + 0.5f); };

  // Every catalogue entry at its own size, in cells of one size, labelled.
  const std::vector<SpriteSpec>& catalogue = ArtCatalogue();
  const int cell = px(132);
  const int labelHeight = px(18);
  const int columns = 10;
  // Rounds up so that a part-filled last row gets its space: 41 entries give (41 + 9) / 10 = 5
  // rows.
  const int rows = static_cast<int>((catalogue.size() + columns - 1) / columns);
  const int gridHeight = rows * (cell + labelHeight);
  // Has to hold the whole demo below. Its offsets of 12, 40 and 300 add up to 352, and the lowest
  // bar ends 80 further down at 432, which leaves 8 units. Raise it when the demo grows.
  const int demoHeight = px(440);
  Page page(columns * cell, px(36) + gridHeight + demoHeight);
  page.Label(title, "Every picture at its size (scale " + std::to_string(scale).substr(0, 4) + ")", columns * cell / 2, px(8));
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const SpriteSpec& entry = catalogue[i];
    const SpriteRef sprite = assets.GetSprite(entry.name);
    // Entry 23 goes to column 3 of row 2, counting from 0.
    const int cx = static_cast<int>(i % columns) * cell;
    const int cy = px(36) + static_cast<int>(i / columns) * (cell + labelHeight);
    int w = sprite->width;
    int h = sprite->height;
    if (h > cell - px(8)) {  // the tall background is shown shortened
      // Only the height is cut and the width stays, so such a picture appears squashed, not
      // cropped.
      h = cell - px(8);
    }
    // Seven characters means "tile/" and two more, as in "tile/03". Those pictures get the blank
    // face drawn under them first; longer names such as "tile/face" or "tile/hint" do not.
    if (entry.name.starts_with("tile/") && entry.name.size() == 7) page.Draw(assets.GetSprite("tile/face"), cx + (cell - px(76)) / 2, cy + (cell - px(76)) / 2, px(76), px(76));
    page.Draw(sprite, cx + (cell - w) / 2, cy + (cell - h) / 2, w, h);
    page.Label(font, entry.name, cx + cell / 2, cy + cell - px(2));
  }

  // How the scenes use them: layered tiles, nine-sliced panels and buttons, tinted bars and icons.
  int y = px(36) + gridHeight + px(12);
  page.Label(title, "In use: tiles, card, buttons, time bar, line, switches", columns * cell / 2, y);
  y += px(40);
  const int tile = px(76);
  int x = px(24);
  struct Layer {
    const char* overlay;
    const char* caption;
    int lift;
  };
  // The lift moves face, picture and overlay up together, while the caption stays in line with the
  // others.
  for (const Layer& layer : {Layer{nullptr, "tile", 0}, Layer{"tile/selected", "selected", px(4)},
                             Layer{"tile/hint", "hinted", 0}, Layer{"ui/cursor", "cursor", 0}}) {
    page.Draw(assets.GetSprite("tile/face"), x, y - layer.lift, tile, tile);
    page.Draw(assets.GetSprite("tile/03"), x + px(6), y + px(5) - layer.lift, px(64), px(64));
    if (layer.overlay != nullptr) {
      const SpriteRef overlay = assets.GetSprite(layer.overlay);
      // The overlay keeps its own size and is centred on the tile, so one wider than the tile
      // sticks out evenly on both sides.
      const int side = overlay->width;
      page.Draw(overlay, x + (tile - side) / 2, y + (tile - side) / 2 - layer.lift, side, side);
    }
    page.Label(font, layer.caption, x + tile / 2, y + tile + px(8));
    x += tile + px(28);
  }
  // The board panel with a few tiles and a connection line between two of them.
  const int boardX = x + px(10);
  page.Draw(assets.GetSprite("ui/board"), boardX, y - px(10), px(260), px(110));
  for (int i = 0; i < 3; ++i) {
    page.Draw(assets.GetSprite("tile/face"), boardX + px(12) + i * tile, y + px(6), tile, tile);
    // The pictures are 0, 10 and 0, so the first and third tiles match and the line below has a
    // pair to join.
    page.Draw(assets.GetSprite(TileSpriteName(i == 2 ? 0 : i * 10)), boardX + px(18) + i * tile, y + px(11), px(64), px(64));
  }
  // At scale 1 the tile centres lie at 50 and 202 from the board's edge. The line runs from 38 to
  // 214, which is 12 past each centre, or half its thickness.
  page.Draw(assets.GetSprite("ui/line"), boardX + px(38), y + px(32), 2 * tile + px(24), px(24));

  // A popup card over a dim, with its buttons.
  const int cardX = boardX + px(300);
  page.Fill(cardX - px(10), y - px(20), px(420), px(300), 0x102A33FF);
  // Draw blends where Fill does not: black with alpha 0x8C, 140 of 255, darkens the ground just
  // filled by about 55%. The card comes after it and stays bright.
  page.Draw(assets.GetSprite("ui/white"), cardX - px(10), y - px(20), px(420), px(300), 0x0000008C);
  page.Draw(assets.GetSprite("ui/panel"), cardX, y - px(10), px(400), px(280));
  page.Label(title, "Level complete", cardX + px(200), y + px(20), SDL_Color{30, 60, 70, 255});
  page.Draw(assets.GetSprite("ui/pill"), cardX + px(40), y + px(146), px(150), px(80));
  page.Draw(assets.GetSprite("icon/next"), cardX + px(60), y + px(160), px(48), px(48));
  page.Label(font, "Next", cardX + px(140), y + px(172), SDL_Color{255, 255, 255, 255});
  page.Draw(assets.GetSprite("ui/pill_outline"), cardX + px(210), y + px(146), px(150), px(80));
  page.Draw(assets.GetSprite("icon/home"), cardX + px(230), y + px(160), px(48), px(48), 0x1E6E79FF);
  page.Label(font, "Menu", cardX + px(310), y + px(172), SDL_Color{30, 60, 70, 255});

  // Round buttons with badges, the time bar in its three colours, the switches and decorations.
  y += px(300);
  x = px(24);
  for (const char* icon : {"pause", "hint", "shuffle", "auto", "settings", "rate"}) {
    page.Draw(assets.GetSprite("ui/round"), x, y, px(72), px(72));
    page.Draw(assets.GetSprite(std::string("icon/") + icon), x + px(12), y + px(10), px(48), px(48));
    // The string_view makes this compare the text; two const char* would compare only their
    // addresses.
    if (std::string_view(icon) == "hint" || std::string_view(icon) == "shuffle") {
      page.Draw(assets.GetSprite("ui/badge"), x + px(48), y - px(6), px(30), px(30));
      page.Label(font, icon[0] == 'h' ? "3" : "2", x + px(63), y + px(1), SDL_Color{255, 255, 255, 255});
    }
    x += px(92);
  }
  const std::uint32_t barColours[3] = {0x4CAF50FF, 0xFFB300FF, 0xE53935FF};
  for (int i = 0; i < 3; ++i) {
    const int barY = y + i * px(30);
    page.Draw(assets.GetSprite("ui/bar_track"), x, barY, px(300), px(20));
    // The fills are 300, 190 and 80 units wide over a track of constant width. One sprite serves
    // all three colours, through the tint.
    page.Draw(assets.GetSprite("ui/bar_fill"), x, barY, px(300 - i * 110), px(20), barColours[i]);
  }
  x += px(330);
  page.Draw(assets.GetSprite("ui/switch_on"), x, y, px(104), px(56));
  page.Draw(assets.GetSprite("ui/switch_off"), x + px(120), y, px(104), px(56));
  x += px(250);
  page.Draw(assets.GetSprite("deco/sparkle"), x, y - px(4), px(48), px(48), 0xFFF3B0FF);
  page.Draw(assets.GetSprite("deco/star"), x + px(52), y - px(4), px(48), px(48));
  page.Draw(assets.GetSprite("deco/leaf"), x + px(104), y - px(4), px(48), px(48));

  // IMG_SavePNG returns 0 on success. The result is kept so that the fonts are closed, and TTF
  // shut down after them, on both outcomes.
  const bool saved = IMG_SavePNG(page.surface(), out.c_str()) == 0;
  if (font != nullptr) TTF_CloseFont(font);
  if (title != nullptr) TTF_CloseFont(title);
  TTF_Quit();
  if (!saved) {
    std::fprintf(stderr, "twinpath-art-sheet: cannot write %s: %s\n", out.c_str(), SDL_GetError());
    return 1;
  }
  std::printf("wrote %s\n", out.c_str());
  return 0;
}

}  // namespace
}  // namespace twinpath

int main(int argc, char** argv) { return twinpath::Run(argc, argv); }
