#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay.h"
#include "frontend/feedback/grey_when_spent.h"
#include "frontend/game_words.h"
#include "frontend/motion/clear_moment.h"
#include "platform/platform.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

constexpr float kAfterMatch = 0.25f;  // past the 0.2 s after-match step

int CountEmpty(const GameStateData& record) {
  return static_cast<int>(std::count(record.boardData.begin(), record.boardData.end(), -1));
}

// A board holding one pair of picture 0 side by side at the top-left: one match clears the level.
std::vector<int> LastPairBoard() {
  std::vector<int> cells = SceneRig::EmptyCells();
  cells[SceneRig::Cell(0, 0)] = 0;
  cells[SceneRig::Cell(1, 0)] = 0;
  return cells;
}

class MainSceneTest : public SceneFixture {
 protected:
  void ClearLastPair() {
    LoadBoard(LastPairBoard());
    ASSERT_TRUE(Tap(*TileAt(0, 0)));
    ASSERT_TRUE(Tap(*TileAt(1, 0)));
    hp.RunFor(kAfterMatch);
    // The emptied board has its moment before the popup can be tapped.
    hp.RunFor(ClearMoment::kSeconds);
  }
};

// A record that would be refused keeps its text (nothing is lost) but offers no Continue that cannot
// work.
TEST_F(MainSceneTest, MainMenuOffersContinueExactlyForARecordThatWouldLoad) {
  GameStateData nextLevel;
  nextLevel.loadNextLevel = true;
  nextLevel.level = 2;
  nextLevel.timeRemain = 300.0f;
  GameStateData loneTile = nextLevel;
  loneTile.loadNextLevel = false;
  loneTile.rowCount = 8;
  loneTile.collumCount = 15;
  loneTile.boardData = EmptyCells();
  loneTile.boardData[0] = 3;  // a picture that can never be paired
  struct Case {
    const char* name;
    bool present;
    std::string text;
    bool expected;
  };
  const Case cases[] = {{"absent", false, "", false},
                        {"empty", true, "", false},
                        {"not a record", true, "x", false},
                        {"a record that is refused", true, loneTile.ToString(), false},
                        {"a record that loads", true, nextLevel.ToString(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.present) {
      hp.prefs().SetString("SavedGameState", c.text);
    } else {
      hp.prefs().DeleteKey("SavedGameState");
    }
    Reload();
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("GameUI"));
    EXPECT_EQ(Shown("ContinueButton"), c.expected);
    EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
    EXPECT_EQ(MenuController::instance, menu);
    EXPECT_EQ(Saved(), c.text);
  }
}

TEST_F(MainSceneTest, PlayStartsNormalGameWithFullDisplay) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  EXPECT_EQ(menu->gameState, MenuController::IN_GAME);
  EXPECT_FALSE(Shown("MainMenu"));
  EXPECT_TRUE(Shown("GameUI"));
  EXPECT_TRUE(Shown("Board"));
  EXPECT_FALSE(Shown("TimeBarBorder"));
  EXPECT_FALSE(game->isTimerMode);
  EXPECT_EQ(TilesOnBoard(), 120);
  EXPECT_EQ(LabelText("LevelLabel"), "Level 1");
  EXPECT_EQ(LabelText("ScoreLabel"), "0");
  EXPECT_EQ(LabelText("HintCount"), "3");
  EXPECT_EQ(LabelText("ShuffleCount"), "3");
  EXPECT_FLOAT_EQ(menu->timeBar->fillAmount, 1.0f);
  // The deal was saved.
  auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->loadNextLevel);
  EXPECT_EQ(CountEmpty(*record), 0);
  // Normal mode never counts down.
  hp.RunFor(5.0f);
  EXPECT_FLOAT_EQ(game->timeCount, 300.0f);
}

TEST_F(MainSceneTest, TimerGameDrainsTheBarAndTimesOut) {
  ASSERT_TRUE(StartAnew("TimerButton"));
  EXPECT_TRUE(Shown("TimeBarBorder"));
  EXPECT_TRUE(game->isTimerMode);
  hp.RunFor(225.0f);
  EXPECT_NEAR(game->timeCount, 75.0f, 0.05f);
  EXPECT_NEAR(menu->timeBar->fillAmount, 0.25f, 0.001f);
  EXPECT_FALSE(Shown("PopupTimedOut"));

  hp.RunFor(75.1f);
  EXPECT_TRUE(Shown("PopupTimedOut"));
  EXPECT_TRUE(Shown("GameUI"));  // the popup opens over the game
  EXPECT_FALSE(game->isPlaying);
  EXPECT_FLOAT_EQ(game->timeCount, 0.0f);
  EXPECT_EQ(Saved(), "");
  EXPECT_EQ(hp.audio().CountPlayed("sfx_lose"), 1);
  EXPECT_EQ(LabelText(ScenePath("PopupTimedOut", "ScoreLabel")), "Score: 0");
  EXPECT_EQ(LabelText(ScenePath("PopupTimedOut", "HiScoreLabel")), "Hi-Score: 0");
  EXPECT_FALSE(hp.prefs().HasKey("HighscoreTimer"));  // 0 is no record

  // Taps on the board no longer reach it.
  const std::size_t sounds = hp.audio().played().size();
  Tap(*board->hint1);
  EXPECT_EQ(hp.audio().played().size(), sounds);
}

