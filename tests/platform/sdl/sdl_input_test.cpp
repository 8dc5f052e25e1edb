/*
 * Feeds key events to SdlInput and checks what a frame sees of them. Take() accepts either an SDL
 * keyboard event or a controller's KeyEvent and records it under the game's own key; the queries
 * then answer from that record until EndFrame() clears it. Several events may therefore arrive
 * within one frame, and each test calls EndFrame() itself where a new frame should begin.
 */
#include "platform/sdl/sdl_input.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace twinpath {
namespace {

using twinpath::PrintTo;

// The braces zero the remaining fields, so repeat is 0 and a key-down counts as a real press
// unless a test changes it.
SDL_KeyboardEvent KeyboardEvent(Uint32 type, SDL_Keycode code) {
  SDL_KeyboardEvent event{};
  event.type = type;
  event.keysym.sym = code;
  return event;
}

struct KeyCase {
  const char* name;
  SDL_Keycode code;
  // Several codes may share one key: the phone's back button acts as Escape, and the keypad's
  // Enter as Enter.
  Key key;
};

class SdlInputKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlInputKeyTest, AKeyIsPressedAndReleasedInTheFrameThatSawIt) {
  const KeyCase& c = GetParam();
  SdlInput input;
  // Take() returns true when the key is one the game uses.
  EXPECT_TRUE(input.Take(KeyboardEvent(SDL_KEYDOWN, c.code)));
  EXPECT_TRUE(input.KeyPressedThisFrame(c.key));
  EXPECT_FALSE(input.KeyReleasedThisFrame(c.key));
  EXPECT_TRUE(input.Take(KeyboardEvent(SDL_KEYUP, c.code)));
  EXPECT_TRUE(input.KeyReleasedThisFrame(c.key));
  input.EndFrame();
  EXPECT_FALSE(input.KeyPressedThisFrame(c.key)) << "the next frame starts clean";
  EXPECT_FALSE(input.KeyReleasedThisFrame(c.key));
}

INSTANTIATE_TEST_SUITE_P(Keys, SdlInputKeyTest,
                         ::testing::Values(KeyCase{"Escape", SDLK_ESCAPE, Key::Escape},
                                           KeyCase{"PhoneBack", SDLK_AC_BACK, Key::Escape},
                                           KeyCase{"Enter", SDLK_RETURN, Key::Enter},
                                           KeyCase{"KeypadEnter", SDLK_KP_ENTER, Key::Enter},
                                           KeyCase{"Space", SDLK_SPACE, Key::Space},
                                           KeyCase{"Left", SDLK_LEFT, Key::Left},
                                           KeyCase{"Down", SDLK_DOWN, Key::Down},
                                           KeyCase{"Tab", SDLK_TAB, Key::Tab},
                                           KeyCase{"Hint", SDLK_h, Key::H},
                                           KeyCase{"Pause", SDLK_p, Key::P}),
                         [](const auto& info) { return std::string(info.param.name); });

// A held key: the system repeats its key-down; the repeats are no new press, but they are a repeat.
TEST(SdlInput, TheSystemsAutoRepeatIsARepeatAndNoNewPress) {
  SdlInput input;
  SDL_KeyboardEvent repeat = KeyboardEvent(SDL_KEYDOWN, SDLK_h);
  repeat.repeat = 1;
  ASSERT_TRUE(input.Take(repeat));
  EXPECT_FALSE(input.KeyPressedThisFrame(Key::H));
  EXPECT_TRUE(input.KeyPressedOrRepeatedThisFrame(Key::H));
  input.EndFrame();
  EXPECT_FALSE(input.KeyPressedOrRepeatedThisFrame(Key::H));
  // The same key goes down again with no key-up in between, and it counts as a new press: the
  // event's own repeat field decides, not whether the key was already down.
  ASSERT_TRUE(input.Take(KeyboardEvent(SDL_KEYDOWN, SDLK_h)));
  EXPECT_TRUE(input.KeyPressedThisFrame(Key::H));
  EXPECT_TRUE(input.KeyPressedOrRepeatedThisFrame(Key::H));
}

// A controller's button pressed and let go between two frames: the frame sees both, as with a key.
TEST(SdlInput, AControllersKeysAreSeenByTheNextFrameAndGoneAfterIt) {
  SdlInput input;
  // Press and release are recorded separately, so the release doesn't erase the press; a quick tap
  // between two frames would otherwise be lost.
  input.Take(KeyEvent{Key::Escape, KeyChange::Pressed});
  input.Take(KeyEvent{Key::Escape, KeyChange::Released});
  input.Take(KeyEvent{Key::Down, KeyChange::Repeated});
  EXPECT_TRUE(input.KeyPressedThisFrame(Key::Escape));
  EXPECT_TRUE(input.KeyReleasedThisFrame(Key::Escape));
  EXPECT_FALSE(input.KeyPressedThisFrame(Key::Down)) << "a held direction's repeat is no new press";
  EXPECT_TRUE(input.KeyPressedOrRepeatedThisFrame(Key::Down));
  input.EndFrame();
  EXPECT_FALSE(input.KeyReleasedThisFrame(Key::Escape));
  EXPECT_FALSE(input.KeyPressedOrRepeatedThisFrame(Key::Down));
}

TEST(SdlInput, KeysThatAreNotTheGamesAreLeftToTheWindow) {
  SdlInput input;
  // A false result tells the caller that the event is still free for another use, such as a window
  // shortcut.
  EXPECT_FALSE(input.Take(KeyboardEvent(SDL_KEYDOWN, SDLK_F11)));
  EXPECT_FALSE(input.Take(KeyboardEvent(SDL_KEYDOWN, SDLK_q)));
  // A refused key must leave no trace, so it can't show up as one of the game's keys either.
  for (Key key : {Key::Escape, Key::Enter, Key::H}) EXPECT_FALSE(input.KeyPressedThisFrame(key));
}

}  // namespace
}  // namespace twinpath
