#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace twinpath {

class GameObject;

// Brings the tiles' looks to life: a selected tile is lifted a few units over its neighbours, a hinted
// one glows slowly, and both are drawn over their neighbours while they look so.
// Watches every tile under `tiles` (each a tile object whose children are its layers, placed at its
// centre) and reads the look from the sprite its layers show. The glow rests while a popup shows.
class TileLooks : public Component {
 public:
  static constexpr float kGlowPeriod = 1.6f;  // seconds
  static constexpr float kGlowLow = 0.78f;    // brightness at the dim end of the glow
  // A tile's layer of this name (the outline of a tile that jumped) keeps its own colour.
  static constexpr const char* kMarkLayer = "MovedMark";

  ObjectRef tiles;
  SpriteRef selectedLook;
  SpriteRef hintLook;
  float lift = 5.0f;
  std::vector<ObjectRef> popups;
  // A tile's place in the board's drawing order (lower first); the order a tile goes back to when it
  // is let go. None: a let-go tile stays where it is.
  std::function<long long(const GameObject&)> placeOf;

  void Update() override;
  // Brightness of a hinted tile `seconds` into its glow.
  static float GlowAt(float seconds);

 private:
  void Raise(GameObject& container, const std::vector<ObjectRef>& raised);

  float glowSeconds_ = 0.0f;
  std::vector<ObjectRef> raised_;
};

}  // namespace twinpath
