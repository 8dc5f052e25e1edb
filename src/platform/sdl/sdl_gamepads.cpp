/*
 * Turns SDL's controller events into key events for the game. Take opens and closes controllers
 * and writes buttons and the left stick into the state of the pad concerned; Changed then lets
 * that pad's PadKeys work out the resulting keys and hands them to the callback. Advance runs the
 * same step with elapsed time, which is what makes held directions repeat. Start must succeed
 * before controllers are announced.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace twinpath {

namespace {

// Buttons without a counterpart in the game give nullopt, and Take then reports the event as not
// its own.
std::optional<PadButton> GameButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    default: return std::nullopt;
  }
}

// Sint16 reaches -32768, which divided by 32767 falls just below -1; the clamp keeps the range
// symmetric.
float AxisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SdlGamepads::SdlGamepads(Log& log, std::function<void(const KeyEvent&)> onKey)
    : log_(log), onKey_(std::move(onKey)) {}

// Controllers are closed while the subsystem still runs. SDL counts subsystem starts, so quitting
// is done only if Start succeeded.
SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Start() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log_.Error(std::string("No game controllers: ") + SDL_GetError());
    return false;
  }
  started_ = true;
  return true;
}

// The device index serves only to open the controller. Later events carry the joystick's instance
// id, so that is the key in pads_.
void SdlGamepads::Added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    log_.Error(std::string("A game controller cannot be opened: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts how often a controller is opened, so the close gives back only this second opening
  // and the pad in the map keeps working.
  if (pads_.contains(id)) {
    // Announced twice (present at the start and plugged in): it is open already.
    SDL_GameControllerClose(controller);
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  Pad& pad = pads_[id];
  pad.controller = controller;
  // SDL may know no name, and a null pointer must not reach std::string.
  pad.name = name != nullptr ? name : "unnamed";
  log_.Debug("Game controller connected: " + pad.name);
}

void SdlGamepads::Removed(SDL_JoystickID id) {
  auto it = pads_.find(id);
  // An id is unknown here when its controller could not be opened.
  if (it == pads_.end()) return;
  log_.Debug("Game controller disconnected: " + it->second.name);
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

// Serves both paths: events pass 0 seconds, so only the new state counts, while Advance passes the
// frame's time. The result is true when keys came out, even with no callback set.
bool SdlGamepads::Changed(Pad& pad, float seconds) {
  const std::vector<KeyEvent> keys = pad.keys.Update(pad.state, seconds);
  for (const KeyEvent& key : keys) {
    if (onKey_) onKey_(key);
  }
  return !keys.empty();
}

bool SdlGamepads::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Added(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Removed(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(event.cbutton.which);
      const std::optional<PadButton> button = GameButton(event.cbutton.button);
      if (it == pads_.end() || !button) return false;
      // The state is updated before Changed compares it; button up and button down differ only in
      // the flag.
      it->second.state.Set(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return Changed(it->second, 0.0f);
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(event.caxis.which);
      if (it == pads_.end()) return false;
      // Each event carries one axis, so the other keeps its last value and the stick stays a whole
      // vector. Triggers and the right stick are turned away below.
      Vec2& stick = it->second.state.stick;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stick.x = AxisValue(event.caxis.value);
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick.y = AxisValue(event.caxis.value);
      } else {
        return false;
      }
      return Changed(it->second, 0.0f);
    }
    default:
      return false;
  }
}

void SdlGamepads::Advance(float seconds) {
  for (auto& [id, pad] : pads_) Changed(pad, seconds);
}

float SdlGamepads::NextRepeatIn() const {
  // Infinity is the neutral start for the minimum: with no pads the host's wait, which takes the
  // smaller of this and its own pace, is left unchanged.
  float next = std::numeric_limits<float>::infinity();
  for (const auto& [id, pad] : pads_) next = std::min(next, pad.keys.NextRepeatIn());
  return next;
}

}  // namespace twinpath
