// Nothing is replaced without a word: Play, Timer and Restart ask before a new game takes the place
// of the saved game or of the game in progress, with the safe choice focused.

#include <gtest/gtest.h>

#include <string>

#include "frontend/keyboard/keyboard_play.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

class NewGameQuestion : public SceneFixture {
 protected:
  // A game with a match, left for the menu: the saved game that Continue offers.
  std::string LeaveAGameToContinue() {
    EXPECT_TRUE(Click("PlayButton"));
    TapHintPair();
    hp.RunFor(0.5f);
    EXPECT_TRUE(Click("PauseButton"));
    EXPECT_TRUE(Click("PopupPause/MainMenuButton"));
    hp.RunFor(1.0f);
    EXPECT_TRUE(Shown("ContinueButton"));
    return Saved();
  }
  // The texts of the labels under `object`, in drawing order, joined by "|".
  static std::string Texts(const GameObject& object) {
    std::string texts;
    if (const Label* label = object.GetComponent<Label>()) texts = label->text;
    for (const GameObject* child : object.children()) {
      const std::string more = Texts(*child);
      if (!more.empty()) texts += (texts.empty() ? "" : "|") + more;
    }
    return texts;
  }
  std::string Focused() {
    const GameObject* button = hp.engine().Find<KeyboardPlay>()->focusedButton();
    return button != nullptr ? button->name() : "<none>";
  }
};

TEST_F(NewGameQuestion, PlayOverASavedGameAsksAndKeepLeavesItAsItWas) {
  const std::string saved = LeaveAGameToContinue();
  for (const char* start : {"PlayButton", "TimerButton"}) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(Click(start));
    ASSERT_TRUE(Shown("PopupConfirm"));
    // It names the game it replaces: its mode, level and score.
    EXPECT_EQ(Texts(*menu->confirm.popup),
              "Start a new game?|Your normal game (level 1, 10 points)\nwill be replaced.|Keep It|New Game");
    EXPECT_EQ(game->cover().Describe(), "main menu") << "no game started";
    EXPECT_EQ(Saved(), saved);
    ASSERT_TRUE(Click("PopupConfirm/KeepButton"));
    EXPECT_FALSE(Shown("PopupConfirm"));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_EQ(Saved(), saved);
  }
  ASSERT_TRUE(Click("TimerButton"));
  ASSERT_TRUE(Click("PopupConfirm/NewGameButton"));
  EXPECT_TRUE(game->isPlaying);
  EXPECT_TRUE(game->isTimerMode);
  EXPECT_EQ(game->score, 0);
  EXPECT_NE(Saved(), saved);
}

TEST_F(NewGameQuestion, WithoutASavedGamePlayStartsAtOnce) {
  ASSERT_TRUE(Click("PlayButton"));
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(NewGameQuestion, TwoEntersOnTheMenuKeepTheSavedGame) {
  const std::string saved = LeaveAGameToContinue();
  hp.PressKey(Key::Enter);  // the first press of a key presses the focused button: Play
  ASSERT_TRUE(Shown("PopupConfirm"));
  hp.RunFrame();
  EXPECT_EQ(Focused(), "PopupConfirm/KeepButton");
  hp.PressKey(Key::Enter);
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_EQ(Saved(), saved);
  EXPECT_FALSE(game->isPlaying);
}

TEST_F(NewGameQuestion, RestartOnThePausePopupAsksAndKeepReturnsToThePause) {
  ASSERT_TRUE(Click("PlayButton"));
  TapHintPair();
  hp.RunFor(0.5f);
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click("PopupPause/RestartButton"));
  ASSERT_TRUE(Shown("PopupConfirm"));
  EXPECT_FALSE(Shown("PopupPause")) << "one popup at a time";
  EXPECT_EQ(game->score, 10);
  ASSERT_TRUE(Click("PopupConfirm/KeepButton"));
  EXPECT_TRUE(Shown("PopupPause"));
  EXPECT_EQ(game->score, 10);

  ASSERT_TRUE(Click("PopupPause/RestartButton"));
  hp.PressBack();  // the back key answers with the safe choice
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_TRUE(Shown("PopupPause"));
  EXPECT_TRUE(game->Paused()) << "and does not resume the game beneath";

  ASSERT_TRUE(Click("PopupPause/RestartButton"));
  ASSERT_TRUE(Click("PopupConfirm/NewGameButton"));
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(NewGameQuestion, RestartAfterALostGameDoesNotAsk) {
  ASSERT_TRUE(Click("TimerButton"));
  game->timeCount = 0.01f;
  hp.RunFor(0.5f);
  ASSERT_TRUE(Shown("PopupTimedOut"));
  ASSERT_TRUE(Click("PopupTimedOut/RestartButton"));
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_TRUE(game->isPlaying);
}

}  // namespace
}  // namespace twinpath::testing
