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
  // Pressed in this frame: one press is one action, so the system's auto-repeat of a held key is not
  // a press.
  virtual bool KeyPressedThisFrame(Key key) const = 0;
  // Pressed, or repeated by the system's auto-repeat, in this frame (a held arrow keeps moving the
  // cursor). A family that reports no repeats leaves it at the presses.
  virtual bool KeyPressedOrRepeatedThisFrame(Key key) const { return KeyPressedThisFrame(key); }
  // A mouse button or a finger was used in this frame: the keyboard's markers make way for it.
  virtual bool PointerUsedThisFrame() const { return false; }
  // Shift is held (Shift+Tab moves the focus backwards).
  virtual bool ShiftHeld() const = 0;
  // Duration of the last frame, in seconds.
  virtual float FrameDuration() const = 0;
};

}  // namespace twinpath
