// Every flow of the scene "main" played from the keyboard alone, key by key as a player would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay.h"
#include "frontend/keyboard/keyboard_play.h"
#include "frontend/motion/clear_moment.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// Seconds of play run after a match. It must be long enough for the matched tiles to leave
// remainingBoxes, yet so short that after a board's last match the popup is still unseen; the
// clear moment's test needs both.
constexpr float kAfterMatch = 0.25f;

class KeyboardPlayTest : public SceneFixture {
 protected:
  // Looked up afresh on each call, so it still finds the right component after a reload or an
  // AutoPlayer game, where the fixture's game, board and menu pointers have to be found again. The
  // scene must hold a KeyboardPlay, as the result is dereferenced unchecked.
  KeyboardPlay& keys() { return *hp.engine().Find<KeyboardPlay>(); }
  // A focused button wins over the board. The angle brackets keep the two answers without a button
  // apart from object names.
  std::string Focused() {
    const GameObject* button = keys().focusedButton();
    return button != nullptr ? button->name() : (keys().focusOnBoard() ? "<board>" : "<none>");
  }
  // Each count is a whole separate key press, not a held key. A count of 0 sends nothing, which
  // CursorTo relies on when a column or row already fits.
  void Press(Key key, int times = 1) {
    for (int i = 0; i < times; ++i) hp.PressKey(key);
  }
  // Walks the cursor from where it is to board cell (x, y) with the arrow keys.
  void CursorTo(int x, int y) {
    // The start is read once, before the first key moves the cursor. From (7, 4) to (0, 0) this
    // gives 7 Left, then 4 Up. The cursor must already be showing: after mouse use the first arrow
    // only brings it back, and the walk would end one cell short.
    const Point at = keys().cursorCell();
    Press(x < at.x ? Key::Left : Key::Right, std::abs(x - at.x));
    Press(y < at.y ? Key::Up : Key::Down, std::abs(y - at.y));
    // A failure here leaves only this helper; the calling test goes on from the wrong cell.
    ASSERT_EQ(keys().cursorCell(), Point(x, y));
  }
};

TEST_F(KeyboardPlayTest, EnterStartsAGameAndTheArrowsWalkACursorThatTapsTiles) {
  EXPECT_FALSE(Shown("FocusRing")) << "nothing of keyboard play shows before a key is used";
  Press(Key::Enter);
  ASSERT_TRUE(game->isPlaying) << "Enter pressed the first button of the menu: Play";
  EXPECT_FALSE(game->isTimerMode);
  hp.RunFrame();
  EXPECT_EQ(Focused(), "<board>");
  EXPECT_FALSE(Shown("FocusRing"));
  ASSERT_TRUE(Shown("Cursor"));
  EXPECT_EQ(keys().cursorCell(), Point(7, 4)) << "the cursor starts in the middle of the board";
  EXPECT_EQ(Obj("Cursor").anchoredPosition, board->CellPosition(Point(7, 4)));

  // Replaces the dealt tiles with known ones, so that the cells and scores below are fixed. The
  // cursor is walked from wherever it stood.
  LoadBoard(TwoPairBoard());
  CursorTo(0, 0);
  EXPECT_EQ(Obj("Cursor").anchoredPosition, board->CellPosition(Point(0, 0)));
  Press(Key::Left);
  Press(Key::Up);
  EXPECT_EQ(keys().cursorCell(), Point(0, 0)) << "the cursor stops at the board's edge";
  Press(Key::Enter);
  EXPECT_EQ(board->selectedBox.get(), TileAt(0, 0));
  Press(Key::Right);
  Press(Key::Space);
  EXPECT_EQ(game->score, 10) << "the pair matched through the same taps a finger makes";
  hp.RunFor(kAfterMatch);

  // From (1, 0), where the first pair was finished, this is 4 Right and 5 Down.
  CursorTo(5, 5);
  Press(Key::Enter);
  CursorTo(7, 5);
  Press(Key::Enter);
  EXPECT_EQ(board->selectedBox.get(), TileAt(5, 5)) << "an empty cell takes the tap and changes nothing";
  CursorTo(9, 5);
  Press(Key::Enter);
  EXPECT_EQ(game->score, 20);
  hp.RunFor(kAfterMatch + ClearMoment::kSeconds);  // the popup comes after the cleared board's moment
  ASSERT_TRUE(Shown("PopupComplete"));
  EXPECT_FALSE(Shown("Cursor")) << "the popup takes the focus from the board";
  EXPECT_EQ(Focused(), "NextLevelButton");
  EXPECT_TRUE(Shown("FocusRing"));
  Press(Key::Enter);
  EXPECT_EQ(game->level, 2);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(Focused(), "<board>");
}

