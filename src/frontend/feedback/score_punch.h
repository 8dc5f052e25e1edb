#pragma once

#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace twinpath {

// Gives a number label a short punch (a swell that settles) each time its number rises.
class ScorePunch : public Component {
 public:
  Ref<Label> label;
  float swell = 1.3f;
  float seconds = 0.25f;

  void Start() override;
  void Update() override;

 private:
  long long shown_ = 0;
  Tween::Id punch_ = 0;
};

}  // namespace twinpath
