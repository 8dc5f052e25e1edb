#include "frontend/sound/custom_toggle.h"

#include "platform/game_object.h"

namespace twinpath {
namespace {

void SetGroupActive(const ObjectRef& group, bool active) {
  if (GameObject* object = group.get()) object->SetActive(active);
}

}  // namespace

void CustomToggle::Toggle() {
  toggleState = !toggleState;
  ShowGroups();
  toggleDelegate.Raise(toggleState);
}

void CustomToggle::SetDisplay(bool enable) {
  toggleState = enable;
  ShowGroups();
}

// The group being shown goes first, so the switch is never drawn with neither group.
void CustomToggle::ShowGroups() {
  if (toggleState) {
    SetGroupActive(OnGroup, true);
    SetGroupActive(OffGroup, false);
  } else {
    SetGroupActive(OnGroup, false);
    SetGroupActive(OffGroup, true);
  }
}

}  // namespace twinpath
