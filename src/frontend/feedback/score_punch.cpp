/*
 * Compares each event's score with the last one heard and swells the label on a rise.
 */
#include "frontend/feedback/score_punch.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void ScorePunch::Awake() { hold_.Listen(game, this); }

void ScorePunch::OnDestroy() { hold_.Stop(); }

void ScorePunch::Heard(const GameEvent& event) {
  const bool rose = event.kind != GameEvent::Kind::LevelStarted && event.score > shown_;
  // Stored before the early return, so a level's start or a drop still sets the base.
  shown_ = event.score;
  const Label* shown = label.get();
  if (!rose || shown == nullptr || ReducedMotion()) return;
  TweenService& tweens = engine().tweens();
  // Two running punches would both write the scale.
  tweens.Cancel(punch_);
  GameObject& object = shown->gameObject();
  object.localScale = {swell, swell, 1.0f};
  punch_ = tweens.Scale(object.ref(), {1.0f, 1.0f, 1.0f}, seconds).id();
}

}  // namespace twinpath
