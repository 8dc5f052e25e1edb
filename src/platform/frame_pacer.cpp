#include "platform/frame_pacer.h"

#include <algorithm>

namespace twinpath {

float FramePacer::AfterFrame(float dt, bool input, bool changed, const TweenService::Outlook& outlook) {
  const bool stir = input || (changed && !outlook.decorating);
  busyFor_ = stir ? rates_.busyAfterChangeSeconds : std::max(0.0f, busyFor_ - dt);
  float wait = rates_.idleSeconds;
  if (outlook.animating || busyFor_ > 0.0f) {
    wait = rates_.frameSeconds;
  } else if (outlook.decorating) {
    wait = rates_.decorationSeconds;
  }
  // A delayed call comes due: wake for it, but never sooner than a frame.
  return std::clamp(outlook.nextCallIn, rates_.frameSeconds, wait);
}

}  // namespace twinpath
