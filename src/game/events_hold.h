#pragma once

#include "game/game_events.h"
#include "platform/component.h"

namespace twinpath {

class GameController;

// A listener's place among the game's listeners: taken with Listen, given back with Stop (or when the
// holder goes). Safe whichever of the two goes first: a game already gone is left alone.
class EventsHold {
 public:
  EventsHold() = default;
  EventsHold(const EventsHold&) = delete;
  EventsHold& operator=(const EventsHold&) = delete;
  ~EventsHold() { Stop(); }

  void Listen(GameController* game, GameListener* listener);
  void Stop();

 private:
  Ref<GameController> game_;
  GameListener* listener_ = nullptr;
};

}  // namespace twinpath
