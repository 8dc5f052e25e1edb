#pragma once

#include "game/events_hold.h"
#include "game/game_events.h"
#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace twinpath {

class GameController;

// Gives the score label a short punch (a swell that settles) each time the game's score rises, as its
// events tell it; a level's start (a new game from 0, a continued one) is no rise.
class ScorePunch : public Component, public GameListener {
 public:
  Ref<Label> label;
  GameController* game = nullptr;
  float swell = 1.3f;
  float seconds = 0.25f;

  void Awake() override;
  void OnDestroy() override;
  void Heard(const GameEvent& event) override;

 private:
  long long shown_ = 0;
  Tween::Id punch_ = 0;
  EventsHold hold_;
};

}  // namespace twinpath
