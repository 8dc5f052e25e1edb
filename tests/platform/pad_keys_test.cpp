/*
 * Feeds a gamepad's successive states to a PadKeys object and checks the key events each poll
 * returns. Update takes the state and the seconds since the previous poll, and its result is
 * compared as an exact, ordered list. PadKeys remembers what was held and for how long, so the
 * polls of a test build on each other and cannot be reordered. Each test starts with a fresh
 * object, and its first poll passes 0 seconds so that hold times count from there.
 */
#include "platform/pad_keys.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace twinpath {
namespace {

using twinpath::PrintTo;
using Keys = std::vector<KeyEvent>;

PadState With(PadButton button) {
  PadState state;
  state.Set(button, true);
  return state;
}

// Positive x leans right and positive y leans down, so a stick pushed up has a negative y.
PadState Stick(float x, float y) {
  PadState state;
  state.stick = {x, y};
  return state;
}

struct ButtonCase {
  const char* name;
  PadButton button;
  Key key;
};

class PadButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(PadButtonTest, APressIsOneKeyPressAndTheLetGoItsRelease) {
  const ButtonCase& c = GetParam();
  PadKeys pad;
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(pad.Update(With(c.button), 0.0f), (Keys{{c.key, KeyChange::Pressed}}));
  EXPECT_EQ(pad.Update(With(c.button), 0.016f), Keys{}) << "a held button is no new press";
  EXPECT_EQ(pad.Update(PadState{}, 0.016f), (Keys{{c.key, KeyChange::Released}}));
  // A second poll with nothing down shows that the release is reported once, not for as long as
  // the button stays up.
  EXPECT_EQ(pad.Update(PadState{}, 0.016f), Keys{});
}

INSTANTIATE_TEST_SUITE_P(Buttons, PadButtonTest,
                         ::testing::Values(ButtonCase{"AIsEnter", PadButton::A, Key::Enter},
                                           ButtonCase{"BIsBack", PadButton::B, Key::Escape},
                                           ButtonCase{"XIsHint", PadButton::X, Key::H},
                                           ButtonCase{"YIsShuffle", PadButton::Y, Key::S},
                                           ButtonCase{"StartIsPause", PadButton::Start, Key::P},
                                           ButtonCase{"BackIsTab", PadButton::Back, Key::Tab},
                                           ButtonCase{"PadLeft", PadButton::Left, Key::Left},
                                           ButtonCase{"PadRight", PadButton::Right, Key::Right},
                                           ButtonCase{"PadUp", PadButton::Up, Key::Up},
                                           ButtonCase{"PadDown", PadButton::Down, Key::Down}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frames at 60 per second that a direction held for `seconds` repeats in.
std::vector<int> RepeatFrames(PadKeys& pad, const PadState& held, float seconds) {
  std::vector<int> frames;
  // Rounds instead of truncating, so a float product just under a whole number does not lose its
  // last frame: 0.8 s gives 48 frames, 2.0 s gives 120.
  const int count = static_cast<int>(std::lround(seconds * 60.0f));
  for (int frame = 1; frame <= count; ++frame) {
    for (const KeyEvent& key : pad.Update(held, 1.0f / 60.0f)) {
      // Presses and releases are passed over here; the caller polls the press itself before
      // calling, so frame 1 is the first one after it.
      if (key.change == KeyChange::Repeated) frames.push_back(frame);
    }
  }
  return frames;
}

TEST(PadKeys, AHeldDirectionRepeatsAfterADelayThenSteadilyAsAHeldArrow) {
  PadKeys pad;
  ASSERT_EQ(pad.Update(With(PadButton::Right), 0.0f), (Keys{{Key::Right, KeyChange::Pressed}}));
  EXPECT_FLOAT_EQ(pad.NextRepeatIn(), PadKeys::kRepeatDelay);
  // 0.4 s to the first repeat (frame 24), then one each 0.1 s (6 frames).
  EXPECT_EQ(RepeatFrames(pad, With(PadButton::Right), 0.8f), (std::vector<int>{24, 30, 36, 42, 48}));
  EXPECT_EQ(pad.Update(PadState{}, 1.0f / 60.0f), (Keys{{Key::Right, KeyChange::Released}}));
  // Infinity stands for no repeat pending, so a caller can use the value as a waiting time without
  // a special case.
  EXPECT_TRUE(std::isinf(pad.NextRepeatIn())) << "nothing held, nothing due";
}

TEST(PadKeys, AHeldButtonNeverRepeats) {
  PadKeys pad;
  pad.Update(With(PadButton::X), 0.0f);
  EXPECT_EQ(RepeatFrames(pad, With(PadButton::X), 2.0f), std::vector<int>{}) << "a held X must not spend every hint";
  EXPECT_TRUE(std::isinf(pad.NextRepeatIn()));
}

// At a delay of 0.4 s and an interval of 0.1 s, a 2 s gap spans 17 due repeats (0.4, 0.5 and so on
// to 2.0). One comes out and the rest are dropped, so a slow frame does not send the selection
// racing.
TEST(PadKeys, AStallRepeatsOnceAndTheNextRepeatIsAnIntervalAway) {
  PadKeys pad;
  pad.Update(With(PadButton::Down), 0.0f);
  EXPECT_EQ(pad.Update(With(PadButton::Down), 2.0f), (Keys{{Key::Down, KeyChange::Repeated}}));
  EXPECT_NEAR(pad.NextRepeatIn(), PadKeys::kRepeatInterval, 1e-5f);
  EXPECT_EQ(pad.Update(With(PadButton::Down), 0.05f), Keys{});
  // The two short polls add up to one interval, 0.05 + 0.05 = 0.1 s, counted from the stalled poll
  // and not from the original schedule.
  EXPECT_EQ(pad.Update(With(PadButton::Down), 0.05f), (Keys{{Key::Down, KeyChange::Repeated}}));
}

struct StickCase {
  const char* name;
  float x;
  float y;
  // Empty when the lean is too small to press anything; no case expects two keys, since the stick
  // gives one direction at a time.
  std::vector<Key> pressed;
};

class PadStickTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(PadStickTest, TheStickLeansOneWayPastItsDeadZone) {
  const StickCase& c = GetParam();
  PadKeys pad;
  Keys expected;
  for (Key key : c.pressed) expected.push_back({key, KeyChange::Pressed});
  EXPECT_EQ(pad.Update(Stick(c.x, c.y), 0.0f), expected);
}

// The larger axis decides and the smaller is ignored: (0.4, -0.8) is Up alone. On a tie the
// horizontal axis wins, so (-0.6, -0.6) is Left.
INSTANTIATE_TEST_SUITE_P(
    Leans, PadStickTest,
    ::testing::Values(StickCase{"AtRest", 0.0f, 0.0f, {}}, StickCase{"InsideTheDeadZone", 0.45f, -0.45f, {}},
                      StickCase{"Right", 0.6f, 0.0f, {Key::Right}}, StickCase{"LeftAndALittleDown", -0.7f, 0.3f, {Key::Left}},
                      StickCase{"UpAndALittleRight", 0.4f, -0.8f, {Key::Up}}, StickCase{"FullyDown", 0.0f, 1.0f, {Key::Down}},
                      StickCase{"AnEvenDiagonalIsSideways", -0.6f, -0.6f, {Key::Left}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PadKeys, TheStickLetsGoOnlyWhenNearlyBackAtRest) {
  PadKeys pad;
  ASSERT_EQ(pad.Update(Stick(0.6f, 0.0f), 0.0f), (Keys{{Key::Right, KeyChange::Pressed}}));
  // 0.45 is too little to start a press, as the InsideTheDeadZone case shows, yet it keeps one
  // going. The gap between the two thresholds stops a stick near the edge from pressing again and
  // again.
  EXPECT_EQ(pad.Update(Stick(0.45f, 0.0f), 0.016f), Keys{}) << "a stick wobbling at the dead zone's edge holds";
  EXPECT_EQ(pad.Update(Stick(0.55f, 0.0f), 0.016f), Keys{});
  EXPECT_EQ(pad.Update(Stick(0.3f, 0.0f), 0.016f), (Keys{{Key::Right, KeyChange::Released}}));
  // Swung round to the other side in one poll: the old way goes, the new one comes.
  ASSERT_EQ(pad.Update(Stick(0.0f, -0.9f), 0.016f), (Keys{{Key::Up, KeyChange::Pressed}}));
  // The release comes before the press, so a listener never sees both opposite arrows down at
  // once.
  EXPECT_EQ(pad.Update(Stick(0.0f, 0.9f), 0.016f),
            (Keys{{Key::Up, KeyChange::Released}, {Key::Down, KeyChange::Pressed}}));
}

TEST(PadKeys, StickAndPadTheSameWayAreOneHeldArrow) {
  PadKeys pad;
  PadState both = With(PadButton::Left);
  both.stick = {-1.0f, 0.0f};
  ASSERT_EQ(pad.Update(With(PadButton::Left), 0.0f), (Keys{{Key::Left, KeyChange::Pressed}}));
  EXPECT_EQ(pad.Update(both, 0.1f), Keys{}) << "the stick joining in is no second press";
  EXPECT_EQ(pad.Update(Stick(-1.0f, 0.0f), 0.1f), Keys{}) << "the d-pad let go while the stick holds";
  // The hold time runs on through the change of source: 0.1 + 0.1 + 0.2 = 0.4 s since the press,
  // which is the repeat delay.
  EXPECT_EQ(pad.Update(Stick(-1.0f, 0.0f), 0.2f), (Keys{{Key::Left, KeyChange::Repeated}}))
      << "held 0.4 s across both: the repeat comes on time";
}

}  // namespace
}  // namespace twinpath
