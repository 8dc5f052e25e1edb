#pragma once

#include <set>

#include "platform/input.h"

namespace twinpath {

// Input set by the headless runner before each frame and cleared after it.
class HeadlessInput : public Input {
 public:
  bool KeyReleasedThisFrame(Key key) const override {
    return (key == Key::Escape && escapeReleased) || released.count(key) != 0;
  }
  bool KeyPressedThisFrame(Key key) const override { return pressed.count(key) != 0; }
  bool KeyPressedOrRepeatedThisFrame(Key key) const override {
    return pressed.count(key) != 0 || repeated.count(key) != 0;
  }
  bool PointerUsedThisFrame() const override { return pointerUsed; }
  bool ShiftHeld() const override { return shift; }
  float FrameDuration() const override { return frameDuration; }

  void EndFrame() {
    escapeReleased = false;
    pressed.clear();
    repeated.clear();
    released.clear();
    pointerUsed = false;
  }

  bool escapeReleased = false;
  std::set<Key> pressed;
  std::set<Key> repeated;  // the system's auto-repeat of a held key
  std::set<Key> released;
  bool pointerUsed = false;
  bool shift = false;
  float frameDuration = 0.0f;
};

}  // namespace twinpath
