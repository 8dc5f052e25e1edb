#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"

namespace twinpath {

// Where the window's pictures come from.
struct ArtSources {
  // "ui/panel" is <assetsDir>/ui/panel.svg.
  std::filesystem::path assetsDir;
  std::filesystem::path emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // Pictures drawn from the emoji font, all packed on one sheet (the tiles).
  std::map<std::string, char32_t, std::less<>> glyphs;
  // Pictures drawn from the emoji font one by one, each at its own size in the catalogue: a tile
  // picture shown larger than the board's, which stretched from the sheet would look blocky.
  std::map<std::string, char32_t, std::less<>> largeGlyphs;
};

// The window's pictures as CPU sprites (the renderer uploads them): emoji rendered by SDL_ttf and
// packed on one sheet, and SVG files rasterized by SDL2_image at the catalogue's size times the
// window's scale. Constructing it does no work; pictures are made when first asked for, or all at once
// by Prepare() while the loading screen shows. A picture that cannot be made (no file, no font, a
// name outside the catalogue) is a placeholder of the right size, with one error line.
class SdlAssets : public Assets {
 public:
  SdlAssets(std::vector<SpriteSpec> catalogue, ArtSources sources, float scale, Log& log);

  // Makes every picture of the catalogue now.
  void Prepare();
  SpriteRef GetSprite(std::string_view name) override;

  float scale() const { return scale_; }

 private:
  SpriteRef Make(const std::string& name);
  SpriteRef MakeFromSvg(const SpriteSpec& entry);
  SpriteRef MakeLargeGlyph(const SpriteSpec& entry, char32_t codePoint);
  SpriteRef Placeholder(const std::string& name, int width, int height, SliceBorder slice) const;
  void BuildGlyphSheet();
  int Pixels(int units) const;

  std::map<std::string, SpriteSpec, std::less<>> specs_;
  ArtSources sources_;
  float scale_;
  Log& log_;
  bool glyphSheetBuilt_ = false;
  std::map<std::string, SpriteRef, std::less<>> made_;
};

// Straight RGBA (0xRRGGBBAA) pixels resized by averaging the source area under each new pixel, in
// premultiplied alpha so that transparent neighbours leave no dark fringe.
std::vector<std::uint32_t> ResizeRgba(const std::vector<std::uint32_t>& source, int sourceWidth, int sourceHeight,
                                      int width, int height);

// Places `count` cells of `cellWidth` x `cellHeight` pixels in rows on a sheet as near square as the
// count allows, `gap` pixels apart and from the edges (so filtering never reads a neighbour).
struct SheetLayout {
  int width = 0;
  int height = 0;
  std::vector<SpriteRegion> cells;
};
SheetLayout LayOutSheet(int count, int cellWidth, int cellHeight, int gap);

}  // namespace twinpath
