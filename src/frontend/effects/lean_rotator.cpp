/*
 * Turns an object about one of six signed unit axes, starting over at each enable unless motion is
 * reduced.
 */
#include "frontend/effects/lean_rotator.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"

namespace twinpath {

Vec3 LeanRotator::GetRotateVector(RotateVector rV) {
  switch (rV) {
    case BACK: return {0.0f, 0.0f, -1.0f};
    case FORWARD: return {0.0f, 0.0f, 1.0f};
    case UP: return {0.0f, 1.0f, 0.0f};
    case DOWN: return {0.0f, -1.0f, 0.0f};
    case LEFT: return {-1.0f, 0.0f, 0.0f};
    case RIGHT: return {1.0f, 0.0f, 0.0f};
  }
  // Reached only by a value outside the six named ones.
  return {};
}

void LeanRotator::OnEnable() {
  if (!rotateObject || ReducedMotion()) return;
  TweenService& tweens = engine().tweens();
  // Clears the object's earlier tweens first, so that enabling it again does not stack a second
  // turn.
  tweens.CancelAll(rotateObject);
  tweens.Rotate(rotateObject, GetRotateVector(rotateVector), amount, time).SetRepeat(repeatTimes);
}

}  // namespace twinpath