TEST_F(MainSceneTest, TappingTheHintPairMatchesItAndSavesAfterTheStep) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  TapHintPair();
  EXPECT_EQ(game->score, 10);
  EXPECT_EQ(TilesOnBoard(), 118);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_sel1"), 1);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_sel2"), 1);
  EXPECT_EQ(CountEmpty(*SavedRecord()), 0);  // not saved yet
  hp.RunFrame();
  EXPECT_EQ(LabelText("ScoreLabel"), "10");
  hp.RunFor(kAfterMatch);
  auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(CountEmpty(*record), 2);
  EXPECT_EQ(record->score, 10);
  EXPECT_FALSE(Shown("Line0"));
  hp.RunFor(0.2f);
  EXPECT_EQ(static_cast<int>(hp.engine().FindAll<Box>().size()), 118);  // the pair shrank away
}

TEST_F(MainSceneTest, PauseBlocksTheBoardAndTheCountdownUntilResumed) {
  ASSERT_TRUE(StartAnew("TimerButton"));
  hp.RunFor(1.0f);
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_TRUE(Shown("PopupPause"));
  EXPECT_FALSE(Shown("Board"));
  EXPECT_FALSE(game->isPlaying);
  const float frozen = game->timeCount;
  hp.RunFor(2.0f);
  EXPECT_FLOAT_EQ(game->timeCount, frozen);
  // The dimmer takes taps meant for the buttons beneath it.
  EXPECT_FALSE(Click("HintButton"));
  EXPECT_EQ(game->hintCount, 3);
  // The handlers themselves ignore hint and shuffle while paused; auto-match still resolves the pair.
  menu->HintButton();
  menu->ShuffleButton();
  EXPECT_EQ(game->hintCount, 3);
  EXPECT_EQ(game->shuffleCount, 3);
  menu->AutoMatchButton();
  EXPECT_EQ(game->score, 10);

  ASSERT_TRUE(Click("ResumeButton"));
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_TRUE(Shown("Board"));
  EXPECT_TRUE(game->isPlaying);
  hp.RunFor(1.0f);
  EXPECT_LT(game->timeCount, frozen);
  // The back key pauses and resumes too.
  hp.PressBack();
  EXPECT_TRUE(Shown("PopupPause"));
  hp.PressBack();
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(MainSceneTest, HintAndShuffleButtonsSpendTheirCounters) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  Box* a = board->hint1.get();
  Box* b = board->hint2.get();
  ASSERT_TRUE(Click("HintButton"));
  EXPECT_EQ(game->hintCount, 2);
  EXPECT_EQ(a->boxRender->sprite, a->boxHint);
  EXPECT_EQ(b->boxRender->sprite, b->boxHint);
  ASSERT_TRUE(Click("ShuffleButton"));
  EXPECT_EQ(game->shuffleCount, 2);
  EXPECT_EQ(TilesOnBoard(), 120);
  hp.RunFrame();
  EXPECT_EQ(LabelText("HintCount"), "2");
  EXPECT_EQ(LabelText("ShuffleCount"), "2");
  // Spent to nothing, the buttons do nothing.
  game->hintCount = 0;
  game->shuffleCount = 0;
  Click("HintButton");
  Click("ShuffleButton");
  EXPECT_EQ(game->hintCount, 0);
  EXPECT_EQ(game->shuffleCount, 0);
}

TEST_F(MainSceneTest, ClearingALevelShowsCompleteAndNextLevelDealsTheNext) {
  for (bool timer : {false, true}) {
    SCOPED_TRACE(timer ? "timer" : "normal");
    Reload();
    ASSERT_TRUE(StartAnew(timer ? "TimerButton" : "PlayButton"));
    hp.RunFor(10.5f);
    const float left = game->timeCount;
    hp.audio().ClearPlayed();
    ClearLastPair();
    ASSERT_TRUE(Shown("PopupComplete"));
    const int bonus = timer ? 2 * static_cast<int>(std::trunc(left - kAfterMatch)) : 0;
    EXPECT_NEAR(game->score, 10 + bonus, 2);  // the countdown ran on until the step
    EXPECT_EQ(LabelText(ScenePath("PopupComplete", "ScoreLabel")), "Score: " + std::to_string(game->score));
    EXPECT_EQ(hp.audio().CountPlayed("sfx_win"), 1);
    EXPECT_EQ(Shown("TimeBarBorder"), timer);

    ASSERT_TRUE(Click("NextLevelButton"));
    hp.RunFrame();
    EXPECT_FALSE(Shown("PopupComplete"));
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->hintCount, 4);
    EXPECT_EQ(game->shuffleCount, 4);
    EXPECT_EQ(TilesOnBoard(), 120);
    EXPECT_EQ(LabelText("LevelLabel"), "Level 2");
    EXPECT_EQ(Shown("TimeBarBorder"), timer);
    EXPECT_TRUE(game->isPlaying);
    if (timer) {
      EXPECT_NEAR(game->timeCount, 300.0f, 0.05f);
    }
  }
}

