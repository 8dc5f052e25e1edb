#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace twinpath {

// Puts its object back where the scene placed it each time it is enabled. Added before a decoration on
// the same object, it makes the decoration restart from the same place every time its screen comes
// back, instead of drifting on from wherever the last run was cut. When the screen changes shape its
// place is read again, where the layout (an Anchor before it on the object) has just put it.
class RestPose : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnResize(const ScreenShape& shape) override;

 private:
  Vec2 position_;
  Vec3 scale_;
  float rotation_ = 0.0f;
};

}  // namespace twinpath
