// The game played with a game controller alone: SDL's virtual controller, its events through the
// window's controller handling (SdlGamepads) into the game's input, frame by frame as the window runs.

#include <gtest/gtest.h>

#include <vector>

#include "app/scene_fixture.h"
#include "frontend/keyboard/keyboard_play.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/virtual_pad.h"

namespace twinpath::testing {
namespace {

class PadPlayTest : public SceneFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pads.Start()) << SDL_GetError();
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    Frame();
    ASSERT_EQ(pads.count(), 1);
  }

  // One frame of the window's loop: the events since the last, the held directions' repeats, the game.
  void Frame(float dt = HeadlessPlatform::kFrame) {
    Pump(pads);
    pads.Advance(dt);
    hp.RunFrame(dt);
  }
  // A button pressed for a frame and let go, as a quick press would.
  void Push(SDL_GameControllerButton button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      pad.Hold(button, true);
      Frame();
      pad.Hold(button, false);
      Frame();
    }
  }
  Point Cursor() { return hp.engine().Find<KeyboardPlay>()->cursorCell(); }

  // A key as the controller makes it, into the frame's input as the window's SdlInput takes it.
  void Take(const KeyEvent& key) {
    HeadlessInput& input = hp.input();
    switch (key.change) {
      case KeyChange::Pressed: input.pressed.insert(key.key); break;
      case KeyChange::Repeated: input.repeated.insert(key.key); break;
      case KeyChange::Released: input.released.insert(key.key); break;
    }
  }

  SdlGamepads pads{hp.log(), [this](const KeyEvent& key) { Take(key); }};
  VirtualPad pad;
};

TEST_F(PadPlayTest, TheDPadAndTheStickMoveTheCursorAndASelectsAMatchingPair) {
  Push(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game->isPlaying) << "A pressed the menu's first button: Play";
  Frame();
  ASSERT_TRUE(Shown("Cursor"));
  LoadBoard(TwoPairBoard());
  ASSERT_EQ(Cursor(), Point(7, 4));

  Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 7);
  Push(SDL_CONTROLLER_BUTTON_DPAD_UP, 4);
  EXPECT_EQ(Cursor(), Point(0, 0));
  Push(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(board->selectedBox.get(), TileAt(0, 0));
  // The stick leaned right and let go: one cell.
  pad.Stick(0.8f, 0.0f);
  Frame();
  pad.Stick(0.0f, 0.0f);
  Frame();
  EXPECT_EQ(Cursor(), Point(1, 0));
  Push(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(game->score, 10) << "the pair matched through the same taps a finger makes";

  // Held down, the stick moves one cell at once, then repeats after 0.4 s and every 0.1 s: by 0.65 s
  // four cells in all.
  pad.Stick(0.1f, 0.95f);
  for (int frame = 0; frame < 39; ++frame) Frame();
  EXPECT_EQ(Cursor(), Point(1, 4));
  pad.Stick(0.0f, 0.2f);
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(Cursor(), Point(1, 4)) << "back in the dead zone the cursor stays";
  // Held on the d-pad the same: four cells.
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  for (int frame = 0; frame < 39; ++frame) Frame();
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  Frame();
  EXPECT_EQ(Cursor(), Point(5, 4));
}

TEST_F(PadPlayTest, XShowsTheHintYShufflesAndBAndStartPause) {
  Push(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game->isPlaying);
  Frame();
  const int hints = game->hintCount;
  ASSERT_TRUE(board->hint1.get() != nullptr && board->hint2.get() != nullptr);
  ASSERT_FALSE(board->hint1.get()->ShowsHint());
  Push(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(game->hintCount, hints - 1);
  EXPECT_TRUE(board->hint1.get()->ShowsHint() && board->hint2.get()->ShowsHint()) << "the hint pair shows";
  const int shuffles = game->shuffleCount;
  pad.Hold(SDL_CONTROLLER_BUTTON_Y, true);
  for (int frame = 0; frame < 90; ++frame) Frame();
  pad.Hold(SDL_CONTROLLER_BUTTON_Y, false);
  Frame();
  EXPECT_EQ(game->shuffleCount, shuffles - 1) << "a held Y shuffles once";
  hp.RunFor(0.5f);  // the shuffle plays out

  Push(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Shown("PopupPause")) << "B is back: in play it pauses";
  EXPECT_FALSE(game->isPlaying);
  Push(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Shown("PopupPause")) << "Start resumes";
  EXPECT_TRUE(game->isPlaying);
  Push(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(Shown("PopupPause")) << "and pauses";
  Push(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(game->isPlaying) << "B again resumes, as Escape does";
}

TEST_F(PadPlayTest, AControllerPulledOutAndPluggedInAgainPlaysOn) {
  Push(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game->isPlaying);
  Frame();
  LoadBoard(TwoPairBoard());
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frame();
  EXPECT_EQ(Cursor(), Point(6, 4));
  pad.Unplug();
  for (int frame = 0; frame < 60; ++frame) Frame();
  EXPECT_EQ(pads.count(), 0);
  EXPECT_EQ(Cursor(), Point(6, 4)) << "a direction held as it was pulled out repeats no more";
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(hp.log().CountDebug("Game controller disconnected: Virtual Controller"), 1);

  pad.Plug();
  Frame();
  EXPECT_EQ(pads.count(), 1);
  EXPECT_EQ(hp.log().CountDebug("Game controller connected: Virtual Controller"), 2);
  Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Cursor(), Point(7, 4));
}

}  // namespace
}  // namespace twinpath::testing
