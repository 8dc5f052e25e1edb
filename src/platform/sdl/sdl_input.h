#pragma once

#include <SDL.h>

#include <set>

#include "platform/input.h"
#include "platform/pad_keys.h"

namespace twinpath {

// Keys seen between two frames, as the frame reads them; cleared after each frame.
class SdlInput : public Input {
 public:
  bool KeyReleasedThisFrame(Key key) const override { return released_.count(key) != 0; }
  bool KeyPressedThisFrame(Key key) const override { return pressed_.count(key) != 0; }
  bool KeyPressedOrRepeatedThisFrame(Key key) const override {
    return pressed_.count(key) != 0 || repeated_.count(key) != 0;
  }
  bool PointerUsedThisFrame() const override { return pointerUsed_; }
  bool ShiftHeld() const override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }
  float FrameDuration() const override { return frameDuration_; }

  // Takes a key event; false when the key is none of the game's.
  bool Take(const SDL_KeyboardEvent& event);
  // A key as a game controller makes it.
  void Take(const KeyEvent& event) {
    switch (event.change) {
      case KeyChange::Pressed: pressed_.insert(event.key); break;
      case KeyChange::Repeated: repeated_.insert(event.key); break;
      case KeyChange::Released: released_.insert(event.key); break;
    }
  }
  void SetFrameDuration(float seconds) { frameDuration_ = seconds; }
  void NotePointer() { pointerUsed_ = true; }
  void EndFrame() {
    pressed_.clear();
    repeated_.clear();
    released_.clear();
    pointerUsed_ = false;
  }

 private:
  std::set<Key> pressed_;
  std::set<Key> repeated_;
  std::set<Key> released_;
  float frameDuration_ = 0.0f;
  bool pointerUsed_ = false;
};

}  // namespace twinpath
