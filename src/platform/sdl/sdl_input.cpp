/*
 * Maps SDL key codes to the game's keys and collects them as pressed, repeated or released until
 * EndFrame clears the sets.
 */
#include "platform/sdl/sdl_input.h"

#include <optional>

namespace twinpath {

namespace {

std::optional<Key> GameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_h: return Key::H;
    case SDLK_s: return Key::S;
    case SDLK_a: return Key::A;
    case SDLK_p: return Key::P;
    case SDLK_z: return Key::Z;
    default: return std::nullopt;
  }
}

}  // namespace

// True, for releases too, ends the host's wait between frames, so the next frame starts early.
bool SdlInput::Take(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = GameKey(event.keysym.sym);
  if (!key) return false;
  if (event.type == SDL_KEYDOWN) {
    (event.repeat != 0 ? repeated_ : pressed_).insert(*key);
  } else if (event.type == SDL_KEYUP) {
    // Kept apart from the presses: a key tapped between two frames is in both sets, so neither
    // half is lost.
    released_.insert(*key);
  }
  return true;
}

}  // namespace twinpath
