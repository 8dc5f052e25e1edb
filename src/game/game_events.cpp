#include "game/game_events.h"

#include <algorithm>

namespace twinpath {

void GameEvents::Add(GameListener* listener) {
  if (listener == nullptr || std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
  listeners_.push_back(listener);
}

void GameEvents::Remove(GameListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void GameEvents::Tell(const GameEvent& event) const {
  // A listener may leave (or another join) while it hears: the ones added before the event hear it.
  const std::vector<GameListener*> now = listeners_;
  for (GameListener* listener : now) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) listener->Heard(event);
  }
}

}  // namespace twinpath
