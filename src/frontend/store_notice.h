#pragma once

#include <deque>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/preferences.h"
#include "platform/ui.h"

namespace twinpath {

// Tells the player, once, what the preferences store could not do (some saved data unreadable,
// progress not kept): the store's problems, taken as the main menu shows, one card at a time, over
// the menu, until its button (or the back key, which closes the menu's screens) puts it away. Sits
// on the main menu, so a problem met in play waits for the menu.
class StoreNotice : public Component {
 public:
  // Filled by the scene.
  Preferences* prefs = nullptr;
  ObjectRef popup;  // the card's screen, hidden until there is something to tell
  Ref<Label> title;
  Ref<Label> line;
  Ref<Label> where;

  void Update() override;
  // The card's button.
  void Dismiss();

 private:
  void Show(const StoreProblem& problem);
  void FitWhere();
  float TextFloorOfWhere() const;

  std::deque<StoreProblem> waiting_;
  bool showing_ = false;
  float whereLargest_ = 0.0f;  // the path's size as built, before any fitting
  std::string wherePath_;
  float fittedFloor_ = 0.0f;  // the text floor the path was fitted to
  float fittedWidth_ = 0.0f;  // the width of the label's box it was fitted to
};

}  // namespace twinpath
