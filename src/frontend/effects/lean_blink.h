#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace twinpath {

// Fades a picture's alpha from 1 to `lowAlpha` and back (or over again) each time it is enabled.
class LeanBlink : public Component {
 public:
  Ref<Image> blinkObject;
  float lowAlpha = 0.0f;
  float time = 0.0f;  // seconds of one pass
  int repeatTimes = 0;
  bool pingpong = false;

  void OnEnable() override;
};

}  // namespace twinpath