TEST_F(MainSceneTest, VictoryKeepsTheStrictlyGreaterHighScoreAndShowsThePreviousOne) {
  struct Case {
    int stored;
    int expectedStored;
  };
  // The final score is 10.
  const Case cases[] = {{0, 10}, {9, 10}, {10, 10}, {500, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    hp.prefs().SetInt("HighscoreNormal", c.stored);
    hp.prefs().SetInt("HighscoreTimer", 77);
    Reload();
    ASSERT_TRUE(StartAnew("PlayButton"));
    game->level = 13;
    const std::string saved = Saved();
    ClearLastPair();
    ASSERT_TRUE(Shown("PopupWin"));
    EXPECT_EQ(game->score, 10);
    EXPECT_EQ(hp.prefs().GetInt("HighscoreNormal"), c.expectedStored);
    EXPECT_EQ(hp.prefs().GetInt("HighscoreTimer"), 77);
    EXPECT_EQ(LabelText(ScenePath("PopupWin", "ScoreLabel")), "Score: 10");
    EXPECT_EQ(LabelText(ScenePath("PopupWin", "HiScoreLabel")), "Hi-Score: " + std::to_string(c.stored));
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(Saved(), "") << "the game is over: nothing is left to continue";
  }
}

std::vector<int> CellsOf(const SceneRig& rig) {
  std::vector<int> cells;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 15; ++x) {
      const Box* box = rig.TileAt(x, y);
      cells.push_back(box != nullptr ? box->boxID : -1);
    }
  }
  return cells;
}

std::vector<int> Sorted(std::vector<int> cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST_F(MainSceneTest, ContinueRebuildsTheSavedBoardAfterARestartOfTheApplication) {
  ASSERT_TRUE(StartAnew("TimerButton"));
  TapHintPair();
  hp.RunFor(kAfterMatch);
  const auto saved = SavedRecord();
  ASSERT_TRUE(saved);
  Reload();
  // A fresh scene: the main menu, no game and no board.
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_FALSE(Shown("GameUI"));
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(TilesOnBoard(), 0);
  ASSERT_TRUE(Shown("ContinueButton"));
  ASSERT_TRUE(Click("ContinueButton"));
  EXPECT_TRUE(Shown("GameUI"));
  EXPECT_TRUE(Shown("TimeBarBorder"));
  EXPECT_TRUE(game->isTimerMode);
  EXPECT_EQ(game->score, 10);
  EXPECT_FLOAT_EQ(game->timeCount, saved->timeRemain);
  // The step saved a board with a move, so it comes back as it was, and no shuffle is spent.
  EXPECT_EQ(CellsOf(*this), saved->boardData);
  EXPECT_EQ(game->shuffleCount, saved->shufflecount);
  EXPECT_EQ(TilesOnBoard(), 118);
}

// A saved board without a move (written by hand or by an older game) is shuffled on the way in: the
// same tiles, a move, one shuffle spent.
TEST_F(MainSceneTest, ContinueShufflesASavedBoardWithoutAMove) {
  GameStateData stuck;
  stuck.level = 3;
  stuck.hintcount = 2;
  stuck.shufflecount = 2;
  stuck.score = 90;
  stuck.timeRemain = 300.0f;
  stuck.rowCount = 8;
  stuck.collumCount = 15;
  stuck.boardData = EmptyCells();
  stuck.boardData[Cell(0, 0)] = 1;
  stuck.boardData[Cell(1, 1)] = 1;
  stuck.boardData[Cell(1, 0)] = 2;
  stuck.boardData[Cell(0, 1)] = 2;
  hp.prefs().SetString("SavedGameState", stuck.ToString());
  Reload();
  ASSERT_TRUE(Click("ContinueButton"));
  EXPECT_EQ(game->level, 3);
  EXPECT_EQ(game->shuffleCount, 1);
  EXPECT_EQ(Sorted(CellsOf(*this)), Sorted(stuck.boardData));
  EXPECT_NE(CellsOf(*this), stuck.boardData);
  EXPECT_TRUE(MoveCalculator::CheckMoveAvailable(*board));
}

TEST_F(MainSceneTest, RejectedSavedGameChangesNothing) {
  GameStateData oddBoard;
  oddBoard.level = 2;
  oddBoard.rowCount = 8;
  oddBoard.collumCount = 15;
  oddBoard.boardData = EmptyCells();
  oddBoard.boardData[0] = 3;  // a picture that can never be paired
  GameStateData badTime;
  badTime.level = 1;
  badTime.loadNextLevel = true;
  badTime.timeRemain = -5.0f;
  const std::string texts[] = {"not json at all", R"({"level": "seven"})", oddBoard.ToString(), badTime.ToString()};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    hp.prefs().SetString("SavedGameState", text);
    Reload();
    EXPECT_FALSE(Shown("ContinueButton"));
    hp.log().Clear();
    menu->ContinueSavedGame();
    hp.RunFrame();
    EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("GameUI"));
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(TilesOnBoard(), 0);
    EXPECT_EQ(Saved(), text);
    EXPECT_FALSE(hp.log().errors().empty());
  }
}