// The cleared board's moment has nothing to tap: the cursor steps aside, and each cell it was walked
// to reached the game's listeners.
TEST_F(KeyboardPlayTest, TheCursorHidesDuringTheClearMomentAndItsMovesAreTheGamesEvents) {
  // Keeps the cell of each CursorMoved event in the order heard and drops the other kinds of
  // event.
  struct Cells : GameListener {
    std::vector<Point> moved;
    void Heard(const GameEvent& event) override {
      if (event.kind == GameEvent::Kind::CursorMoved) moved.push_back(event.first);
    }
  } heard;
  game->events().Add(&heard);
  Press(Key::Enter);
  hp.RunFrame();
  // A single pair on an otherwise empty board, so that one match clears it and starts the moment
  // under test.
  std::vector<int> cells = EmptyCells();
  cells[Cell(5, 5)] = 1;
  cells[Cell(9, 5)] = 1;
  LoadBoard(cells);
  CursorTo(5, 5);
  EXPECT_EQ(heard.moved.back(), Point(5, 5));
  // From (7, 4) to (5, 5). The listener was added before the game began, so the count also shows
  // that the cursor's first appearance is not reported as a move.
  EXPECT_EQ(heard.moved.size(), 3u) << "two steps left, one down from the middle";
  Press(Key::Enter);
  CursorTo(9, 5);
  // Seen just before the last match, so its absence afterwards comes from the clearing.
  ASSERT_TRUE(Shown("Cursor"));
  Press(Key::Enter);
  hp.RunFor(kAfterMatch);
  ASSERT_TRUE(board->remainingBoxes.empty());
  // Once the popup is up it hides the cursor too, by taking the focus. Its zero width proves that
  // the check below sees the moment's own effect.
  ASSERT_EQ(hp.engine().WorldSize(Obj("PopupComplete")).x, 0.0f) << "still the cleared board's moment";
  EXPECT_FALSE(Shown("Cursor"));
  game->events().Remove(&heard);
}

// The system repeats a held key about thirty times a second: for H, S, A, P and Enter each hold is one
// press; a held arrow keeps moving the cursor.
TEST_F(KeyboardPlayTest, AHeldKeyActsOnceWhileAHeldArrowRepeats) {
  Press(Key::Enter);
  hp.RunFrame();
  const int hints = game->hintCount;
  const int shuffles = game->shuffleCount;
  // P comes last because the pause popup it opens would keep H and S from working.
  for (Key key : {Key::H, Key::S, Key::P}) {
    // The input sets are filled by hand because PressKey stands for a whole press; here the press,
    // the repeats and the release must fall in different frames.
    hp.input().pressed.insert(key);
    hp.RunFrame();
    for (int i = 0; i < 30; ++i) {
      // Put in again before each frame: 30 frames of 1/30 s make one second of holding.
      hp.input().repeated.insert(key);
      hp.RunFrame(1.0f / 30.0f);
    }
    hp.input().released.insert(key);
    hp.RunFrame();
    // Gives the shuffle time to play out before the next key.
    hp.RunFor(0.5f);
  }
  EXPECT_EQ(game->hintCount, hints - 1);
  EXPECT_EQ(game->shuffleCount, shuffles - 1);
  EXPECT_TRUE(Shown("PopupPause")) << "one hold of P pauses, and only once";

  Press(Key::P);
  ASSERT_TRUE(game->isPlaying);
  const Point from = keys().cursorCell();
  hp.input().pressed.insert(Key::Left);
  hp.RunFrame();
  for (int i = 0; i < 3; ++i) {
    hp.input().repeated.insert(Key::Left);
    hp.RunFrame();
  }
  // One press and three repeats make four steps, so from column 7 the cursor ends at column 3. The
  // start must be at least four columns from the left edge, or the edge would stop it sooner.
  EXPECT_EQ(keys().cursorCell(), Point(from.x - 4, from.y));
}

