/*
 * Restarts the scale tween at each enable, first dropping the object's running tweens; under
 * reduced motion the object is left untouched.
 */
#include "frontend/effects/lean_shrink.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void LeanShrink::OnEnable() {
  GameObject* object = shrinkObject.get();
  if (object == nullptr || ReducedMotion()) return;
  TweenService& tweens = engine().tweens();
  tweens.CancelAll(shrinkObject);
  // Scale takes the end size alone, so the start is set here.
  object->localScale = startscale;
  Tween& resize = tweens.Scale(shrinkObject, endscale, time);
  resize.SetRepeat(repeatTimes);
  if (pingpong) resize.SetPingPong();
}

}  // namespace twinpath
