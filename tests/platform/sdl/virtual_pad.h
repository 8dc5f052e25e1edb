#pragma once

// A game controller made by SDL in memory (its virtual joystick), plugged in and played as a player
// would: buttons, the left stick, pulling it out. Needs SDL's game controllers started.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_gamepads.h"

namespace twinpath::testing {

class VirtualPad {
 public:
  VirtualPad() { Plug(); }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Its buttons and axes in the order of SDL's game controller ones, so SDL maps it as one.
  void Plug() {
    if (joystick_ != nullptr) return;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
  }
  void Unplug() {
    if (joystick_ == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  bool plugged() const { return joystick_ != nullptr; }

  void Hold(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  // The left stick, -1..1 each way (y down).
  void Stick(float x, float y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, Axis(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, Axis(y));
  }
  void Axis(SDL_GameControllerAxis axis, float value) { SDL_JoystickSetVirtualAxis(joystick_, axis, Axis(value)); }

 private:
  static Sint16 Axis(float value) { return static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)); }
  SDL_Joystick* joystick_ = nullptr;
};

// Hands SDL's pending events to the controllers, as the window's loop does between two frames; counts
// those the game should see at once.
inline int Pump(SdlGamepads& pads) {
  SDL_PumpEvents();
  SDL_Event event;
  int taken = 0;
  while (SDL_PollEvent(&event) != 0) taken += pads.Take(event) ? 1 : 0;
  return taken;
}

}  // namespace twinpath::testing