// A tap with the mouse puts the keyboard's cursor away; an arrow brings it back where it was.
TEST_F(KeyboardPlayTest, TheCursorHidesOnMouseUseAndComesBackOnAnArrow) {
  Press(Key::Enter);
  hp.RunFrame();
  LoadBoard(TwoPairBoard());
  CursorTo(5, 5);
  ASSERT_TRUE(Shown("Cursor"));
  // The tapped tile is away from the cursor's cell, so finding the cursor at (5, 5) again shows
  // that a tap does not move it.
  ASSERT_TRUE(Tap(*TileAt(0, 0)));
  hp.RunFrame();
  EXPECT_FALSE(Shown("Cursor"));
  Press(Key::Right);
  EXPECT_TRUE(Shown("Cursor"));
  EXPECT_EQ(keys().cursorCell(), Point(5, 5)) << "the first arrow only shows where the cursor is";
  Press(Key::Right);
  EXPECT_EQ(keys().cursorCell(), Point(6, 5));
}

TEST_F(KeyboardPlayTest, LetterKeysHintShuffleAutoMatchAndPause) {
  Press(Key::Enter);
  hp.RunFrame();
  const int hints = game->hintCount;
  Press(Key::H);
  EXPECT_EQ(game->hintCount, hints - 1);
  const int shuffles = game->shuffleCount;
  Press(Key::S);
  EXPECT_EQ(game->shuffleCount, shuffles - 1);
  hp.RunFor(0.5f);  // the shuffle plays out
  Press(Key::A);
  EXPECT_EQ(game->score, 10) << "auto-match resolved the hint pair";
  hp.RunFor(kAfterMatch);

  Press(Key::P);
  ASSERT_TRUE(Shown("PopupPause"));
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(Focused(), "ResumeButton");
  Press(Key::H);
  // The count was last checked before A was pressed, so this also shows that auto-match spends no
  // hint.
  EXPECT_EQ(game->hintCount, hints - 1) << "the hint button is under the dim";
  Press(Key::P);
  EXPECT_FALSE(Shown("PopupPause")) << "P again resumes";
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(KeyboardPlayTest, PauseRestartMainMenuAndContinueFromTheKeyboard) {
  Press(Key::Down);  // shows the ring on Play
  Press(Key::Down);
  EXPECT_EQ(Focused(), "TimerButton");
  Press(Key::Enter);
  ASSERT_TRUE(game->isTimerMode);
  // Lets the timed game use up some of its clock, so that a full clock later can only come from
  // the restart.
  hp.RunFor(1.0f);

  Press(Key::Tab);
  EXPECT_EQ(Focused(), "PauseButton") << "from the board Tab goes to the first in-game button";
  // Tab walks a ring of six stops: from the board, one press gives Pause, two Hint, four Auto,
  // five Undo, and the sixth the board again.
  Press(Key::Tab, 3);
  EXPECT_EQ(Focused(), "AutoButton");
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "UndoButton");
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "<board>") << "and after the last back to the board";
  Press(Key::Tab, 2);
  EXPECT_EQ(Focused(), "HintButton");
  // With the focus on a button the arrows move between buttons and leave the board's cursor alone.
  Press(Key::Up);
  EXPECT_EQ(Focused(), "PauseButton");
  Press(Key::Space);
  ASSERT_TRUE(Shown("PopupPause"));

  Press(Key::Down);
  EXPECT_EQ(Focused(), ScenePath("PopupPause", "RestartButton"));
  Press(Key::Enter);
  ASSERT_TRUE(Shown("PopupConfirm"));
  EXPECT_EQ(Focused(), ScenePath("PopupConfirm", "KeepButton")) << "the safe choice has the focus";
  Press(Key::Down);
  EXPECT_EQ(Focused(), ScenePath("PopupConfirm", "NewGameButton"));
  Press(Key::Enter);
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_EQ(game->timeCount, GameController::TIME_EACH_LEVEL) << "restarted";
  EXPECT_EQ(Focused(), "<board>");

  Press(Key::P);
  Press(Key::Down, 2);
  EXPECT_EQ(Focused(), ScenePath("PopupPause", "MainMenuButton"));
  Press(Key::Enter);
  // Time for the change from the game to the main menu.
  hp.RunFor(0.55f);
  ASSERT_TRUE(Shown("MainMenu"));
  ASSERT_TRUE(Shown("ContinueButton"));
  EXPECT_EQ(Focused(), "PlayButton");
  Press(Key::Down, 3);
  EXPECT_EQ(Focused(), "ContinueButton");
  Press(Key::Enter);
  EXPECT_TRUE(game->isPlaying);
  // The game was started with the Timer button, and Continue has to bring that mode back along
  // with the board.
  EXPECT_TRUE(game->isTimerMode);
  EXPECT_TRUE(Shown("TimeBarBorder"));
}

