/*
 * Checks how polled gamepad state becomes key events. Each Poll gets the buttons as a bit mask,
 * the two stick axes and the time in milliseconds, and returns what changed since the poll before:
 * presses, releases, and repeats of a held direction. A WebGamepad remembers the earlier polls, so
 * the order of calls and their times matter within a test. StandardPadState is the stateless step
 * and is also checked alone.
 */
#include "platform/web/web_gamepad.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twinpath {
namespace {

using twinpath::PrintTo;
using Keys = std::vector<KeyEvent>;

struct StandardCase {
  const char* name;
  int index;  // in the Gamepad API's standard mapping
  Key key;
};

class StandardButtonTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardButtonTest, AStandardButtonIsItsKeyOncePerPress) {
  const StandardCase& c = GetParam();
  WebGamepad pads;
  // Bit n stands for button n, so Start at index 9 gives 1 << 9, or 512.
  const std::uint32_t down = 1u << c.index;
  EXPECT_EQ(pads.Poll(0, 0.0f, 0.0f, 1000.0), Keys{});
  EXPECT_EQ(pads.Poll(down, 0.0f, 0.0f, 1016.0), (Keys{{c.key, KeyChange::Pressed}}));
  EXPECT_EQ(pads.Poll(down, 0.0f, 0.0f, 1033.0), Keys{}) << "a button still pressed at the next poll";
  EXPECT_EQ(pads.Poll(0, 0.0f, 0.0f, 1050.0), (Keys{{c.key, KeyChange::Released}}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, StandardButtonTest,
                         ::testing::Values(StandardCase{"A", 0, Key::Enter}, StandardCase{"B", 1, Key::Escape},
                                           StandardCase{"X", 2, Key::H}, StandardCase{"Y", 3, Key::S},
                                           StandardCase{"Back", 8, Key::Tab}, StandardCase{"Start", 9, Key::P},
                                           StandardCase{"PadUp", 12, Key::Up}, StandardCase{"PadDown", 13, Key::Down},
                                           StandardCase{"PadLeft", 14, Key::Left},
                                           StandardCase{"PadRight", 15, Key::Right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandardPadState, ButtonsTheGameDoesNotReadChangeNothing) {
  // The shoulders, triggers, stick clicks and the home button (4-7, 10, 11, 16).
  const std::uint32_t others = 1u << 4 | 1u << 5 | 1u << 6 | 1u << 7 | 1u << 10 | 1u << 11 | 1u << 16;
  const PadState state = StandardPadState(others, 0.0f, 0.0f);
  for (bool held : state.held) EXPECT_FALSE(held);
  WebGamepad pads;
  EXPECT_EQ(pads.Poll(others, 0.0f, 0.0f, 0.0), Keys{});
}

TEST(StandardPadState, TheAxesAreTheStickAndOutOfRangeValuesAreClamped) {
  // -3 is cut to -1 while 0.25 passes unchanged: a small tilt is not flattened to zero at this
  // step.
  const PadState state = StandardPadState(0, -3.0f, 0.25f);
  EXPECT_EQ(state.stick, (Vec2{-1.0f, 0.25f}));
}

TEST(WebGamepad, AHeldStickRepeatsByThePagesClock) {
  WebGamepad pads;
  ASSERT_EQ(pads.Poll(0, 0.0f, 0.9f, 5000.0), (Keys{{Key::Down, KeyChange::Pressed}}));
  std::vector<double> repeats;
  // Polls at 60 a second. A repeat can show only at a poll, so it may come up to one step, about
  // 16.7 ms, late, which the tolerance of 17 below allows for.
  for (double now = 5000.0 + 1000.0 / 60.0; now < 5700.0; now += 1000.0 / 60.0) {
    for (const KeyEvent& key : pads.Poll(0, 0.0f, 0.9f, now)) {
      if (key == KeyEvent{Key::Down, KeyChange::Repeated}) repeats.push_back(now - 5000.0);
    }
  }
  ASSERT_EQ(repeats.size(), 3u) << "at 0.4, 0.5 and 0.6 s";
  EXPECT_NEAR(repeats[0], 400.0, 17.0);
  EXPECT_NEAR(repeats[1], 500.0, 17.0);
  EXPECT_NEAR(repeats[2], 600.0, 17.0);
  // Down at 0.2 is no longer held, and 0.1 sideways is too little to press Right, so the release
  // comes alone.
  EXPECT_EQ(pads.Poll(0, 0.1f, 0.2f, 5800.0), (Keys{{Key::Down, KeyChange::Released}}));
}

TEST(WebGamepad, APollAfterTheTabWasAwayCountsHalfASecondAtMost) {
  WebGamepad pads;
  // Presses PadLeft at time 0; this poll's own event is left unchecked because the repeats are
  // what matter here.
  pads.Poll(1u << 14, 0.0f, 0.0f, 0.0);
  // A minute in the background: one repeat, not a burst, and the next is an interval away.
  EXPECT_EQ(pads.Poll(1u << 14, 0.0f, 0.0f, 60000.0), (Keys{{Key::Left, KeyChange::Repeated}}));
  // 50 ms after the repeat is too soon for another; at 100 ms the next one is due.
  EXPECT_EQ(pads.Poll(1u << 14, 0.0f, 0.0f, 60050.0), Keys{});
  EXPECT_EQ(pads.Poll(1u << 14, 0.0f, 0.0f, 60100.0), (Keys{{Key::Left, KeyChange::Repeated}}));
}

}  // namespace
}  // namespace twinpath
