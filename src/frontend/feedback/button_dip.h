#pragma once

#include "platform/component.h"
#include "platform/tween.h"

namespace twinpath {

// A pressed button dips to 95 % and springs back, so the press is felt before its screen changes.
class ButtonDip : public Component {
 public:
  static constexpr float kDepth = 0.95f;
  static constexpr float kSeconds = 0.06f;  // each way

  void Play();

 private:
  Tween::Id dip_ = 0;
};

}  // namespace twinpath