TEST_F(KeyboardPlayTest, SettingsSwitchesAndTheRatePopupFromTheKeyboard) {
  Press(Key::Down);
  Press(Key::Down);
  EXPECT_EQ(Focused(), "TimerButton");
  Press(Key::Right);
  EXPECT_EQ(Focused(), ScenePath("MainMenu", "StatsButton")) << "Continue is hidden: the corner is next";
  Press(Key::Right);
  EXPECT_EQ(Focused(), ScenePath("MainMenu", "RateButton"));
  Press(Key::Right);
  EXPECT_EQ(Focused(), ScenePath("MainMenu", "SettingsButton"));
  Press(Key::Enter);
  ASSERT_TRUE(Shown("PopupSettings"));
  EXPECT_EQ(Focused(), ScenePath("PopupSettings", "SoundToggle"));
  Press(Key::Enter);
  EXPECT_EQ(hp.audio().BusVolume("SFX"), 0.0f);
  // The stored value is the mute, so switching the sound off writes 1.
  EXPECT_EQ(hp.prefs().GetInt("KEY_SFX_MUTE"), 1);
  // Pressing a switch keeps the focus on it, so one Down reaches the next, the music, which is
  // checked by its bus.
  Press(Key::Down);
  Press(Key::Space);
  EXPECT_EQ(hp.audio().BusVolume("BGM"), 0.0f);
  Press(Key::Down);
  EXPECT_EQ(Focused(), ScenePath("PopupSettings", "SmartHintsToggle"));
  Press(Key::Enter);
  EXPECT_EQ(hp.prefs().GetInt("KEY_SMART_HINTS"), 1);
  Press(Key::Down);
  EXPECT_EQ(Focused(), ScenePath("PopupSettings", "FairDealsToggle"));
  Press(Key::Down);
  EXPECT_EQ(Focused(), ScenePath("PopupSettings", "ShowWhyToggle"));
  Press(Key::Enter);
  // This switch starts on, so a press stores 0, while smart hints above start off and store 1.
  EXPECT_EQ(hp.prefs().GetInt("KEY_SHOW_WHY"), 0);
  EXPECT_FALSE(board->showFailReasons);
  Press(Key::Down);
  EXPECT_EQ(Focused(), ScenePath("PopupSettings", "CloseButton"));
  Press(Key::Enter);
  EXPECT_FALSE(Shown("PopupSettings"));

  Press(Key::Tab, 4);
  EXPECT_EQ(Focused(), ScenePath("MainMenu", "RateButton"));
  Press(Key::Enter);
  ASSERT_TRUE(Shown("PopupRate"));
  Press(Key::Enter);
  ASSERT_EQ(hp.os().openedUrls.size(), 1u) << "the primary button rates";
  Press(Key::Down);
  Press(Key::Enter);
  EXPECT_FALSE(Shown("PopupRate"));
  EXPECT_TRUE(Shown("MainMenu"));
}

