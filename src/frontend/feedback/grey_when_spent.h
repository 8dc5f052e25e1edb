#pragma once

#include "game/events_hold.h"
#include "game/game_events.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/ui.h"

namespace twinpath {

class GameController;

// Fades a button's disc while what it spends is spent, as the game's events tell it: no hint or
// shuffle left, or (Undo) no undo left or nothing to take back. A player sees at a glance that the
// button would do nothing.
class GreyWhenSpent : public Component, public GameListener {
 public:
  static constexpr Color kSpent{1.0f, 1.0f, 1.0f, 0.4f};  // faded: the ground shows through
  enum class Counter { Hints, Shuffles, Undos };

  GameController* game = nullptr;
  Counter counter = Counter::Hints;
  Ref<Image> disc;

  void Awake() override;
  void OnDestroy() override;
  void Heard(const GameEvent& event) override;
  static bool Spent(Counter counter, const GameEvent& event);

 private:
  EventsHold hold_;
};

}  // namespace twinpath