TEST_F(MainSceneTest, RestartKeepsTheModeAndTheTimeBar) {
  for (bool timer : {false, true}) {
    SCOPED_TRACE(timer ? "timer" : "normal");
    Reload();
    ASSERT_TRUE(StartAnew(timer ? "TimerButton" : "PlayButton"));
    TapHintPair();
    hp.RunFor(1.0f);
    ASSERT_TRUE(Click("PauseButton"));
    ASSERT_TRUE(StartAnew(ScenePath("PopupPause", "RestartButton")));
    hp.RunFrame();
    EXPECT_FALSE(Shown("PopupPause"));
    EXPECT_EQ(game->isTimerMode, timer);
    EXPECT_EQ(Shown("TimeBarBorder"), timer);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->hintCount, 3);
    EXPECT_EQ(game->shuffleCount, 3);
    EXPECT_TRUE(game->isPlaying);
    EXPECT_TRUE(Shown("Board"));
    EXPECT_EQ(TilesOnBoard(), 120);
  }
}

TEST_F(MainSceneTest, MatchJustBeforeARestartLeavesTheNewBoardAlone) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  TapHintPair();
  hp.RunFrame();
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(StartAnew(ScenePath("PopupPause", "RestartButton")));
  const std::vector<int> dealt = SavedRecord()->boardData;
  hp.RunFor(0.5f);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(TilesOnBoard(), 120);
  EXPECT_EQ(static_cast<int>(hp.engine().FindAll<Box>().size()), 120);  // the old board is gone
  // The old match's step neither moved nor saved the new board.
  EXPECT_EQ(SavedRecord()->boardData, dealt);
  EXPECT_EQ(CountEmpty(*SavedRecord()), 0);
}

// The match's step has not run when Main Menu saves: the record holds the board without the pair.
TEST_F(MainSceneTest, MatchJustBeforeTheMainMenuIsInTheSavedBoard) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  TapHintPair();
  hp.RunFrame();
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click(ScenePath("PopupPause", "MainMenuButton")));
  hp.RunFor(0.6f);
  EXPECT_TRUE(Shown("MainMenu"));
  auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->loadNextLevel);
  EXPECT_EQ(CountEmpty(*record), 2);
  EXPECT_EQ(record->score, 10);
  EXPECT_TRUE(hp.engine().FindAll<Box>().empty());
}

TEST_F(MainSceneTest, TwoQuickMatchesEachGetTheirSteps) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    Reload();
    ASSERT_TRUE(StartAnew("PlayButton"));
    game->level = level;
    Box* a = board->hint1.get();
    Box* b = board->hint2.get();
    auto [c, d] = ConnectablePair(a, b);
    ASSERT_TRUE(c != nullptr && d != nullptr);
    TapHintPair();
    hp.RunFrames(2);
    ASSERT_TRUE(Tap(*c));
    ASSERT_TRUE(Tap(*d));
    EXPECT_EQ(game->score, 20);
    EXPECT_EQ(TilesOnBoard(), 116);
    hp.RunFor(kAfterMatch);
    hp.RunFor(0.2f);
    auto record = SavedRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(CountEmpty(*record), 4);
    EXPECT_EQ(record->score, 20);
    EXPECT_EQ(static_cast<int>(hp.engine().FindAll<Box>().size()), 116);
    EXPECT_TRUE(game->isPlaying);
  }
}

TEST_F(MainSceneTest, RatePopupOpensTheStorePage) {
  ASSERT_TRUE(Click(ScenePath("MainMenu", "RateButton")));
  EXPECT_TRUE(Shown("PopupRate"));
  ASSERT_TRUE(Click(ScenePath("PopupRate", "RateButton")));
  ASSERT_EQ(hp.os().openedUrls.size(), 1u);
  EXPECT_EQ(hp.os().openedUrls[0], "market://details?id=com.twinpath.game");
  EXPECT_EQ(hp.prefs().GetInt("Rated"), 1);
  ASSERT_TRUE(Click(ScenePath("PopupRate", "CloseButton")));
  EXPECT_FALSE(Shown("PopupRate"));
  EXPECT_TRUE(Shown("MainMenu"));
}

// The side column's discs fade while their button would do nothing, as the game's events tell it.
TEST_F(MainSceneTest, UndoDimsWithNothingToUndoAndHintWithNoHintLeft) {
  const auto faded = [this](const char* button) {
    return Obj(button).GetComponent<Image>()->color == GreyWhenSpent::kSpent;
  };
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  EXPECT_TRUE(faded("UndoButton")) << "nothing to undo at a level's start";
  EXPECT_FALSE(faded("HintButton"));
  TapHintPair();
  hp.RunFor(0.5f);
  EXPECT_FALSE(faded("UndoButton")) << "a match to take back";
  ASSERT_TRUE(Click("UndoButton"));
  EXPECT_TRUE(faded("UndoButton")) << "taken back: nothing left to undo";
  game->hintCount = 1;
  ASSERT_TRUE(Click("HintButton"));
  EXPECT_TRUE(faded("HintButton"));
}

