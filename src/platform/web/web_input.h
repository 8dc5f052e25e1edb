#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "platform/input.h"
#include "platform/pad_keys.h"

namespace twinpath {

// The game's key for a browser's key name (KeyboardEvent.key: "Escape", "ArrowLeft", " ", "h", ...);
// "GoBack" and "BrowserBack" (the back gesture and a phone's back button) are Escape.
std::optional<Key> GameKey(std::string_view browserKey);

// Keys seen between two frames, as the frame reads them; cleared after each frame.
class WebInput : public Input {
 public:
  bool KeyReleasedThisFrame(Key key) const override { return released_.contains(key); }
  bool KeyPressedThisFrame(Key key) const override { return pressed_.contains(key); }
  bool KeyPressedOrRepeatedThisFrame(Key key) const override {
    return pressed_.contains(key) || repeated_.contains(key);
  }
  bool ShiftHeld() const override { return shift_; }
  float FrameDuration() const override { return frameDuration_; }

  // A key went down (repeats too: a held arrow keeps moving) or up.
  void Take(Key key, bool down, bool shift) {
    shift_ = shift;
    (down ? pressed_ : released_).insert(key);
  }
  // A key as a game controller makes it.
  void Take(const KeyEvent& event) {
    switch (event.change) {
      case KeyChange::Pressed: pressed_.insert(event.key); break;
      case KeyChange::Repeated: repeated_.insert(event.key); break;
      case KeyChange::Released: released_.insert(event.key); break;
    }
  }
  void SetFrameDuration(float seconds) { frameDuration_ = seconds; }
  void EndFrame() {
    pressed_.clear();
    repeated_.clear();
    released_.clear();
  }

 private:
  std::set<Key> pressed_;
  std::set<Key> repeated_;  // a controller's held direction
  std::set<Key> released_;
  bool shift_ = false;
  float frameDuration_ = 0.0f;
};

}  // namespace twinpath
