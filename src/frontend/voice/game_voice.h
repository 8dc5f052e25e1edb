#pragma once

#include <string>
#include <vector>

#include "frontend/voice/voice_words.h"
#include "game/events_hold.h"
#include "game/game_events.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace twinpath {

class GameController;

// Tells the announcer what a sighted player sees: the game's events in words (a level and its rule,
// a match, a refusal and why, the hint, a shuffle, the time left, the cursor's cell), and each popup
// of `popups` as it appears, with its title and choices.
class GameVoice : public Component, public GameListener {
 public:
  GameController* game = nullptr;
  PictureNames pictureNames;
  std::vector<ObjectRef> popups;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Heard(const GameEvent& event) override;

 private:
  EventsHold hold_;
  std::vector<bool> shown_;
  int score_ = 0;  // as the last event left it
};

}  // namespace twinpath
