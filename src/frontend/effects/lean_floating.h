#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace twinpath {

// Drifts an object by `deltaPos` (in world units, whatever its parents' scale and turn) from wherever it
// is when enabled, back and forth by default.
class LeanFloating : public Component {
 public:
  ObjectRef floatObject;
  Vec3 deltaPos;
  float time = 0.0f;  // seconds of one pass
  int repeatTimes = 0;
  bool pingpong = true;

  void OnEnable() override;
};

}  // namespace twinpath
