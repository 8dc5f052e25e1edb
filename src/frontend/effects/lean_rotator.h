#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace twinpath {

// The axis a LeanRotator turns its object about (x right, y up, z into the screen). Any int is a value
// (the scene may hold a number outside the list), hence the fixed underlying type.
enum RotateVector : int { BACK = 0, FORWARD = 1, UP = 2, DOWN = 3, LEFT = 4, RIGHT = 5 };

// Turns an object by `amount` degrees about an axis, over and over, each time it is enabled.
class LeanRotator : public Component {
 public:
  ObjectRef rotateObject;
  RotateVector rotateVector = BACK;
  float amount = 0.0f;  // degrees of one pass
  float time = 0.0f;    // seconds of one pass
  int repeatTimes = 0;

  void OnEnable() override;

 private:
  // The unit axis of `rV`; a number outside the enumeration gives the zero axis, which turns nothing.
  static Vec3 GetRotateVector(RotateVector rV);
};

}  // namespace twinpath
