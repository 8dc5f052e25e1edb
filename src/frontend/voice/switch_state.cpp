/*
 * Polls the toggle and rewrites the button's spoken state at every Update, leaving it as it was
 * when either component is absent from the object.
 */
#include "frontend/voice/switch_state.h"

#include "frontend/sound/custom_toggle.h"
#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace twinpath {

void SwitchState::Update() {
  const CustomToggle* toggle = gameObject().GetComponent<CustomToggle>();
  Button* button = gameObject().GetComponent<Button>();
  if (toggle == nullptr || button == nullptr) return;
  button->accessibleState = toggle->toggleState ? GameWords().Say("on") : GameWords().Say("off");
}

}  // namespace twinpath
