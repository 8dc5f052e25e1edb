#include "frontend/effects/lean_floating.h"

#include <optional>

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void LeanFloating::OnEnable() {
  GameObject* object = floatObject.get();
  if (object == nullptr || ReducedMotion()) return;
  TweenService& tweens = engine().tweens();
  tweens.CancelAll(floatObject);
  // `deltaPos` is a drift in the world (the canvas): under a scaled or turned parent it is taken into
  // the parent's own space, where the object's position lives.
  Vec2 offset{deltaPos.x, deltaPos.y};
  if (const GameObject* parent = object->parent()) {
    if (const std::optional<Affine> toParent = engine().WorldTransform(*parent).Inverse()) {
      offset = toParent->ApplyVector(offset);
    }
  }
  const Vec2 from = object->anchoredPosition;
  Tween& drift = tweens.Move(floatObject, {from.x + offset.x, from.y + offset.y}, time);
  drift.SetRepeat(repeatTimes);
  if (pingpong) drift.SetPingPong();
}

}  // namespace twinpath
