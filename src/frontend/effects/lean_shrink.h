#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace twinpath {

// Resizes an object from `startscale` to `endscale`, without end by default, each time it is enabled.
class LeanShrink : public Component {
 public:
  ObjectRef shrinkObject;
  Vec3 startscale;
  Vec3 endscale;
  float time = 5.0f;  // seconds of one pass
  int repeatTimes = -1;
  bool pingpong = false;

  void OnEnable() override;
};

}  // namespace twinpath
