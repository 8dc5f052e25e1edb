/*
 * Builds sprites without pixels on first request and keeps them by name, so repeated requests
 * share one sprite until the catalogue is replaced.
 */
#include "platform/headless/headless_assets.h"

#include <memory>
#include <utility>

namespace twinpath {

namespace {
constexpr int kUnknownSide = 64;
}  // namespace

HeadlessAssets::HeadlessAssets(std::vector<SpriteSpec> catalogue, Log* log) : log_(log) {
  SetCatalogue(std::move(catalogue));
}

void HeadlessAssets::SetCatalogue(std::vector<SpriteSpec> catalogue) {
  specs_.clear();
  // Sprites built from the old catalogue are dropped, so the next request takes the new sizes.
  made_.clear();
  for (SpriteSpec& entry : catalogue) {
    // Copied first because the entry holding the name is moved from below; of duplicate names the
    // last wins.
    std::string name = entry.name;
    specs_.insert_or_assign(std::move(name), std::move(entry));
  }
}

SpriteRef HeadlessAssets::GetSprite(std::string_view name) {
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  if (auto entry = specs_.find(name); entry != specs_.end()) {
    sprite->width = entry->second.width;
    sprite->height = entry->second.height;
    sprite->slice = entry->second.slice;
  } else {
    // The placeholder is kept too, so repeated requests log nothing more.
    sprite->width = kUnknownSide;
    sprite->height = kUnknownSide;
    if (log_ != nullptr) log_->Error("No picture called \"" + std::string(name) + "\"; drawing a placeholder");
  }
  SpriteRef ref = sprite;
  made_.emplace(std::string(name), ref);
  return ref;
}

}  // namespace twinpath
