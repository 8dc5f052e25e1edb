#pragma once

#include "platform/component.h"

namespace twinpath {

// Keeps a settings switch's button saying whether it is on ("Sound, on"), as its picture shows it.
class SwitchState : public Component {
 public:
  void Update() override;
};

}  // namespace twinpath
