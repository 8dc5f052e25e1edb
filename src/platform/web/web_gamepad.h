#pragma once

#include <cstdint>
#include <vector>

#include "platform/pad_keys.h"

namespace twinpath {

// A pad of the Gamepad API's standard mapping as the game reads it: `pressedBits` has bit i set while
// buttons[i] is pressed (0 A, 1 B, 2 X, 3 Y, 8 Back, 9 Start, 12-15 the d-pad's up, down, left, right),
// `axisX` and `axisY` are axes 0 and 1 (the left stick, y down).
PadState StandardPadState(std::uint32_t pressedBits, float axisX, float axisY);

// The page's controllers, polled by the page once per animation frame while one is connected, played
// as the keyboard (PadKeys).
class WebGamepad {
 public:
  // A frame's poll at `nowMs` (the page's clock): the keys' changes since the last poll.
  std::vector<KeyEvent> Poll(std::uint32_t pressedBits, float axisX, float axisY, double nowMs);

 private:
  PadKeys keys_;
  double lastMs_ = -1.0;
};

}  // namespace twinpath
