/*
 * Plugs a virtual controller into SDL and checks which keyboard keys the game gets from it. A
 * change on the pad reaches the game only when Pump() runs; the resulting KeyEvents arrive through
 * a callback, which the fixture collects in a list and Sent() empties. Connections are checked by
 * the controller count and the debug log. Repeats of a held direction come from Advance(), so the
 * tests move time by hand.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/headless/memory_log.h"
#include "platform/sdl/virtual_pad.h"

namespace twinpath {
namespace {

using testing::Pump;
using testing::VirtualPad;
using Keys = std::vector<KeyEvent>;

class SdlGamepadsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp() makes GoogleTest skip the test's body, so no test runs on
  // controllers that didn't start.
  void SetUp() override { ASSERT_TRUE(pads.Start()) << SDL_GetError(); }
  // The keys the controllers sent since the last look.
  Keys Sent() {
    // Swapping with an empty list hands over the keys and clears them at once, so each check sees
    // only what came after the previous one.
    Keys out;
    out.swap(keys);
    return out;
  }

  MemoryLog log;
  Keys keys;
  // Declared last because it uses the log and the key list: members are destroyed in reverse
  // order, so both outlive it.
  SdlGamepads pads{log, [this](const KeyEvent& key) { keys.push_back(key); }};
};

TEST_F(SdlGamepadsTest, AControllerIsOpenedWhenPluggedInAndClosedWhenPulledOutWithOneLineEach) {
  EXPECT_EQ(pads.count(), 0);
  VirtualPad pad;
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  EXPECT_GE(Pump(pads), 1) << "the game hears of a controller at once";
  EXPECT_EQ(pads.count(), 1);
  EXPECT_EQ(log.CountDebug("Game controller connected: Virtual Controller"), 1);
  pad.Unplug();
  Pump(pads);
  EXPECT_EQ(pads.count(), 0);
  EXPECT_EQ(log.CountDebug("Game controller disconnected: Virtual Controller"), 1);
  EXPECT_EQ(log.debug().size(), 2u) << "nothing else is said";
  EXPECT_TRUE(log.errors().empty());

  pad.Plug();
  Pump(pads);
  EXPECT_EQ(pads.count(), 1) << "plugged in again, it plays again";
  pad.Hold(SDL_CONTROLLER_BUTTON_Y, true);
  Pump(pads);
  EXPECT_EQ(Sent(), (Keys{{Key::S, KeyChange::Pressed}}));
}

TEST(SdlGamepads, AControllerPluggedInBeforeTheStartIsOpenedToo) {
  // The joystick subsystem must be running before a virtual pad can exist, and here the pad has to
  // come before Start(). The inner block destroys pad and controllers before the matching quit.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  {
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    MemoryLog log;
    SdlGamepads pads(log, nullptr);
    ASSERT_TRUE(pads.Start());
    Pump(pads);
    EXPECT_EQ(pads.count(), 1);
    EXPECT_EQ(log.CountDebug("Game controller connected: Virtual Controller"), 1) << "opened once";
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(SdlGamepadsTest, ButtonsAndTheStickAreTheKeyboardsKeys) {
  VirtualPad pad;
  // Opens the controller first, so that later pumps carry only the buttons and the stick.
  Pump(pads);
  pad.Hold(SDL_CONTROLLER_BUTTON_A, true);
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  Pump(pads);
  Keys sent = Sent();
  EXPECT_EQ(sent.size(), 2u);
  // Both keys come from one pump and their order isn't fixed, so they are searched for instead of
  // compared as a list.
  EXPECT_NE(std::find(sent.begin(), sent.end(), KeyEvent{Key::Enter, KeyChange::Pressed}), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), KeyEvent{Key::Up, KeyChange::Pressed}), sent.end());
  pad.Hold(SDL_CONTROLLER_BUTTON_A, false);
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  Pump(pads);
  sent = Sent();
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_NE(std::find(sent.begin(), sent.end(), KeyEvent{Key::Enter, KeyChange::Released}), sent.end());
  pad.Hold(SDL_CONTROLLER_BUTTON_B, true);
  Pump(pads);
  EXPECT_EQ(Sent(), (Keys{{Key::Escape, KeyChange::Pressed}}));
  pad.Hold(SDL_CONTROLLER_BUTTON_B, false);
  Pump(pads);
  EXPECT_EQ(Sent(), (Keys{{Key::Escape, KeyChange::Released}}));

  // Far to the right with a slight upward or downward drift: only the strong axis may become a
  // key.
  pad.Stick(0.9f, 0.1f);
  Pump(pads);
  EXPECT_EQ(Sent(), (Keys{{Key::Right, KeyChange::Pressed}}));
  EXPECT_FLOAT_EQ(pads.NextRepeatIn(), PadKeys::kRepeatDelay) << "the window's loop wakes for the repeat";
  pads.Advance(PadKeys::kRepeatDelay);
  EXPECT_EQ(Sent(), (Keys{{Key::Right, KeyChange::Repeated}}));
  pad.Stick(0.0f, 0.0f);
  Pump(pads);
  EXPECT_EQ(Sent(), (Keys{{Key::Right, KeyChange::Released}}));
}

TEST_F(SdlGamepadsTest, WhatTheGameDoesNotReadWakesNothing) {
  VirtualPad pad;
  Pump(pads);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f);
  pad.Hold(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  pad.Stick(0.2f, -0.3f);  // inside the dead zone
  EXPECT_EQ(Pump(pads), 0);
  EXPECT_EQ(Sent(), Keys{});
  // With no direction held there is no repeat to wait for, so the wait is infinite.
  EXPECT_TRUE(std::isinf(pads.NextRepeatIn()));
}

}  // namespace
}  // namespace twinpath
