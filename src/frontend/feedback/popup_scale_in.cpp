/*
 * Play drops the card's running tweens, sets the start scale, then drives it by a 0 to 1 value
 * through BackOut.
 */
#include "frontend/feedback/popup_scale_in.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

float PopupScaleIn::BackOut(float t) {
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1.0f;
  const float u = t - 1.0f;
  // At t = 0.5 this gives 1 - 0.338 + 0.425 = 1.088, a card scale of about 1.013.
  return 1.0f + c3 * u * u * u + c1 * u * u;
}

void PopupScaleIn::Play() {
  GameObject* shown = card.get();
  if (shown == nullptr) return;
  TweenService& tweens = engine().tweens();
  tweens.CancelAll(card);
  if (ReducedMotion()) {
    shown->localScale = {1.0f, 1.0f, 1.0f};
    return;
  }
  shown->localScale = {kFrom, kFrom, 1.0f};
  const ObjectRef grown = card;
  tweens.Value(card, 0.0f, 1.0f, kSeconds, [grown](float t) {
    if (GameObject* object = grown.get()) {
      const float scale = kFrom + (1.0f - kFrom) * BackOut(t);
      object->localScale = {scale, scale, 1.0f};
    }
  });
}

}  // namespace twinpath
