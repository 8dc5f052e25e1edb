/*
 * Checks how browser input becomes the game's keys. A table drives GameKey, which turns a
 * browser's key name into a Key or into nothing. The other tests feed a WebInput through its two
 * forms of Take, read the frame's presses, releases and repeats back, then call EndFrame, which
 * must clear them before the next frame.
 */
#include <gtest/gtest.h>

#include "named_case.h"
#include "platform/web/web_input.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct KeyCase {
  // Becomes the end of the test's name, where gtest accepts no spaces or empty text, so the cases
  // for " " and "" need a word here.
  const char* name;
  const char* browserKey;  // KeyboardEvent.key
  // Empty when the game has no use for the key, which then must not reach WebInput as some default
  // key.
  std::optional<Key> key;
};

class GameKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GameKeyTest, MapsTheBrowsersKeyNames) { EXPECT_EQ(GameKey(GetParam().browserKey), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Keys, GameKeyTest,
    ::testing::Values(KeyCase{"Escape", "Escape", Key::Escape}, KeyCase{"BackGesture", "GoBack", Key::Escape},
                      KeyCase{"PhoneBack", "BrowserBack", Key::Escape}, KeyCase{"Left", "ArrowLeft", Key::Left},
                      KeyCase{"Down", "ArrowDown", Key::Down}, KeyCase{"Enter", "Enter", Key::Enter},
                      KeyCase{"Space", " ", Key::Space}, KeyCase{"Tab", "Tab", Key::Tab},
                      KeyCase{"Hint", "h", Key::H}, KeyCase{"HintWithShift", "H", Key::H},
                      KeyCase{"Pause", "p", Key::P}, KeyCase{"Undo", "z", Key::Z},
                      KeyCase{"NotOurs", "q", std::nullopt}, KeyCase{"Function", "F5", std::nullopt},
                      KeyCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebInputTest, KeysLastOneFrame) {
  WebInput input;
  input.Take(Key::Left, true, false);
  // The second argument tells a press from a release and the third carries Shift, so this is Tab
  // let go with Shift down.
  input.Take(Key::Tab, false, true);
  EXPECT_TRUE(input.KeyPressedThisFrame(Key::Left));
  EXPECT_FALSE(input.KeyReleasedThisFrame(Key::Left));
  EXPECT_TRUE(input.KeyReleasedThisFrame(Key::Tab));
  EXPECT_TRUE(input.ShiftHeld());
  input.EndFrame();
  EXPECT_FALSE(input.KeyPressedThisFrame(Key::Left));
  EXPECT_FALSE(input.KeyReleasedThisFrame(Key::Tab));
}

TEST(WebInputTest, AControllersHeldDirectionRepeatsWithoutANewPress) {
  WebInput input;
  input.Take(KeyEvent{Key::Up, KeyChange::Repeated});
  input.Take(KeyEvent{Key::Enter, KeyChange::Pressed});
  input.Take(KeyEvent{Key::Escape, KeyChange::Released});
  // A repeat is kept apart from a press, so code that asks for presses alone doesn't fire again
  // while a direction is held.
  EXPECT_FALSE(input.KeyPressedThisFrame(Key::Up));
  EXPECT_TRUE(input.KeyPressedOrRepeatedThisFrame(Key::Up));
  EXPECT_TRUE(input.KeyPressedThisFrame(Key::Enter));
  EXPECT_TRUE(input.KeyReleasedThisFrame(Key::Escape));
  input.EndFrame();
  EXPECT_FALSE(input.KeyPressedOrRepeatedThisFrame(Key::Up));
  EXPECT_FALSE(input.KeyPressedThisFrame(Key::Enter));
}

}  // namespace
}  // namespace twinpath
