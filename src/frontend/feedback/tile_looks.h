#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace twinpath {

// Brings the tiles' looks to life: a selected tile is lifted a few units over its neighbours, a hinted
// one glows slowly.
// Watches every tile under `tiles` (each a tile object whose children are its layers, placed at its
// centre) and reads the look from the sprite its layers show. The glow rests while a popup shows.
class TileLooks : public Component {
 public:
  static constexpr float kGlowPeriod = 1.6f;  // seconds
  static constexpr float kGlowLow = 0.78f;    // brightness at the dim end of the glow

  ObjectRef tiles;
  SpriteRef selectedLook;
  SpriteRef hintLook;
  float lift = 5.0f;
  std::vector<ObjectRef> popups;

  void Update() override;
  // Brightness of a hinted tile `seconds` into its glow.
  static float GlowAt(float seconds);

 private:
  float glowSeconds_ = 0.0f;
};

}  // namespace twinpath
