/*
 * Turns the atlas description into sprites on demand. The constructor validates the JSON into
 * entries_ and creates one shared sprite per sheet; GetSprite then builds each picture once,
 * caches it in made_ and records its atlas position in places_ for PlaceOf. Prepare runs GetSprite
 * over all entries before the sheet pixels are let go, so it belongs after construction and ahead
 * of play.
 */
#include "platform/web/web_assets.h"

#include <cmath>

#include "platform/bounded_json.h"
#include "platform/web/browser.h"

namespace twinpath {

namespace {

// In catalogue units, for names the catalogue lacks too; at 2 pixels per unit the placeholder is
// 128 pixels wide.
constexpr int kUnknownSide = 64;

// A missing or non-integer member reads as 0. A lost width or height is thus rejected by the
// constructor's size check, while a lost sheet number means the first sheet.
int IntMember(const ParsedJson& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

WebAssets::WebAssets(std::string_view atlasJson, const std::vector<SpriteSpec>& catalogue, Log& log) : log_(log) {
  // The last of several specs with the same name wins.
  for (const SpriteSpec& picture : catalogue) catalogue_.insert_or_assign(picture.name, picture);
  std::string fault;
  const std::optional<ParsedJson> atlas = ParseBoundedJson(atlasJson, JsonLimits{}, fault);
  if (!atlas || !atlas->is_object() || !atlas->contains("sprites") || !(*atlas)["sprites"].is_object()) {
    log_.Error("The page's atlas.json cannot be read (" + (fault.empty() ? "no sprites" : fault) +
               "); every picture is a placeholder");
    // entries_ stays empty, so loaded() is false, and the scale stays at 1.
    return;
  }
  if (const auto ppu = atlas->find("pixelsPerUnit"); ppu != atlas->end() && ppu->is_number() && ppu->get<float>() > 0) {
    pixelsPerUnit_ = ppu->get<float>();
  }
  int sheetCount = 0;
  if (const auto sheets = atlas->find("sheets"); sheets != atlas->end() && sheets->is_array()) {
    sheetCount = static_cast<int>(sheets->size());
  }
  for (const auto& [name, value] : (*atlas)["sprites"].items()) {
    if (!value.is_object()) continue;
    Entry entry;
    entry.place.sheet = IntMember(value, "sheet");
    entry.place.region = {IntMember(value, "x"), IntMember(value, "y"), IntMember(value, "w"), IntMember(value, "h")};
    // GetSprite indexes sheets_ with this number unchecked, so it must be below sheetCount, the
    // number of sheets created further down.
    if (entry.place.sheet < 0 || entry.place.sheet >= sheetCount || entry.place.region.width <= 0 ||
        entry.place.region.height <= 0) {
      log_.Error("The page's atlas places \"" + name + "\" nowhere; it is a placeholder");
      continue;
    }
    if (const auto slice = value.find("slice"); slice != value.end() && slice->is_array() && slice->size() == 4) {
      entry.slice = {(*slice)[0].get<int>(), (*slice)[1].get<int>(), (*slice)[2].get<int>(), (*slice)[3].get<int>()};
    }
    entry.glyph = value.value("glyph", false);
    entries_.insert_or_assign(name, entry);
  }
  for (int s = 0; s < sheetCount; ++s) {
    auto sheet = std::make_shared<Sprite>();
    sheet->name = "atlas-" + std::to_string(s);
    sheet->pixelsPerUnit = pixelsPerUnit_;
    sheets_.push_back(std::move(sheet));
  }
}

void WebAssets::Prepare() {
  for (const auto& [name, entry] : entries_) GetSprite(name);
  tp_forget_sheet_pixels();  // every picture has its pixels now
}

SpriteRef WebAssets::GetSprite(std::string_view name) {
  // Placeholders are cached as well, which limits the error to one line per name.
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->pixelsPerUnit = pixelsPerUnit_;
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) {
    // A plain grey square of the picture's size: the scene still has something to draw.
    const auto known = catalogue_.find(name);
    // A catalogue width of 40 at 1.5 pixels per unit gives 60 pixels.
    sprite->width = static_cast<int>(std::lround((known != catalogue_.end() ? known->second.width : kUnknownSide) * pixelsPerUnit_));
    sprite->height = static_cast<int>(std::lround((known != catalogue_.end() ? known->second.height : kUnknownSide) * pixelsPerUnit_));
    log_.Error("No picture called \"" + std::string(name) + "\" in the page's atlas; drawing a placeholder");
  } else {
    const AtlasPlace& place = entry->second.place;
    sprite->width = place.region.width;
    sprite->height = place.region.height;
    sprite->slice = entry->second.slice;
    // A glyph refers to its region of the shared sheet and holds no pixels; other pictures get
    // their own copy.
    if (entry->second.glyph) {
      sprite->sheet = sheets_[static_cast<std::size_t>(place.sheet)];
      sprite->region = place.region;
    } else {
      // The buffer must have its full size first, as the script writes width times height pixels
      // straight into it.
      sprite->pixels.resize(static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height));
      tp_read_sheet(place.sheet, place.region.x, place.region.y, place.region.width, place.region.height,
                    sprite->pixels.data());
    }
    // The raw pointer is a dependable key because made_ holds the sprite for as long as this
    // service lives. Placeholders get no place.
    places_.emplace(sprite.get(), place);
  }
  made_.emplace(std::string(name), sprite);
  return sprite;
}

std::optional<AtlasPlace> WebAssets::PlaceOf(const Sprite& sprite) const {
  // Matching is by object identity, so a copy of a sprite has no place even under the same name.
  if (auto it = places_.find(&sprite); it != places_.end()) return it->second;
  return std::nullopt;
}

}  // namespace twinpath
