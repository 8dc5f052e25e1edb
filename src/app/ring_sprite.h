#pragma once

#include "platform/sprite.h"

namespace twinpath {

// A white rounded-rectangle outline, nine-sliced so that one picture rings a pill or a round button of
// any size: corners of `radius` canvas units, a line `stroke` units wide, drawn at `pixelsPerUnit`.
// Tinted, it is the keyboard's focus ring.
SpriteRef RoundedRing(float radius, float stroke, float pixelsPerUnit);

}  // namespace twinpath