TEST_F(MainSceneTest, RateUsWithoutABrowserSaysSoAndTheAskComesBackNextTime) {
  const Words pseudo = Words::Pseudo();
  hp.UseWords(pseudo);
  Reload();
  const std::string ask = pseudo.Say("A rating helps other players find us.");
  hp.os().urlsOpen = false;
  ASSERT_TRUE(Click(ScenePath("MainMenu", "RateButton")));
  EXPECT_EQ(menu->rateMessage->text, ask);
  ASSERT_TRUE(Click(ScenePath("PopupRate", "RateButton")));
  EXPECT_EQ(menu->rateMessage->text, pseudo.Say("No browser could be opened:\nfind TwinPath in your store."));
  EXPECT_TRUE(Shown("PopupRate"));
  ASSERT_TRUE(Click(ScenePath("PopupRate", "CloseButton")));
  hp.os().urlsOpen = true;
  ASSERT_TRUE(Click(ScenePath("MainMenu", "RateButton")));
  EXPECT_EQ(menu->rateMessage->text, ask);
  ASSERT_TRUE(Click(ScenePath("PopupRate", "RateButton")));
  EXPECT_EQ(menu->rateMessage->text, ask)
      << "the store page opened: nothing to say";
}

// Each player aid says in one line what it does, under its switch.
TEST_F(MainSceneTest, EachPlayerAidSaysWhatItDoesInOneLine) {
  ASSERT_TRUE(Click(ScenePath("MainMenu", "SettingsButton")));
  for (const auto& [note, words] :
       {std::pair{"SmartHintsNote", SmartHintsNoteWords()}, std::pair{"FairDealsNote", FairDealsNoteWords()}}) {
    SCOPED_TRACE(note);
    const std::string name = ScenePath("PopupSettings", note);
    EXPECT_TRUE(Shown(name));
    const std::string text = LabelText(name);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, words);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
  }
}

// The player's only way to silence the game: the switches of the settings screen, opened from the
// main menu. Each shows its bus as it is when the screen opens and mutes or unmutes it when pressed.
TEST_F(MainSceneTest, SettingsSwitchesShowAndSetTheSoundAndMusicBuses) {
  const std::string sound = ScenePath("PopupSettings", "SoundToggle");
  const std::string music = ScenePath("PopupSettings", "MusicToggle");
  EXPECT_FALSE(Shown("PopupSettings"));
  hp.audio().SetBusVolume("BGM", 0.0f);  // music silent already, whatever the stored key says

  ASSERT_TRUE(Click(ScenePath("MainMenu", "SettingsButton")));
  ASSERT_TRUE(Shown("PopupSettings"));
  EXPECT_TRUE(Shown(sound + "/On"));
  EXPECT_FALSE(Shown(sound + "/Off"));
  EXPECT_FALSE(Shown(music + "/On"));
  EXPECT_TRUE(Shown(music + "/Off"));
  EXPECT_FALSE(hp.prefs().HasKey("KEY_SFX_MUTE"));  // showing the switches changes nothing

  ASSERT_TRUE(Click(sound));
  EXPECT_EQ(hp.audio().BusVolume("SFX"), 0.0f);
  EXPECT_EQ(hp.prefs().GetInt("KEY_SFX_MUTE"), 1);
  EXPECT_TRUE(Shown(sound + "/Off"));
  ASSERT_TRUE(Click(music));
  EXPECT_EQ(hp.audio().BusVolume("BGM"), 1.0f);
  EXPECT_EQ(hp.prefs().GetInt("KEY_BGM_MUTE"), 0);
  EXPECT_TRUE(Shown(music + "/On"));

  // The dimmer keeps the main menu's buttons out of reach until the screen is closed (the centred
  // ones lie under the card's rows).
  EXPECT_FALSE(Click(ScenePath("MainMenu", "StatsButton")));
  EXPECT_FALSE(Shown("PopupStats"));
  ASSERT_TRUE(Click(ScenePath("PopupSettings", "CloseButton")));
  EXPECT_FALSE(Shown("PopupSettings"));
  ASSERT_TRUE(StartAnew("PlayButton"));
  EXPECT_TRUE(game->isPlaying);

  // Opened again later, the switches follow the buses, changed meanwhile or not.
  hp.audio().SetBusVolume("SFX", 1.0f);
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click(ScenePath("PopupPause", "MainMenuButton")));
  hp.RunFor(0.6f);
  ASSERT_TRUE(Click(ScenePath("MainMenu", "SettingsButton")));
  EXPECT_TRUE(Shown(sound + "/On"));
  EXPECT_TRUE(Shown(music + "/On"));
}

