// Nothing is replaced without a word: Play, Timer and Restart ask before a new game takes the place
// of the saved game or of the game in progress, with the safe choice focused; the daily deal, which
// replaces nothing, asks only when leaving it would end it and when today's is played again.

#include <gtest/gtest.h>

#include <string>

#include "frontend/keyboard/keyboard_play.h"
#include "game/daily_results.h"
#include "game/play_records.h"
#include "game/statistics.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// Presses the main scene's buttons and keys by name, then checks whether the confirm popup opens,
// what it says and what an answer leaves behind. Tests that need something to lose first match one
// hint pair, worth 10 points at level 1, and the popup's text and the later checks are measured
// against that. The popup keeps the object names KeepButton and NewGameButton for every question
// asked here, so agreeing to leave or replay a daily also goes through NewGameButton, although its
// caption reads Leave or Play. Saved() taken before and after an answer shows whether the stored
// game was touched.
class NewGameQuestion : public SceneFixture {
 protected:
  // A game with a match, left for the menu: the saved game that Continue offers.
  std::string LeaveAGameToContinue() {
    // The steps use EXPECT because gtest's ASSERT macros return no value and do not compile in a
    // function that returns a string. A failed step is reported, but the steps after it still run.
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
    // An object's own label comes before those of its children, and empty texts add no separator:
    // a title "A" beside an unlabelled panel holding "B" gives "A|B". Visibility is not looked at,
    // so a hidden label with text would appear too.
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
  // The second round needs the first to have ended back on the main menu with the same game saved,
  // which the checks after Keep confirm.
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
  EXPECT_EQ(Statistics(hp.prefs(), hp.log()).Read(RecordMode::Normal).played, 0) << "kept, not given up";
  ASSERT_TRUE(Click("TimerButton"));
  ASSERT_TRUE(Click("PopupConfirm/NewGameButton"));
  EXPECT_TRUE(game->isPlaying);
  EXPECT_TRUE(game->isTimerMode);
  EXPECT_EQ(game->score, 0);
  EXPECT_NE(Saved(), saved);
  // The loss is booked under the mode of the game that was replaced, not the one that starts:
  // Normal goes from 0 to 1, while the new timer game has not ended and Timer stays at 0.
  EXPECT_EQ(Statistics(hp.prefs(), hp.log()).Read(RecordMode::Normal).played, 1) << "the replaced game was given up";
  EXPECT_EQ(Statistics(hp.prefs(), hp.log()).Read(RecordMode::Timer).played, 0);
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
  // Opening the question must not touch the game beneath; the score changes only after
  // NewGameButton.
  EXPECT_EQ(game->score, 10);
  ASSERT_TRUE(Click("PopupConfirm/KeepButton"));
  EXPECT_TRUE(Shown("PopupPause"));
  EXPECT_EQ(game->score, 10);

  // Keep brought the pause popup back, so Restart can be pressed again without a new pause.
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
  // Leaves a hundredth of a second on the timer, so the half second run next is enough to lose the
  // game.
  game->timeCount = 0.01f;
  hp.RunFor(0.5f);
  ASSERT_TRUE(Shown("PopupTimedOut"));
  ASSERT_TRUE(Click("PopupTimedOut/RestartButton"));
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(NewGameQuestion, DailyReplacesNoSavedGameAndSaysInTheTopBarThatItIsTheDaily) {
  const std::string saved = LeaveAGameToContinue();
  ASSERT_TRUE(Click("DailyButton"));
  EXPECT_FALSE(Shown("PopupConfirm")) << "nothing is replaced";
  ASSERT_TRUE(game->mode().daily());
  EXPECT_EQ(menu->textLevel->text, "Level 1");
  // The expected date comes from the mode itself, so the check holds on whatever day the test
  // runs.
  EXPECT_EQ(menu->textDaily->text, "DAILY " + game->mode().date());
  EXPECT_TRUE(Shown("DailyCaption"));
  EXPECT_EQ(Saved(), saved);
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click("PopupPause/MainMenuButton"));
  // Leaving the daily asks as well; this button is the answer that leaves.
  ASSERT_TRUE(Click("PopupConfirm/NewGameButton"));
  hp.RunFor(1.0f);
  // The normal game from the start of the test is still saved, so a bare click on Play would stop
  // at the question.
  ASSERT_TRUE(StartAnew("PlayButton"));
  EXPECT_EQ(menu->textDaily->text, "") << "only the daily says so";
}

TEST_F(NewGameQuestion, LeavingADailyThroughTheMainMenuAsksAndEndsIt) {
  const std::string today = PlayRecords::Today(hp.platform().services());
  ASSERT_TRUE(Click("DailyButton"));
  TapHintPair();
  hp.RunFor(0.5f);
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click("PopupPause/MainMenuButton"));
  ASSERT_TRUE(Shown("PopupConfirm"));
  EXPECT_EQ(Texts(*menu->confirm.popup),
            "Leave today's daily?|A daily game is not saved: it ends here,\nat level 1 with 10 points.|Keep It|Leave");
  ASSERT_TRUE(Click("PopupConfirm/KeepButton"));
  EXPECT_TRUE(Shown("PopupPause"));
  EXPECT_TRUE(game->mode().daily());

