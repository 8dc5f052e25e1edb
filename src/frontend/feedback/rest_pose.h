#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace twinpath {

// Puts its object back where the scene placed it each time it is enabled. Added before a decoration on
// the same object, it makes the decoration restart from the same place every time its screen comes
// back, instead of drifting on from wherever the last run was cut.
class RestPose : public Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  Vec2 position_;
  Vec3 scale_;
  float rotation_ = 0.0f;
};

}  // namespace twinpath
