#pragma once

namespace twinpath {

enum class Key { Escape };  // Escape is also the phone's back key

// Per-frame input state, refreshed by the platform before each frame.
class Input {
 public:
  virtual ~Input() = default;
  virtual bool KeyReleasedThisFrame(Key key) const = 0;
  // Duration of the last frame, in seconds.
  virtual float FrameDuration() const = 0;
};

}  // namespace twinpath
