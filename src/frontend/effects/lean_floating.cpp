#include "frontend/effects/lean_floating.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void LeanFloating::OnEnable() {
  GameObject* object = floatObject.get();
  if (object == nullptr) return;
  TweenService& tweens = engine().tweens();
  tweens.CancelAll(floatObject);
  // Decorations hang under unscaled, unturned parents, so a world offset is the same local offset.
  const Vec2 from = object->anchoredPosition;
  Tween& drift = tweens.Move(floatObject, {from.x + deltaPos.x, from.y + deltaPos.y}, time);
  drift.SetRepeat(repeatTimes);
  if (pingpong) drift.SetPingPong();
}

}  // namespace twinpath
