#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"
#include "platform/input.h"

namespace twinpath {

// A game controller's buttons that the game reads, by their place on a standard pad.
enum class PadButton { A, B, X, Y, Start, Back, Left, Right, Up, Down };
inline constexpr int kPadButtonCount = 10;

// A controller at one moment: its buttons, and its left stick (x to the right, y down, each -1..1).
struct PadState {
  std::array<bool, kPadButtonCount> held{};
  Vec2 stick;

  bool Held(PadButton button) const { return held[static_cast<std::size_t>(button)]; }
  void Set(PadButton button, bool down) { held[static_cast<std::size_t>(button)] = down; }
};

// What a key did, as a controller makes the keyboard's keys.
enum class KeyChange { Pressed, Repeated, Released };
struct KeyEvent {
  Key key;
  KeyChange change;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Plays a controller as the keyboard, so the game knows no controller: the d-pad or the left stick are
// the arrows, A is Enter, B Escape (back), X the hint key, Y the shuffle key, Start the pause key and
// Back (Select) Tab. A button acts once per press; a held direction repeats as a held arrow does.
class PadKeys {
 public:
  // The stick leans a way past kStickPress (a dead zone around its rest) and stops leaning once it is
  // back under kStickRelease: a stick resting near the edge does not flicker.
  static constexpr float kStickPress = 0.5f;
  static constexpr float kStickRelease = 0.35f;
  // A held direction repeats after kRepeatDelay, then every kRepeatInterval, as a keyboard's arrows do.
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.1f;

  // The keys' changes from the last state to `state`, `seconds` later: presses and releases, and the
  // held directions' repeats (at most one per direction per call: after a stall, no burst of moves).
  std::vector<KeyEvent> Update(const PadState& state, float seconds);
  // Seconds until a held direction repeats; infinity while none is held.
  float NextRepeatIn() const;

 private:
  static constexpr int kDirections = 4;  // Left, Right, Up, Down
  struct Held {
    bool down = false;
    float seconds = 0.0f;    // how long it is held
    float repeatAt = 0.0f;   // held this long, it repeats next
  };

  PadState last_;
  int stickWay_ = -1;  // the direction the stick leans, -1 none
  std::array<Held, kDirections> directions_{};
};

}  // namespace twinpath
