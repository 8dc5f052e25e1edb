#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/pad_keys.h"

namespace twinpath {

// The game controllers plugged in, each played as the keyboard (PadKeys). A controller is opened when
// it is plugged in (those present at the start included) and closed when it is pulled out, with one
// log line each. Its keys go to `onKey`.
class SdlGamepads {
 public:
  SdlGamepads(Log& log, std::function<void(const KeyEvent&)> onKey);
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Starts SDL's game controllers; false, with one log line, when the system has none (play goes on
  // without them). The controllers present come as plugged-in events.
  bool Start();
  // Takes a controller's event; true when the game should see it at once (a controller came or went, a
  // key changed), false for other events and for a stick's wobble inside its dead zone.
  bool Take(const SDL_Event& event);
  // Time passes: held directions repeat.
  void Advance(float seconds);
  // Seconds until a held direction repeats; infinity while none is held.
  float NextRepeatIn() const;
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::string name;
    PadState state;
    PadKeys keys;
  };
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID id);
  // Sends the keys the pad's state changed; true when there were any.
  bool Changed(Pad& pad, float seconds);

  Log& log_;
  std::function<void(const KeyEvent&)> onKey_;
  std::map<SDL_JoystickID, Pad> pads_;
  bool started_ = false;
};

}  // namespace twinpath
