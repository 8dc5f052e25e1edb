#pragma once

#include "frontend/sound/custom_toggle.h"
#include "platform/component.h"
#include "platform/platform.h"

namespace twinpath {

// The switches that make the game easier to take in: reduced motion and high contrast (until pressed
// each shows what the system asks) and the relaxed timer (twice the seconds per level in timer games started from then on;
// a game in play keeps its own). Each is stored as 1 on and 0 off; the switches show the stored choice
// whenever the screen opens.
class ComfortSettings : public Component {
 public:
  Services services;  // set by the scene
  Ref<CustomToggle> reducedMotionToggle;
  Ref<CustomToggle> relaxedTimerToggle;
  Ref<CustomToggle> highContrastToggle;

  void OnEnable() override;
  void SetReducedMotion(bool on);
  void SetRelaxedTimer(bool on);
  void SetHighContrast(bool on);
};

}  // namespace twinpath
