#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace twinpath {

// The high-contrast look, while the player or the system asks for it: the backdrop becomes one plain
// dark colour and every tile under `tiles` gets a strong dark edge (its "StrongEdge" layer). Asked
// every frame, so a change in the settings or the system shows at once, and new tiles get theirs.
class HighContrastLook : public Component {
 public:
  static constexpr const char* kEdgeLayer = "StrongEdge";
  static constexpr Color kPlainBackdrop{0.04f, 0.10f, 0.13f, 1.0f};

  ObjectRef tiles;
  SpriteRef edge;
  Ref<Image> backdrop;
  SpriteRef plain;  // a picture of one colour, tinted kPlainBackdrop

  void Update() override;

 private:
  void Edge(GameObject& tile, bool shown);

  bool shown_ = false;
  // The backdrop as the scene made it, to go back to.
  SpriteRef usualBackdrop_;
  std::optional<Color> usualTint_;
};

}  // namespace twinpath