TEST_F(MainSceneTest, BackKeyOnTheMainMenuLeavesByPlatform) {
  hp.os().kind = PlatformKind::Android;
  hp.PressBack();
  EXPECT_EQ(hp.os().sentToBackground, 1);
  EXPECT_FALSE(hp.os().quitRequested);
  hp.os().kind = PlatformKind::Desktop;
  hp.PressBack();
  EXPECT_TRUE(hp.os().quitRequested);
}

// The back key closes the topmost screen open over the main menu first; only the bare menu leaves.
struct MenuScreenBackCase {
  const char* name;
  std::string opener;  // the main menu's button that opens the screen
  std::string screen;
};

TEST_F(MainSceneTest, BackKeyClosesTheOpenMenuScreenBeforeLeaving) {
  const std::vector<MenuScreenBackCase> cases = {
      {"settings", ScenePath("MainMenu", "SettingsButton"), "PopupSettings"},
      {"rate", ScenePath("MainMenu", "RateButton"), "PopupRate"},
  };
  for (PlatformKind kind : {PlatformKind::Desktop, PlatformKind::Android}) {
    for (const MenuScreenBackCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (kind == PlatformKind::Android ? " on Android" : " on desktop"));
      hp.os().kind = kind;
      hp.os().sentToBackground = 0;
      hp.os().quitRequested = false;
      ASSERT_TRUE(Click(c.opener));
      ASSERT_TRUE(Shown(c.screen));
      hp.PressBack();
      EXPECT_FALSE(Shown(c.screen));
      EXPECT_TRUE(Shown("MainMenu"));
      EXPECT_FALSE(hp.os().quitRequested);
      EXPECT_EQ(hp.os().sentToBackground, 0);

      // The bare main menu's back key leaves, and its buttons answer again.
      hp.PressBack();
      EXPECT_EQ(hp.os().quitRequested, kind != PlatformKind::Android);
      EXPECT_EQ(hp.os().sentToBackground, kind == PlatformKind::Android ? 1 : 0);
      EXPECT_TRUE(Click(c.opener));
      hp.PressBack();
    }
  }
}

// Seed 2 of the hint-pair player runs out of shuffles on level 3 (see the autoplay tests).
constexpr std::uint32_t kLosingSeed = 2;

TEST_F(MainSceneTest, NoShuffleEndingThenQuitLeavesNothingToContinue) {
  hp.prefs().SetInt("HighscoreNormal", 100);
  AutoPlayer player(hp);
  GameRecord record = player.PlayNewGame(AutoplayMode::Normal, kLosingSeed);
  ASSERT_EQ(record.outcome, GameOutcome::NoShuffle);
  game = hp.engine().Find<GameController>();
  menu = hp.engine().Find<MenuController>();
  EXPECT_TRUE(Shown("PopupNoShuffle"));
  EXPECT_FALSE(Shown("WatchVideoButton"));  // no video is ever ready without an ad adapter
  EXPECT_FALSE(game->isPlaying);
  EXPECT_LE(game->shuffleCount, 0);
  EXPECT_EQ(Saved(), "");
  EXPECT_EQ(hp.prefs().GetInt("HighscoreNormal"), record.score);
  EXPECT_EQ(LabelText(ScenePath("PopupNoShuffle", "ScoreLabel")), "Score: " + std::to_string(record.score));
  EXPECT_EQ(LabelText(ScenePath("PopupNoShuffle", "HiScoreLabel")), "Hi-Score: 100");
  EXPECT_EQ(hp.audio().CountPlayed("sfx_lose"), 1);

  ASSERT_TRUE(Click(ScenePath("PopupNoShuffle", "QuitButton")));
  hp.RunFor(0.55f);
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_EQ(Saved(), "");
}

TEST_F(MainSceneTest, RestartFromTheNoShufflePopupPlaysOnInTheSameMode) {
  AutoPlayer player(hp);
  ASSERT_EQ(player.PlayNewGame(AutoplayMode::Timer, kLosingSeed).outcome, GameOutcome::NoShuffle);
  game = hp.engine().Find<GameController>();
  board = game->gameBoard;
  ASSERT_TRUE(Click(ScenePath("PopupNoShuffle", "RestartButton")));
  EXPECT_FALSE(Shown("PopupNoShuffle"));
  EXPECT_TRUE(game->isTimerMode);
  EXPECT_TRUE(Shown("TimeBarBorder"));
  EXPECT_EQ(game->level, 1);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(TilesOnBoard(), 120);
  EXPECT_FALSE(Saved().empty());
}

// ---- Endings that meet the delayed steps, the countdown and the way back to the main menu ----

// Picture 0 side by side at the top-right, and picture 3 further down: a match of picture 0 leaves a
// move.
std::vector<int> PairAndMoreBoard() {
  std::vector<int> cells = SceneRig::EmptyCells();
  cells[SceneRig::Cell(13, 0)] = 0;
  cells[SceneRig::Cell(14, 0)] = 0;
  cells[SceneRig::Cell(5, 5)] = 3;
  cells[SceneRig::Cell(6, 5)] = 3;
  return cells;
}

