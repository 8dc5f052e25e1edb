#include "frontend/feedback/button_dip.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void ButtonDip::Play() {
  TweenService& tweens = engine().tweens();
  // Only its own tween: a decoration on the same button keeps going.
  tweens.Cancel(dip_);
  gameObject().localScale = {1.0f, 1.0f, 1.0f};
  if (ReducedMotion()) return;
  dip_ = tweens.Scale(gameObject().ref(), {kDepth, kDepth, 1.0f}, kSeconds).SetPingPong().SetRepeat(2).id();
}

}  // namespace twinpath
