#pragma once

#include "platform/input.h"

namespace twinpath {

// Input set by the headless runner before each frame.
class HeadlessInput : public Input {
 public:
  bool KeyReleasedThisFrame(Key key) const override { return key == Key::Escape && escapeReleased; }
  float FrameDuration() const override { return frameDuration; }

  bool escapeReleased = false;
  float frameDuration = 0.0f;
};

}  // namespace twinpath
