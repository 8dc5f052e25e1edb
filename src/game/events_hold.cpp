/*
 * Pairs each registration with its removal by remembering the game and the listener it was made
 * for.
 */
#include "game/events_hold.h"

#include "game/game_controller.h"
#include "platform/game_object.h"

namespace twinpath {

void EventsHold::Listen(GameController* game, GameListener* listener) {
  // Gives up the earlier place first, so listening again, even with a null game, leaves no old
  // registration behind.
  Stop();
  if (game == nullptr || listener == nullptr) return;
  game->events().Add(listener);
  game_ = Ref<GameController>(game);
  listener_ = listener;
}

void EventsHold::Stop() {
  if (GameController* game = game_.get(); game != nullptr && listener_ != nullptr) game->events().Remove(listener_);
  game_ = nullptr;
  listener_ = nullptr;
}

}  // namespace twinpath