  ASSERT_TRUE(Click("PopupPause/MainMenuButton"));
  ASSERT_TRUE(Click("PopupConfirm/NewGameButton"));
  hp.RunFor(1.0f);
  ASSERT_TRUE(Shown("MainMenu"));
  // The result is stored under today's date with the level first and the points second, the same 1
  // and 10 the question named.
  EXPECT_EQ(DailyResults(hp.prefs(), hp.log()).Of(today), (DailyResults::Result{1, 10, 0}));
  EXPECT_EQ(Statistics(hp.prefs(), hp.log()).Read(RecordMode::Daily).played, 1);
}

TEST_F(NewGameQuestion, TodaysDailyPlayedAgainSaysWhetherTheNewGameCounts) {
  const std::string today = PlayRecords::Today(hp.platform().services());
  // Stored before Daily is pressed, so the day already has a result; its 3 and 200 are the level
  // and points the question must quote.
  ASSERT_TRUE(DailyResults(hp.prefs(), hp.log()).Record(today, {3, 200, 1}));
  ASSERT_TRUE(Click("DailyButton"));
  ASSERT_TRUE(Shown("PopupConfirm"));
  EXPECT_EQ(Texts(*menu->confirm.popup),
            "Today's daily again?|Today's result, level 3 with 200 points,\nchanges only if this game does "
            "better.|Keep It|Play");
  ASSERT_TRUE(Click("PopupConfirm/NewGameButton"));
  EXPECT_TRUE(game->mode().daily());
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(NewGameQuestion, ContinueOfABoardAtItsDeadEndShowsNoMovesLeftWithItsOffers) {
  GameStateData record;
  record.level = 3;
  record.score = 90;
  record.timeRemain = 300.0f;
  record.rowCount = 2;
  record.collumCount = 2;
  // The rows are 5 6 and 6 5, so equal tiles sit only on the diagonals. Both inner corners are
  // taken, and going around the outside from one 5 to the other takes four straight lines where a
  // match allows three, so no pair can be joined.
  record.boardData = {5, 6, 6, 5};
  hp.prefs().SetString("SavedGameState", record.ToString());
  // The record was written straight to the preferences while the menu was already up, so the menu
  // is shown again before Continue is pressed.
  menu->ShowMainMenu();
  ASSERT_TRUE(Click("ContinueButton"));
  hp.RunFor(0.5f);
  EXPECT_TRUE(Shown("PopupNoShuffle"));
  // The record sets no shuffle count, and with none left the dead end must lead to this popup
  // instead of a shuffle.
  EXPECT_EQ(menu->textShuffleCount->text, "0");
  EXPECT_TRUE(Shown("PopupNoShuffle/RestartButton"));
}

}  // namespace
}  // namespace twinpath::testing