// Picture 0 side by side at the top-right, and a checkerboard of pictures 1 and 2 in the top-left
// corner that no path can join: once picture 0 is matched no move is left.
std::vector<int> StuckAfterThePairBoard() {
  std::vector<int> cells = SceneRig::EmptyCells();
  cells[SceneRig::Cell(13, 0)] = 0;
  cells[SceneRig::Cell(14, 0)] = 0;
  cells[SceneRig::Cell(0, 0)] = 1;
  cells[SceneRig::Cell(1, 1)] = 1;
  cells[SceneRig::Cell(1, 0)] = 2;
  cells[SceneRig::Cell(0, 1)] = 2;
  return cells;
}

const char* const kPopups[] = {"PopupPause", "PopupComplete", "PopupWin", "PopupTimedOut", "PopupNoShuffle", "PopupRate"};

class EndingsTest : public MainSceneTest {
 protected:
  // Starts a game of the mode on `cells` with `secondsLeft` on the clock.
  void Play(bool timer, const std::vector<int>& cells, float secondsLeft = 300.0f) {
    ASSERT_TRUE(StartAnew(timer ? "TimerButton" : "PlayButton"));
    LoadBoard(cells);
    game->timeCount = secondsLeft;
  }
  void MatchPictureZero() {
    ASSERT_TRUE(Tap(*TileAt(13, 0)));
    ASSERT_TRUE(Tap(*TileAt(14, 0)));
  }
  std::vector<std::string> PopupsShown() {
    std::vector<std::string> shown;
    for (const char* popup : kPopups) {
      if (Shown(popup)) shown.emplace_back(popup);
    }
    return shown;
  }
  using Names = std::vector<std::string>;
};

// The clock runs out 0.1 s after a match; the match's step falls due 0.1 s later.
TEST_F(EndingsTest, ALostGameLeavesNothingToContinueAfterARestartOfTheApplication) {
  Play(/*timer=*/true, PairAndMoreBoard(), 0.1f);
  MatchPictureZero();
  hp.RunFor(kAfterMatch);
  ASSERT_EQ(PopupsShown(), Names{"PopupTimedOut"});
  EXPECT_EQ(Saved(), "");

  Reload();
  EXPECT_FALSE(Shown("ContinueButton"));
}

TEST_F(EndingsTest, TheLastPairMatchedInTimeCompletesTheLevel) {
  hp.prefs().SetInt("HighscoreTimer", 500);
  Play(/*timer=*/true, LastPairBoard(), 0.1f);
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*TileAt(0, 0)));
  ASSERT_TRUE(Tap(*TileAt(1, 0)));
  hp.RunFor(kAfterMatch);
  hp.RunFor(1.0f);
  EXPECT_EQ(PopupsShown(), Names{"PopupComplete"});
  EXPECT_EQ(hp.audio().CountPlayed("sfx_win"), 1);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_lose"), 0);
  EXPECT_EQ(game->score, 10);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreTimer"), 500);
  EXPECT_EQ(LabelText(ScenePath("PopupTimedOut", "HiScoreLabel")), "Hi-Score: 0");
  ASSERT_TRUE(Click("NextLevelButton"));
  EXPECT_EQ(game->level, 2);
  EXPECT_TRUE(game->isPlaying);
}

// The clock runs out between a match and its step, which would find no move and no shuffle.
TEST_F(EndingsTest, TheClockRunningOutBeforeAStuckStepIsTheOnlyEnding) {
  hp.prefs().SetInt("HighscoreTimer", 5);
  Play(/*timer=*/true, StuckAfterThePairBoard(), 0.1f);
  game->shuffleCount = 0;
  hp.audio().ClearPlayed();
  MatchPictureZero();
  hp.RunFor(kAfterMatch);
  hp.RunFor(0.5f);
  EXPECT_EQ(PopupsShown(), Names{"PopupTimedOut"});
  EXPECT_EQ(hp.audio().CountPlayed("sfx_lose"), 1);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreTimer"), 10);
  // The labels show the record from before this game.
  EXPECT_EQ(LabelText(ScenePath("PopupTimedOut", "HiScoreLabel")), "Hi-Score: 5");
  EXPECT_EQ(Saved(), "");
}

// The pause comes within 0.2 s of a match that leaves no move and no shuffle; the video rescues.
TEST_F(EndingsTest, ARescueAfterAPausedDeadEndShowsTheBoardAndPlaysOn) {
  Play(/*timer=*/false, StuckAfterThePairBoard());
  game->shuffleCount = 0;
  MatchPictureZero();
  hp.RunFrame();
  ASSERT_TRUE(Click("PauseButton"));
  hp.RunFor(kAfterMatch);
  ASSERT_TRUE(Shown("PopupNoShuffle"));

  menu->OnVideoRescue("shuffle", 2.0f);  // the reward of the video
  hp.RunFrame();
  EXPECT_TRUE(PopupsShown().empty());
  EXPECT_TRUE(Shown("Board"));
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(game->shuffleCount, 1);
  TapHintPair();
  EXPECT_EQ(game->score, 20);
}

