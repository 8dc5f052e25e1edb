/*
 * Turns a polled controller into key events: the button bits and stick become a PadState, which
 * PadKeys compares over the time since the last poll.
 */
#include "platform/web/web_gamepad.h"

#include <algorithm>

namespace twinpath {

namespace {

struct StandardButton {
  int index;
  PadButton button;
};
constexpr StandardButton kStandardButtons[] = {
    {0, PadButton::A},     {1, PadButton::B},     {2, PadButton::X},  {3, PadButton::Y},
    {8, PadButton::Back},  {9, PadButton::Start}, {12, PadButton::Up}, {13, PadButton::Down},
    {14, PadButton::Left}, {15, PadButton::Right},
};

// A poll after a long gap (a tab in the background) counts as this long at most.
constexpr double kLongestGapMs = 500.0;

}  // namespace

PadState StandardPadState(std::uint32_t pressedBits, float axisX, float axisY) {
  PadState state;
  // Bits 0x1001 set A (bit 0) and Up (bit 12); indices outside the table are ignored.
  for (const StandardButton& b : kStandardButtons) state.Set(b.button, (pressedBits >> b.index & 1u) != 0);
  state.stick = {std::clamp(axisX, -1.0f, 1.0f), std::clamp(axisY, -1.0f, 1.0f)};
  return state;
}

std::vector<KeyEvent> WebGamepad::Poll(std::uint32_t pressedBits, float axisX, float axisY, double nowMs) {
  // The first poll, with lastMs_ still negative, counts as 0 ms, as does a clock that steps back;
  // a 2000 ms gap becomes 0.5 s.
  const double gapMs = lastMs_ < 0.0 ? 0.0 : std::clamp(nowMs - lastMs_, 0.0, kLongestGapMs);
  lastMs_ = nowMs;
  return keys_.Update(StandardPadState(pressedBits, axisX, axisY), static_cast<float>(gapMs / 1000.0));
}

}  // namespace twinpath
