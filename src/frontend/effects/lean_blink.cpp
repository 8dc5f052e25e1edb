/*
 * Starts an image's alpha fade afresh on each enable and leaves the tween service to drive it
 * through a callback.
 */
#include "frontend/effects/lean_blink.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void LeanBlink::OnEnable() {
  Image* image = blinkObject.get();
  if (image == nullptr) return;
  if (ReducedMotion()) {
    // Kept still, the glint stays fully shown.
    image->color.a = 1.0f;
    return;
  }
  const ObjectRef target = image->gameObject().ref();
  TweenService& tweens = engine().tweens();
  tweens.CancelAll(target);
  image->color.a = 0.0f;
  // The callback keeps a Ref and looks it up at each step, so an image gone before the fade ends
  // is skipped.
  const Ref<Image> blinking = blinkObject;
  Tween& fade = tweens.Value(target, 1.0f, lowAlpha, time, [blinking](float alpha) {
    if (Image* shown = blinking.get()) shown->color.a = alpha;
  });
  fade.SetRepeat(repeatTimes);
  if (pingpong) fade.SetPingPong();
}

}  // namespace twinpath
