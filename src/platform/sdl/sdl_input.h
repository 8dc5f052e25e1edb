#pragma once

#include <SDL.h>

#include <set>

#include "platform/input.h"

namespace twinpath {

// Keys seen between two frames, as the frame reads them; cleared after each frame.
class SdlInput : public Input {
 public:
  bool KeyReleasedThisFrame(Key key) const override { return released_.count(key) != 0; }
  bool KeyPressedThisFrame(Key key) const override { return pressed_.count(key) != 0; }
  bool ShiftHeld() const override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }
  float FrameDuration() const override { return frameDuration_; }

  // Takes a key event; false when the key is none of the game's.
  bool Take(const SDL_KeyboardEvent& event);
  void SetFrameDuration(float seconds) { frameDuration_ = seconds; }
  void EndFrame() {
    pressed_.clear();
    released_.clear();
  }

 private:
  std::set<Key> pressed_;
  std::set<Key> released_;
  float frameDuration_ = 0.0f;
};

}  // namespace twinpath
