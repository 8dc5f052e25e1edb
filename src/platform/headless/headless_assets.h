#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"

namespace twinpath {

// Placeholders of the right size for every picture of a catalogue: a sprite with the catalogue's size and
// no pixels, which draws as its image's tint. Tests and autoplay need no art files this way.
class HeadlessAssets : public Assets {
 public:
  explicit HeadlessAssets(std::vector<SpriteSpec> catalogue = {}, Log* log = nullptr);

  void SetCatalogue(std::vector<SpriteSpec> catalogue);
  void SetLog(Log* log) { log_ = log; }
  SpriteRef GetSprite(std::string_view name) override;

 private:
  std::map<std::string, SpriteSpec, std::less<>> specs_;
  std::map<std::string, SpriteRef, std::less<>> made_;
  Log* log_;
};

}  // namespace twinpath
