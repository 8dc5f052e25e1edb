#pragma once

namespace twinpath {

// Escape is also the phone's back key. The others drive keyboard play: arrows move the tile cursor and
// the menu focus, Enter or Space taps, Tab moves the focus, H hint, S shuffle, A auto-match, P pause.
enum class Key { Escape, Left, Right, Up, Down, Enter, Space, Tab, H, S, A, P, Z };

// Per-frame input state, refreshed by the platform before each frame.
class Input {
 public:
  virtual ~Input() = default;
  virtual bool KeyReleasedThisFrame(Key key) const = 0;
  // Pressed in this frame, key repeats included (a held arrow keeps moving the cursor).
  virtual bool KeyPressedThisFrame(Key key) const = 0;
  // Shift is held (Shift+Tab moves the focus backwards).
  virtual bool ShiftHeld() const = 0;
  // Duration of the last frame, in seconds.
  virtual float FrameDuration() const = 0;
};

}  // namespace twinpath