// Closed by the back key, a screen takes its focus with it: the keys work the main menu again.
TEST_F(KeyboardPlayTest, TheBackKeyClosesTheSettingsAndTheKeysWorkTheMainMenuAgain) {
  Press(Key::Down, 2);
  Press(Key::Right, 3);
  ASSERT_EQ(Focused(), ScenePath("MainMenu", "SettingsButton"));
  Press(Key::Enter);
  ASSERT_EQ(Focused(), ScenePath("PopupSettings", "SoundToggle"));
  hp.PressBack();
  ASSERT_FALSE(Shown("PopupSettings"));
  EXPECT_FALSE(hp.os().quitRequested);
  Press(Key::Enter);
  // Had the focus stayed on the closed screen's sound switch, this Enter would have stored the
  // mute key.
  EXPECT_FALSE(hp.prefs().HasKey("KEY_SFX_MUTE")) << "a switch of the closed screen was pressed";
  // rfind from position 0 returns 0 only when the text begins with the given words, so this asks
  // that the focus is on nothing of the settings.
  EXPECT_NE(Focused().rfind("PopupSettings", 0), 0u) << Focused();
}

// Seed 2 of the hint-pair player runs out of shuffles on level 3 (see the autoplay tests).
constexpr std::uint32_t kLosingSeed = 2;

TEST_F(KeyboardPlayTest, TheNoShufflePopupsVideoRestartAndQuitFromTheKeyboard) {
  AutoPlayer player(hp);
  ASSERT_EQ(player.PlayNewGame(AutoplayMode::Normal, kLosingSeed).outcome, GameOutcome::NoShuffle);
  // The fixture's pointers date from before the player's own game, so they are found again before
  // use.
  game = hp.engine().Find<GameController>();
  board = game->gameBoard;
  menu = hp.engine().Find<MenuController>();
  menu->buttonWatchVideo->SetActive(true);  // as when a rewarded video is ready
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "WatchVideoButton");
  Press(Key::Enter);
  EXPECT_FALSE(Shown("WatchVideoButton")) << "pressed: the video is asked for";
  // The focus leaves the hidden button when the next frame runs.
  hp.RunFrame();
  EXPECT_EQ(Focused(), ScenePath("PopupNoShuffle", "RestartButton"));
  Press(Key::Right);
  EXPECT_EQ(Focused(), ScenePath("PopupNoShuffle", "QuitButton"));
  Press(Key::Enter);
  hp.RunFor(0.55f);
  EXPECT_TRUE(Shown("MainMenu"));
  // A lost game leaves nothing to continue, unlike one left from the pause popup.
  EXPECT_FALSE(Shown("ContinueButton"));
}

// The keys are told only to a player who uses them: not to a player who taps, nor for the back key
// (a phone's back is Escape); from the first key on, and at every later start.
TEST_F(KeyboardPlayTest, TheKeysHintShowsOnceAKeyIsUsedAndAtLaterStarts) {
  EXPECT_FALSE(Shown("MenuKeys"));
  // Gives Escape a screen to close, so that it acts as the back key.
  ASSERT_TRUE(Click("MainMenu/SettingsButton"));
  hp.PressKey(Key::Escape);
  hp.RunFor(0.6f);
  EXPECT_FALSE(Shown("MenuKeys")) << "the back key shows no keys";
  hp.PressKey(Key::Tab);
  EXPECT_TRUE(Shown("MenuKeys"));
  // No key is pressed in the new scene, so the hint can only come from what was stored earlier.
  Reload();
  EXPECT_TRUE(Shown("MenuKeys")) << "a player who used the keys sees them at the next start";
}

}  // namespace
}  // namespace twinpath::testing
