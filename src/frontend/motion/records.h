#pragma once

#include <optional>
#include <string>

#include "game/events_hold.h"
#include "game/game_events.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui.h"

namespace twinpath {

class GameController;

// The record on a result popup, as the game's events tell it: at a game's end "New best!" when the
// score beat the record of the game's own mode (the record the menu then shows), "First record!" when
// there was none yet and the score sets one; at a level's end no claim (nothing is stored until the
// game ends) but the record being played against, "Best: 500". Sits on the popup; shows what the
// last ending told each time the popup appears.
class NewBest : public Component, public GameListener {
 public:
  GameController* game = nullptr;
  Ref<Label> badge;      // "New best!" or "First record!"
  ObjectRef ribbon;      // what carries the badge, shown only when the record fell
  Ref<Label> oldRecord;  // the level-complete card's "Best: 500", or none

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Heard(const GameEvent& event) override;
  bool shownBest() const;

 private:
  void Show();
  std::optional<GameEvent> ending_;
  EventsHold hold_;
};

// The records on the main menu: "Best: 1230   Timer best: 800   Daily streak: 3" (a mode without a
// record says 0). Refreshed each time the menu appears.
class MenuRecords : public Component {
 public:
  GameController* game = nullptr;
  Ref<Label> label;

  void OnEnable() override;
};

}  // namespace twinpath
