#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "platform/input.h"

namespace twinpath {

// The game's key for a browser's key name (KeyboardEvent.key: "Escape", "ArrowLeft", " ", "h", ...);
// "GoBack" and "BrowserBack" (the back gesture and a phone's back button) are Escape.
std::optional<Key> GameKey(std::string_view browserKey);

// Keys seen between two frames, as the frame reads them; cleared after each frame.
class WebInput : public Input {
 public:
  bool KeyReleasedThisFrame(Key key) const override { return released_.contains(key); }
  bool KeyPressedThisFrame(Key key) const override { return pressed_.contains(key); }
  bool ShiftHeld() const override { return shift_; }
  float FrameDuration() const override { return frameDuration_; }

  // A key went down (repeats too: a held arrow keeps moving) or up.
  void Take(Key key, bool down, bool shift) {
    shift_ = shift;
    (down ? pressed_ : released_).insert(key);
  }
  void SetFrameDuration(float seconds) { frameDuration_ = seconds; }
  void EndFrame() {
    pressed_.clear();
    released_.clear();
  }

 private:
  std::set<Key> pressed_;
  std::set<Key> released_;
  bool shift_ = false;
  float frameDuration_ = 0.0f;
};

}  // namespace twinpath
