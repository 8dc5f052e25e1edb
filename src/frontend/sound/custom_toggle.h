#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace twinpath {

// Raised with a switch's new state.
using myToggleEvent = ListenerList<bool>;

// A two-state switch: shows `OnGroup` while on and `OffGroup` while off. The scene binds its button to
// Toggle and attaches the listeners of `toggleDelegate`.
class CustomToggle : public Component {
 public:
  myToggleEvent toggleDelegate;
  bool toggleState = false;
  ObjectRef OnGroup;
  ObjectRef OffGroup;

  // The player's action: flips the state, shows the matching group and tells the listeners.
  void Toggle();
  // Shows `enable` without telling anyone (used to mirror the current bus state).
  void SetDisplay(bool enable);

 private:
  void ShowGroups();
};

}  // namespace twinpath
