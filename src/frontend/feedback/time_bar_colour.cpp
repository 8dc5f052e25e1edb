/*
 * Converts the bar's fill to seconds and picks its colour.
 */
#include "frontend/feedback/time_bar_colour.h"

namespace twinpath {

Color TimeBarColour::ColourFor(float secondsLeft) {
  // Shortest limit first; exactly 20 gives kHurry, exactly 60 kPlenty.
  if (secondsLeft < kLastSeconds) return kLast;
  if (secondsLeft < kHurrySeconds) return kHurry;
  return kPlenty;
}

void TimeBarColour::Update() {
  if (Image* image = bar.get()) image->color = ColourFor(image->fillAmount * fullSeconds());
}

}  // namespace twinpath
