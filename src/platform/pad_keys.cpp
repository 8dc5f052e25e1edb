#include "platform/pad_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace twinpath {

namespace {

struct ButtonKey {
  PadButton button;
  Key key;
};
constexpr ButtonKey kButtons[] = {{PadButton::A, Key::Enter}, {PadButton::B, Key::Escape}, {PadButton::X, Key::H},
                                  {PadButton::Y, Key::S},     {PadButton::Start, Key::P},  {PadButton::Back, Key::Tab}};
// In the order of PadKeys's directions.
constexpr ButtonKey kDirectionKeys[] = {{PadButton::Left, Key::Left},
                                     {PadButton::Right, Key::Right},
                                     {PadButton::Up, Key::Up},
                                     {PadButton::Down, Key::Down}};

// How far the stick leans towards direction `way` (0 left, 1 right, 2 up, 3 down).
float Lean(Vec2 stick, int way) {
  switch (way) {
    case 0: return -stick.x;
    case 1: return stick.x;
    case 2: return -stick.y;
    default: return stick.y;
  }
}

// The one direction the stick leans (its stronger axis), or -1 inside the dead zone. A lean already
// held stays until the stick is nearly back at rest.
int StickWay(Vec2 stick, int held) {
  if (held >= 0 && Lean(stick, held) > PadKeys::kStickRelease) return held;
  const float ax = std::fabs(stick.x), ay = std::fabs(stick.y);
  if (std::max(ax, ay) < PadKeys::kStickPress) return -1;
  if (ax >= ay) return stick.x < 0.0f ? 0 : 1;
  return stick.y < 0.0f ? 2 : 3;
}

// Frame times summed in floats fall a hair short of the repeat's time: that close is on time.
constexpr float kOnTime = 1e-4f;

}  // namespace

std::vector<KeyEvent> PadKeys::Update(const PadState& state, float seconds) {
  std::vector<KeyEvent> keys;
  for (const ButtonKey& b : kButtons) {
    const bool was = last_.Held(b.button), now = state.Held(b.button);
    if (now && !was) keys.push_back({b.key, KeyChange::Pressed});
    if (was && !now) keys.push_back({b.key, KeyChange::Released});
  }
  stickWay_ = StickWay(state.stick, stickWay_);
  for (int way = 0; way < kDirections; ++way) {
    const ButtonKey& d = kDirectionKeys[way];
    Held& held = directions_[static_cast<std::size_t>(way)];
    const bool now = state.Held(d.button) || stickWay_ == way;
    if (now && held.down) {
      held.seconds += seconds;
      if (held.seconds >= held.repeatAt - kOnTime) {
        keys.push_back({d.key, KeyChange::Repeated});
        held.repeatAt += kRepeatInterval;
        // After a stall the next repeat is an interval away, not due at once.
        if (held.repeatAt <= held.seconds) held.repeatAt = held.seconds + kRepeatInterval;
      }
    } else if (now) {
      keys.push_back({d.key, KeyChange::Pressed});
      held = {true, 0.0f, kRepeatDelay};
    } else if (held.down) {
      keys.push_back({d.key, KeyChange::Released});
      held = {};
    }
  }
  last_ = state;
  return keys;
}

float PadKeys::NextRepeatIn() const {
  float next = std::numeric_limits<float>::infinity();
  for (const Held& held : directions_) {
    if (held.down) next = std::min(next, std::max(0.0f, held.repeatAt - held.seconds));
  }
  return next;
}

}  // namespace twinpath