// Main Menu on the pause popup with less than half a second on the clock, then the back key.
TEST_F(EndingsTest, TheBackKeyCannotResumePlayOnTheWayToTheMainMenu) {
  Play(/*timer=*/true, PairAndMoreBoard(), 5.0f);
  MatchPictureZero();
  hp.RunFor(kAfterMatch);
  game->timeCount = 0.3f;
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click(ScenePath("PopupPause", "MainMenuButton")));
  const std::string stored = Saved();
  hp.audio().ClearPlayed();
  hp.log().Clear();
  hp.PressBack();
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(hp.log().CountDebug("Pause is ignored: the game is on its way to the main menu"), 1);
  hp.RunFor(0.6f);
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_EQ(Saved(), stored);
  EXPECT_TRUE(Shown("ContinueButton"));
  EXPECT_FALSE(hp.prefs().HasKey("HighscoreTimer"));
  EXPECT_EQ(hp.audio().CountPlayed("sfx_lose"), 0);
}

struct LostEndingCase {
  std::string name;
  bool timer;
  std::string leaveBy;  // the popup's button
};

TEST_F(EndingsTest, ALostGameLeavesNothingToContinueWhicheverButtonLeavesIt) {
  const std::vector<LostEndingCase> cases = {
      {"timed out, main menu", true, ScenePath("PopupTimedOut", "MainMenuButton")},
      {"no shuffle, quit", false, ScenePath("PopupNoShuffle", "QuitButton")},
  };
  for (const LostEndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reload();
    Play(c.timer, c.timer ? PairAndMoreBoard() : StuckAfterThePairBoard(), 1.0f);
    game->shuffleCount = 0;
    MatchPictureZero();
    hp.RunFor(c.timer ? 1.5f : kAfterMatch);
    ASSERT_EQ(PopupsShown().size(), 1u);
    ASSERT_TRUE(Click(c.leaveBy));
    hp.RunFor(0.6f);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_EQ(Saved(), "");
    EXPECT_FALSE(Shown("ContinueButton"));
  }
}

// Main Menu during play keeps the board as it was; after a completed level it keeps the next level.
TEST_F(EndingsTest, MainMenuMidLevelKeepsTheBoardToContinue) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  TapHintPair();
  hp.RunFor(kAfterMatch);
  ASSERT_TRUE(Click("HintButton"));
  const GameStateData before = *SavedRecord();
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click(ScenePath("PopupPause", "MainMenuButton")));
  const auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->loadNextLevel);
  EXPECT_EQ(record->level, 1);
  EXPECT_EQ(record->score, 10);
  EXPECT_EQ(record->hintcount, 2);  // the hint spent since the last save stays spent
  EXPECT_EQ(record->boardData, before.boardData);
  EXPECT_EQ(CountEmpty(*record), 2);
  // Meanwhile the game screen stays while the tiles shrink away.
  hp.RunFor(0.4f);
  EXPECT_EQ(menu->gameState, MenuController::IN_GAME);
  EXPECT_TRUE(Shown("GameUI"));
  EXPECT_TRUE(hp.engine().FindAll<Box>().empty());
  hp.RunFor(0.15f);
  EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
  ASSERT_TRUE(Shown("MainMenu"));
  EXPECT_FALSE(Shown("GameUI"));
  ASSERT_TRUE(Shown("ContinueButton"));
  EXPECT_FALSE(game->isPlaying);

  // Continue resumes the level as it was left.
  ASSERT_TRUE(Click("ContinueButton"));
  EXPECT_FALSE(Shown("TimeBarBorder"));
  EXPECT_EQ(game->level, 1);
  EXPECT_EQ(game->score, 10);
  EXPECT_EQ(game->hintCount, 2);
  EXPECT_EQ(game->shuffleCount, 3);
  EXPECT_EQ(TilesOnBoard(), 118);
}

TEST_F(EndingsTest, MainMenuAfterACompletedLevelContinuesWithTheNextLevel) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  ClearLastPair();
  ASSERT_TRUE(Shown("PopupComplete"));
  ASSERT_TRUE(Click(ScenePath("PopupComplete", "MainMenuButton")));
  hp.RunFor(0.6f);
  const auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->loadNextLevel);
  EXPECT_EQ(record->level, 1);
  ASSERT_TRUE(Click("ContinueButton"));
  EXPECT_EQ(game->level, 2);
  EXPECT_EQ(game->hintCount, 4);
  EXPECT_EQ(game->shuffleCount, 4);
  EXPECT_EQ(TilesOnBoard(), 120);
}

// Main Menu, then Next Level on the level-complete popup within the half second: the first choice
// stands.
TEST_F(EndingsTest, NextLevelOnTheWayToTheMainMenuIsRefused) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  ClearLastPair();
  ASSERT_TRUE(Click(ScenePath("PopupComplete", "MainMenuButton")));
  hp.RunFrame();
  EXPECT_TRUE(Click("NextLevelButton"));  // still on screen
  hp.RunFor(0.6f);
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_FALSE(Shown("GameUI"));
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(game->level, 1);
  const auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->loadNextLevel);
  EXPECT_EQ(record->level, 1);
}

}  // namespace
}  // namespace twinpath::testing
