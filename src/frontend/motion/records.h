#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui.h"

namespace twinpath {

class GameController;

// "New best!" on a result popup when the game's score beats the mode's record as it stood before,
// with that old record beside it. The record from before is what the popup's high-score label shows
// when it has one (the game has already stored the new record then); a popup without one (level
// complete) compares with the stored record, which a completed level never writes.
// Sits on the popup; refreshed each time the popup appears.
class NewBest : public Component {
 public:
  GameController* game = nullptr;
  Ref<Label> badge;      // "New best!"
  ObjectRef ribbon;      // what carries the badge, shown only when the record fell
  Ref<Label> oldRecord;  // "Old best: 500"
  Ref<Label> hiScore;    // the popup's high-score label, or none

  void OnEnable() override;
  bool shownBest() const;
};

// The records of both modes on the main menu: "Best: 1230   Timer best: 800" (a mode without a
// record says 0). Refreshed each time the menu appears.
class MenuRecords : public Component {
 public:
  GameController* game = nullptr;
  Ref<Label> label;

  void OnEnable() override;
  static std::string Text(int normal, int timer);
};

}  // namespace twinpath
