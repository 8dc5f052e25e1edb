/*
 * Polls a label's text, compares its number with the last one seen and restarts a scale tween on a
 * rise.
 */
#include "frontend/feedback/score_punch.h"

#include <optional>

#include "frontend/feedback/label_number.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void ScorePunch::Start() {
  // The opening number counts as already seen, so a label starting at 1230 does not punch.
  if (const Label* shown = label.get()) shown_ = LabelNumber(shown->text).value_or(0);
}

void ScorePunch::Update() {
  const Label* shown = label.get();
  if (shown == nullptr) return;
  const std::optional<long long> value = LabelNumber(shown->text);
  if (!value || *value == shown_) return;
  const bool rose = *value > shown_;
  // Stored on a fall too: after 500 drops to 0, a rise to 10 punches.
  shown_ = *value;
  if (!rose) return;  // a new game starting from 0 is no achievement
  TweenService& tweens = engine().tweens();
  tweens.Cancel(punch_);
  GameObject& object = shown->gameObject();
  object.localScale = {swell, swell, 1.0f};
  punch_ = tweens.Scale(object.ref(), {1.0f, 1.0f, 1.0f}, seconds).id();
}

}  // namespace twinpath
