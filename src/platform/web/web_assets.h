#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"

namespace twinpath {

// Where a picture lies on the page's atlas sheets (which the page has loaded as images).
struct AtlasPlace {
  int sheet = 0;
  SpriteRegion region;
};

// The page's pictures, from the atlas the build drew from the window's own art (atlas.json: each
// picture's sheet, place, nine-slice insets). The tile pictures are cut from a sheet, as the window's
// are; the others are handed to the game as pixels too, read back from the sheet once, so that the
// pictures the game composes from them (a tile's selected look over its face) come out as in the
// window. A name outside the atlas is a placeholder of its catalogue size, with one error line.
class WebAssets : public Assets {
 public:
  // `atlasJson` is the text of atlas.json; `catalogue` gives the size of what the atlas lacks.
  WebAssets(std::string_view atlasJson, const std::vector<SpriteSpec>& catalogue, Log& log);

  SpriteRef GetSprite(std::string_view name) override;
  // The atlas place of a picture this service made (the renderer draws it from there), or nothing
  // for a picture made elsewhere (the game's own compositions).
  std::optional<AtlasPlace> PlaceOf(const Sprite& sprite) const;
  // Every picture made now, so that none is read back during play.
  void Prepare();
  bool loaded() const { return !entries_.empty(); }

 private:
  struct Entry {
    AtlasPlace place;
    SliceBorder slice;
    bool glyph = false;
  };

  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, SpriteSpec, std::less<>> catalogue_;
  std::vector<std::shared_ptr<Sprite>> sheets_;
  std::map<std::string, SpriteRef, std::less<>> made_;
  std::map<const Sprite*, AtlasPlace> places_;
  float pixelsPerUnit_ = 1.0f;
  Log& log_;
};

}  // namespace twinpath
