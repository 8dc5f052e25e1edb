/*
 * Compares popup visibility with stilled_ on each update and acts on the decorations only when it
 * flips.
 */
#include "frontend/feedback/still_under_popups.h"

#include "frontend/feedback/any_shown.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void StillUnderPopups::Update() {
  const bool popupUp = AnyShown(popups);
  if (popupUp == stilled_) return;
  stilled_ = popupUp;
  for (const ObjectRef& decoration : decorations) {
    GameObject* object = decoration.get();
    if (object == nullptr) continue;
    if (popupUp) {
      engine().tweens().CancelAll(decoration);
    } else if (object->activeSelf()) {
      // Switching off and on reruns OnEnable; a decoration already switched off itself stays off.
      object->SetActive(false);
      object->SetActive(true);
    }
  }
}

}  // namespace twinpath
