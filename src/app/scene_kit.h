#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/anchor.h"
#include "platform/geometry.h"
#include "platform/ui.h"

namespace twinpath {

class Assets;
class Engine;
class GameObject;

// The colours the scenes share.
namespace palette {
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kLightText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kSoftText{0.80f, 0.92f, 0.93f, 1.0f};  // captions on the teal ground
inline constexpr Color kDarkText{0.11f, 0.20f, 0.25f, 1.0f};  // on the white cards
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color kGold{1.0f, 0.70f, 0.0f, 1.0f};
}  // namespace palette

// The steps every scene built in code repeats: objects with a rectangle, pictures by name, texts.
class SceneKit {
 public:
  SceneKit(Engine& engine, Assets& assets) : engine_(engine), assets_(assets) {}

  Engine& engine() const { return engine_; }
  // The engine's logical canvas (1280 x 720 at 16:9; its width follows the window's shape), origin at
  // its centre, y up.
  Vec2 canvas() const;

  GameObject& Object(std::string name, GameObject* parent, Vec2 position, Vec2 size) const;
  // The named picture over the object's rectangle; it takes no taps unless `takesTaps`.
  Image& Picture(GameObject& object, std::string_view sprite, Color tint = palette::kWhite,
                 bool takesTaps = false) const;
  // A child object showing the named picture.
  GameObject& PictureObject(std::string name, GameObject& parent, std::string_view sprite, Vec2 position, Vec2 size,
                            Color tint = palette::kWhite) const;
  Label& Text(std::string name, GameObject& parent, Vec2 position, Vec2 size, std::string text, float fontSize,
              Color color, bool bold = false) const;
  // The root "Canvas" (the logical canvas, origin at its centre) with the screen's "Background", both
  // filling the canvas whatever its shape.
  GameObject& Canvas() const;
  // Keeps `object` at `placement` in its parent (at `compact` on a phone's screen, when given).
  Anchor& Anchored(GameObject& object, const AnchorPlacement& placement,
                   std::optional<AnchorPlacement> compact = std::nullopt) const;
  // An object over the whole of `parent`: within the screen's safe rectangle when `safe`.
  GameObject& Filling(std::string name, GameObject& parent, bool safe) const;

 private:
  Engine& engine_;
  Assets& assets_;
};

}  // namespace twinpath
