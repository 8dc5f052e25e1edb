#include "frontend/menu_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/loaded_ads.h"
#include "board/board.h"
#include "board/tile_template.h"
#include "board/box.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// The menu with bare screen objects, a real game controller and a real board: the handlers' rules
// without the main scene's layout.
class MenuRig : public ::testing::Test {
 public:
  // The order matters: objects and fields are set up first, then the pending Awake calls run, then
  // the first frame. Menu and game point at each other, so neither could be complete before both
  // exist.
  MenuRig() {
    Engine& e = hp.engine();
    game = &e.CreateObject("GameController").AddComponent<GameController>();
    GameObject& menuObject = e.CreateObject("MenuController");
    menu = &menuObject.AddComponent<MenuController>();
    menu->gameController = game;
    game->menu = menu;
    game->services = menu->services = hp.platform().services();

    auto screen = [&](const char* name) { return &e.CreateObject(name); };
    menu->mainMenu = screen("MainMenu");
    menu->continueButton = &e.CreateObject("ContinueButton", menu->mainMenu);
    menu->gameUI = screen("GameUI");
    menu->popupWin = screen("PopupWin");
    menu->popupComplete = screen("PopupComplete");
    menu->popupPause = screen("PopupPause");
    menu->popupTimedOut = screen("PopupTimedOut");
    menu->popupNoShuffle = screen("PopupNoShuffle");
    menu->popupRate = screen("PopupRate");
    menu->buttonWatchVideo = &e.CreateObject("WatchVideo", menu->popupNoShuffle);
    auto label = [&](const char* name) { return &e.CreateObject(name, menu->gameUI).AddComponent<Label>(); };
    menu->textHintCount = label("Hints");
    menu->textShuffleCount = label("Shuffles");
    menu->textScore = label("Score");
    menu->textLevel = label("Level");
    menu->timeBarBorder = &e.CreateObject("TimeBarBorder", menu->gameUI);
    menu->timeBar = &e.CreateObject("TimeBar", menu->timeBarBorder).AddComponent<Image>();
    // Two labels of each kind, so that a test can tell an update of the whole list from an update
    // of its first entry.
    for (int i = 0; i < 2; ++i) {
      menu->textScores.push_back(label("ScoreOnPopup"));
      menu->textHighScores.push_back(label("HighScoreOnPopup"));
    }

    GameObject& boardObject = e.CreateObject("Board", menu->gameUI);
    boardObject.size = {1050.0f, 560.0f};
    Board& board = boardObject.AddComponent<Board>();
    board.randomSource = &hp.random();
    board.logSink = &hp.log();
    GameObject& line = e.CreateObject("Line", &boardObject);
    line.size = {12.0f, 12.0f};
    board.lineRenderer.emplace_back(line.AddComponent<Image>());
    // One sprite for each of the 30 pictures the rules deal.
    for (int i = 0; i < 30; ++i) board.spriteLibrary.push_back(std::make_shared<Sprite>());
    board.boxTemplate = MakeTileTemplate();
    board.boardTransform = &boardObject;
    board.gameController = game;
    game->gameBoard = &board;
    e.RunPendingAwake();
    hp.RunFrame();  // Start: the main menu
  }

  // Reads the object's own flag, not its parents'. The time bar frame or the continue button can
  // therefore count as shown while the screen around it is hidden.
  bool Shown(const GameObject* object) const { return object->activeSelf(); }

  // The no-shuffle ending as the game reaches it: no shuffle left, play stopped, popup up.
  void EndWithoutShuffles() {
    // Play is started first and the count cleared afterwards, so that the start cannot put
    // shuffles back. The assertion at the end leaves only this helper when it fails; the calling
    // test runs on with the failure recorded.
    menu->StartGame();
    game->shuffleCount = 0;
    game->OnNoShuffle();
    ASSERT_TRUE(Shown(menu->popupNoShuffle));
  }

  HeadlessPlatform hp;
  GameController* game = nullptr;
  MenuController* menu = nullptr;
};

// One row of the banner table. The setup may be empty, in which case the handler is pressed on the
// main menu. The requests are the complete list expected from the handler alone, in order.
struct BannerCase {
  std::string name;
  std::function<void(MenuRig&)> before;  // brings the menu to where the handler is pressed
  std::function<void(MenuController&)> handler;
  std::vector<std::string> requests;
};

// The banner follows the screen: hidden on the main menu and whenever play starts or goes on, shown
// with every result popup and with the pause popup.
TEST_F(MenuRig, EachScreenChangeShowsOrHidesTheBanner) {
  // A record with loadNextLevel set needs no tiles: continuing it starts the level after the saved
  // one.
  const std::string saved = [] {
    GameStateData record;
    record.loadNextLevel = true;
    record.level = 2;
    record.timeRemain = 300.0f;
    return record.ToString();
  }();
  auto inGame = [](MenuRig& rig) { rig.menu->StartGame(); };
  auto paused = [](MenuRig& rig) {
    rig.menu->StartGame();
    rig.menu->PauseButton();
  };
  // Returns a setup step that keeps its own copy of the text, because the step runs long after
  // this call has ended.
  auto withSaved = [saved](const std::string& text) {
    return [text](MenuRig& rig) { rig.hp.prefs().SetString("SavedGameState", text); };
  };
  auto stuck = [](MenuRig& rig) { rig.EndWithoutShuffles(); };
  const std::vector<BannerCase> cases = {
      {"main menu", inGame, [](MenuController& m) { m.ShowMainMenu(); }, {"Banner.Hide"}},
      {"play", nullptr, [](MenuController& m) { m.StartGame(); }, {"Banner.Hide"}},
      {"timer", nullptr, [](MenuController& m) { m.StartGameTimer(); }, {"Banner.Hide"}},
      {"continue", withSaved(saved), [](MenuController& m) { m.ContinueSavedGame(); }, {"Banner.Hide"}},
      {"continue without a saved game", withSaved(""), [](MenuController& m) { m.ContinueSavedGame(); },
       {"Banner.Hide"}},
      // A refused record leaves the banner as it was.
      {"continue a broken record", withSaved("{broken"), [](MenuController& m) { m.ContinueSavedGame(); }, {}},
      {"pause", inGame, [](MenuController& m) { m.PauseButton(); }, {"Banner.Show"}},
      {"resume", paused, [](MenuController& m) { m.PauseButton(); }, {"Banner.Hide"}},
      {"level complete", inGame, [](MenuController& m) { m.ShowComplete(); }, {"Banner.Show"}},
      {"victory", inGame, [](MenuController& m) { m.ShowWin(); }, {"Banner.Show"}},
      {"timed out", inGame, [](MenuController& m) { m.ShowTimedOutPopup(); }, {"Banner.Show"}},
      {"no shuffle", inGame, [](MenuController& m) { m.ShowNoShufflePopup(); },
       {"Banner.Show"}},
      {"restart", paused, [](MenuController& m) {
         m.RestartButton();
         m.ConfirmNewGameButton();  // "Start a new game?" asked first
       }, {"Banner.Hide"}},
      {"next level", inGame, [](MenuController& m) { m.NextLevelButton(); }, {"Banner.Hide"}},
      {"watch video", stuck, [](MenuController& m) { m.ViewVideoForMoreShuffle(); }, {"RewardBasedVideo.Show"}},
      {"rescue", stuck, [](MenuController& m) { m.OnVideoRescue("shuffle", 2.0f); }, {"Banner.Hide"}},
      // Hint, shuffle and auto-match leave the banner alone.
      {"hint", inGame, [](MenuController& m) { m.HintButton(); }, {}},
      {"shuffle", inGame, [](MenuController& m) { m.ShuffleButton(); }, {}},
      {"auto-match", inGame, [](MenuController& m) { m.AutoMatchButton(); }, {}},
  };
  // Every kind of ad loaded, so each show and hide the menus ask for reaches the ad service.
  testing::LoadedAds ads(hp);
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from the main menu with an empty record, so that no screen or saved game of
    // the row before leaks into it.
    menu->ShowMainMenu();
    hp.prefs().SetString("SavedGameState", "");
    if (c.before) c.before(*this);
    // The mark comes after the setup, which makes banner requests of its own. Pausing, for
    // instance, first starts a game, and that already hides the banner.
    ads.Mark();
    c.handler(*menu);
    EXPECT_EQ(ads.Seen(), c.requests);
  }
}

TEST_F(MenuRig, LeavingTheGameHidesTheBannerOnlyOnceTheMainMenuShows) {
  testing::LoadedAds ads(hp);
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "main menu button" : "quit button");
    menu->StartGame();
    // The ending shows the banner before the mark is set, so there is something to hide when the
    // player leaves.
    game->OnTimedOut();
    ads.Mark();
    if (save) {
      menu->MainMenuButton();
    } else {
      menu->QuitButton();
    }
    // Neither button hides the banner at once, because the return to the main menu is delayed.
    // Waiting 0.6 s is enough for it to take place.
    EXPECT_TRUE(ads.Seen().empty());
    hp.RunFor(0.6f);
    EXPECT_EQ(ads.Seen(), std::vector<std::string>{"Banner.Hide"});
    EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
  }
}

TEST_F(MenuRig, IsTheInstanceWhileItLives) {
  EXPECT_EQ(MenuController::instance, menu);
  EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
  EXPECT_FALSE(menu->IsInGame());
  // The instance is checked without running a frame, so it has to be cleared by the destruction
  // itself.
  hp.engine().Destroy(menu->gameObject().ref());
  EXPECT_EQ(MenuController::instance, nullptr);
}

TEST_F(MenuRig, StartupHidesEverythingButTheMainMenu) {
  EXPECT_TRUE(Shown(menu->mainMenu));
  // The continue button belongs in this list because no game has been saved yet.
  for (GameObject* hidden : {menu->gameUI, menu->popupWin, menu->popupComplete, menu->popupPause,
                             menu->popupTimedOut, menu->popupNoShuffle, menu->popupRate, menu->continueButton}) {
    EXPECT_FALSE(Shown(hidden)) << hidden->name();
  }
}

TEST_F(MenuRig, LabelsAreWrittenInPlainDecimal) {
  game->level = 7;
  menu->UpdateLevel();
  EXPECT_EQ(menu->textLevel->text, "Level 7");
  menu->UpdatePopupScore(1230, 0);
  for (Label* label : menu->textScores) EXPECT_EQ(label->text, "Score: 1230");
  for (Label* label : menu->textHighScores) EXPECT_EQ(label->text, "Hi-Score: 0");
  // A negative score keeps its sign and a large one gets no separators. The second label of each
  // list is read here to show that the update goes past the first.
  menu->UpdatePopupScore(-5, 1234567);
  EXPECT_EQ(menu->textScores[1]->text, "Score: -5");
  EXPECT_EQ(menu->textHighScores[1]->text, "Hi-Score: 1234567");
}

// In another language the labels are its catalog's, their numbers in its form (the test language
// groups thousands with an apostrophe).
TEST_F(MenuRig, LabelsAreTheCatalogsWithTheLanguagesNumbers) {
  const Words pseudo = Words::Pseudo();
  hp.UseWords(pseudo);
  game->level = 7;
  menu->UpdateLevel();
  EXPECT_EQ(menu->textLevel->text, pseudo.Say("Level {n}", {{"n", 7}}));
  menu->UpdatePopupScore(12345, 1234567);
  EXPECT_EQ(menu->textScores[0]->text, pseudo.Say("Score: {score}", {{"score", "12'345"}}));
  EXPECT_EQ(menu->textHighScores[0]->text, pseudo.Say("Hi-Score: {score}", {{"score", "1'234'567"}}));
}

TEST_F(MenuRig, CountersAndTimeBarFollowTheGameEveryFrameInGame) {
  menu->StartGameTimer();
  game->hintCount = 12;
  game->shuffleCount = -1;
  game->score = 4560;
  // The frame that follows takes its own length off the clock before the bar is filled. The extra
  // frame makes up for that: 150 of 300 seconds are left, which fills half the bar.
  game->timeCount = 150.0f + HeadlessPlatform::kFrame;
  hp.RunFrame();
  EXPECT_EQ(menu->textHintCount->text, "12");
  EXPECT_EQ(menu->textShuffleCount->text, "-1");
  EXPECT_EQ(menu->textScore->text, "4560");
  EXPECT_NEAR(menu->timeBar->fillAmount, 0.5f, 1e-4f);
  // On the main menu nothing is refreshed.
  menu->ShowMainMenu();
  // The new score must not reach the label, which keeps 4560 from the last frame in the game.
  game->score = 1;
  hp.RunFrame();
  EXPECT_EQ(menu->textScore->text, "4560");
}

TEST_F(MenuRig, TimeBarFrameFollowsTheModeAndOnlyStartsChangeIt) {
  menu->StartGame();
  EXPECT_FALSE(Shown(menu->timeBarBorder));
  // The frame is forced into the state opposite to what the mode calls for, so that a handler that
  // sets it would give itself away. Restart and next level leave the forced state alone, while the
  // two start handlers set it.
  menu->timeBarBorder->SetActive(true);
  menu->RestartButton();
  EXPECT_TRUE(Shown(menu->timeBarBorder));
  menu->StartGameTimer();
  EXPECT_TRUE(Shown(menu->timeBarBorder));
  menu->timeBarBorder->SetActive(false);
  menu->NextLevelButton();
  EXPECT_FALSE(Shown(menu->timeBarBorder));
  EXPECT_EQ(menu->gameState, MenuController::IN_GAME);
}

TEST_F(MenuRig, ContinueWithoutASavedGameChangesNothing) {
  menu->ContinueSavedGame();
  EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
  EXPECT_TRUE(Shown(menu->mainMenu));
  EXPECT_FALSE(Shown(menu->gameUI));
  EXPECT_FALSE(game->isPlaying);
}

TEST_F(MenuRig, ContinueShowsTheTimeBarExactlyForATimerRecord) {
  for (bool timer : {true, false}) {
    SCOPED_TRACE(timer);
    // The record stands for a finished level 4, so continuing deals level 5 and adds one hint and
    // one shuffle: 2 becomes 3 and 0 becomes 1. A timer game starts with the full 300 seconds,
    // while the other mode keeps the saved 42.5.
    GameStateData record;
    record.loadNextLevel = true;
    record.level = 4;
    record.hintcount = 2;
    record.shufflecount = 0;
    record.timeRemain = 42.5f;
    record.isTimer = timer;
    hp.prefs().SetString("SavedGameState", record.ToString());
    // The continue button is decided when the main menu is shown, so the menu is shown again after
    // the record has been written.
    menu->ShowMainMenu();
    EXPECT_TRUE(Shown(menu->continueButton));
    menu->ContinueSavedGame();
    EXPECT_EQ(menu->gameState, MenuController::IN_GAME);
    EXPECT_FALSE(Shown(menu->mainMenu));
    EXPECT_TRUE(Shown(menu->gameUI));
    EXPECT_EQ(Shown(menu->timeBarBorder), timer);
    EXPECT_EQ(game->level, 5);
    EXPECT_EQ(game->hintCount, 3);
    EXPECT_EQ(game->shuffleCount, 1);
    EXPECT_FLOAT_EQ(game->timeCount, timer ? 300.0f : 42.5f);
    EXPECT_EQ(menu->textLevel->text, "Level 5");
  }
}

// The rules deal 30 pictures whatever the sprite library holds: with a library one frame short a
// saved board that uses the last picture still continues, and a picture beyond the rules is refused.
TEST_F(MenuRig, ASavedBoardIsJudgedByTheRulesPictureCountNotTheLibrarys) {
  struct Case {
    const char* name;
    int picture;
    bool loads;
  };
  for (const Case& c : {Case{"last picture the rules deal", 29, true}, Case{"picture beyond the rules", 30, false}}) {
    SCOPED_TRACE(c.name);
    game->gameBoard->spriteLibrary.resize(29);
    GameStateData record;
    record.level = 2;
    record.rowCount = 2;
    record.collumCount = 2;
    record.boardData = {c.picture, 3, 3, c.picture};
    // A shuffle to spend on the board, which has no move: the dead end is not what this case is about.
    record.shufflecount = 1;
    hp.prefs().SetString("SavedGameState", record.ToString());
    menu->ShowMainMenu();
    EXPECT_EQ(Shown(menu->continueButton), c.loads);
    menu->ContinueSavedGame();
    EXPECT_EQ(menu->gameState, c.loads ? MenuController::IN_GAME : MenuController::MAIN_MENU);
    EXPECT_EQ(game->isPlaying, c.loads);
    if (c.loads) {
      EXPECT_EQ(game->gameBoard->state.tileCount(), 4);
      EXPECT_EQ(game->level, 2);
    }
    menu->ShowMainMenu();
    game->isPlaying = false;
  }
}

// The reward callback as the ad facade calls it. An amount that is not a whole number of shuffles the
// counter can take (not finite, negative, beyond the integer range, or more than the counter has
// room for) adds none, with one error line; the rescue itself goes on, as for a reward of 0.
TEST_F(MenuRig, VideoRescueAddsTheWholeRewardAndResumesPlay) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The amount is cut to a whole number and added, and then the rescue spends one shuffle: 3.7 on
  // a count of 0 gives 3, and 2 are left. With nothing to spend the count ends at 0, not below. A
  // refused amount adds nothing but the shuffle is still spent, so 2 becomes 1.
  struct Case {
    std::string name;
    float amount;
    int before;
    int left;
    bool refused;
  };
  // The limits are tried from both sides. Adding 5 to kMax - 5 just fits and leaves kMax - 1 after
  // the spent shuffle. Two to the 31st is refused even at a count of -1, where the sum would fit,
  // because the amount alone is beyond the integer range. The float just below it is 128 smaller
  // and is accepted: -1 + 2147483520 - 1 = 2147483518.
  const std::vector<Case> cases = {
      {"3.7", 3.7f, 0, 2, false},
      {"zero", 0.0f, 0, 0, false},
      {"one", 1.0f, 0, 0, false},
      {"2.9", 2.9f, 0, 1, false},
      {"a fraction below zero", -0.5f, 0, 0, false},
      {"up to the top of the range", 5.0f, kMax - 5, kMax - 1, false},
      {"not a number", std::nanf(""), 0, 0, true},
      {"plus infinity", std::numeric_limits<float>::infinity(), 0, 0, true},
      {"minus infinity", -std::numeric_limits<float>::infinity(), 0, 0, true},
      {"1e30", 1e30f, 0, 0, true},
      {"two to the 31st", 2147483648.0f, 0, 0, true},
      {"negative", -3.0f, 2, 1, true},
      {"past the top of the range", 5.0f, kMax - 1, kMax - 2, true},
      // A count below zero (a reload that spent a shuffle it did not have) gives the amount no room.
      {"two to the 31st at a count below zero", 2147483648.0f, -1, 0, true},
      {"the largest float below two to the 31st at a count below zero", 2147483520.0f, -1, 2147483518, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row reaches the dead end anew, because the rescue before it has resumed play. The
    // helper sets the count to 0, so the row's own count has to be written after it.
    EndWithoutShuffles();
    game->shuffleCount = c.before;
    hp.log().Clear();
    menu->OnVideoRescue("shuffle", c.amount);
    EXPECT_EQ(game->shuffleCount, c.left);
    if (c.refused) {
      EXPECT_EQ(hp.log().errors().size(), 1u);
      EXPECT_TRUE(hp.log().HasError("reward amount"));
    } else {
      EXPECT_TRUE(hp.log().errors().empty());
    }
    EXPECT_TRUE(game->isPlaying);
    EXPECT_FALSE(Shown(menu->popupNoShuffle));
    EXPECT_TRUE(Shown(menu->gameUI));
    EXPECT_TRUE(Shown(&game->gameBoard->gameObject()));
  }
}

// The reward's shuffles are the game's to add: its listeners hear them granted (the counters and their
// greying follow the events), and then the rescue's shuffle.
TEST_F(MenuRig, AVideoRewardIsGrantedThroughTheGameAndHeard) {
  struct Ears : GameListener {
    std::vector<std::pair<GameEvent::Kind, int>> events;
    void Heard(const GameEvent& event) override { events.emplace_back(event.kind, event.shuffles); }
  } heard;
  EndWithoutShuffles();
  game->events().Add(&heard);
  menu->OnVideoRescue("shuffle", 3.0f);
  game->events().Remove(&heard);
  ASSERT_GE(heard.events.size(), 2u);
  EXPECT_EQ(heard.events[0], std::make_pair(GameEvent::Kind::CountsChanged, 3));
  EXPECT_EQ(heard.events[1], std::make_pair(GameEvent::Kind::Shuffled, 2));
}

// A reward that arrives when no dead end is showing (a second call, or after the player left) resumes
// nothing.
TEST_F(MenuRig, AVideoRewardAwayFromTheDeadEndIsRefused) {
  // The first reward takes the popup away and resumes play, so the second finds no dead end and
  // must leave the count alone.
  EndWithoutShuffles();
  menu->OnVideoRescue("shuffle", 2.0f);
  ASSERT_TRUE(game->isPlaying);
  const int shuffles = game->shuffleCount;
  hp.log().Clear();
  menu->OnVideoRescue("shuffle", 2.0f);
  EXPECT_EQ(game->shuffleCount, shuffles);
  EXPECT_EQ(hp.log().CountDebug("The video reward is ignored: no dead end is showing"), 1);

  EndWithoutShuffles();
  // Quitting from the dead end leaves a delay before the main menu appears. A reward that arrives
  // within it is refused with a message of its own, and one that arrives after the menu is up is
  // refused too.
  menu->QuitButton();
  hp.log().Clear();
  menu->OnVideoRescue("shuffle", 2.0f);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(hp.log().CountDebug("The video reward is ignored: the game is on its way to the main menu"), 1);
  hp.RunFor(0.6f);
  EXPECT_TRUE(Shown(menu->mainMenu));
  EXPECT_FALSE(Shown(menu->gameUI));
  menu->OnVideoRescue("shuffle", 2.0f);
  EXPECT_TRUE(Shown(menu->mainMenu));
  EXPECT_FALSE(game->isPlaying);
}

// Over an ending's popup the pause has nothing to toggle: play must not start beneath the popup.
TEST_F(MenuRig, ThePauseCannotStartPlayBeneathAnEnding) {
  const std::vector<std::pair<std::string, std::function<void(GameController&)>>> endings = {
      {"level complete", [](GameController& g) { g.OnCompletedLevel(); }},
      {"victory", [](GameController& g) { g.OnVictory(); }},
      {"timed out", [](GameController& g) { g.OnTimedOut(); }},
      {"no shuffle", [](GameController& g) { g.OnNoShuffle(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    menu->StartGame();
    end(*game);
    // Cleared for each ending, so that the count of one below belongs to this press of the pause
    // button.
    hp.log().Clear();
    menu->PauseButton();
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(Shown(menu->popupPause));
    EXPECT_EQ(hp.log().CountDebug("Pause is ignored: the game has ended and its popup is up"), 1);
  }
}

TEST_F(MenuRig, WatchVideoWithoutAnAdHidesItsButtonAndTheGameStaysStopped) {
  EndWithoutShuffles();
  EXPECT_FALSE(Shown(menu->buttonWatchVideo));  // no video is ready
  // The button is put back by hand so that the handler meets it showing while no video is ready.
  // The handler then has to hide it itself.
  menu->buttonWatchVideo->SetActive(true);
  menu->ViewVideoForMoreShuffle();
  EXPECT_FALSE(Shown(menu->buttonWatchVideo));
  // Several frames pass to show that nothing resumes play later on.
  hp.RunFrames(10);
  EXPECT_TRUE(Shown(menu->popupNoShuffle));
  EXPECT_FALSE(game->isPlaying);
}

TEST_F(MenuRig, QuitClearsTheBoardWithoutSavingAndReturnsLater) {
  menu->StartGame();
  // Emptied after the start, so that a record written by quitting would show up below.
  hp.prefs().SetString("SavedGameState", "");
  menu->QuitButton();
  EXPECT_TRUE(game->gameBoard->remainingBoxes.empty());
  EXPECT_EQ(hp.prefs().GetString("SavedGameState"), "");
  // The board is cleared at once but the screen changes later: still in the game after 0.45 s, on
  // the main menu by 0.55 s. With no record stored, the continue button stays hidden.
  hp.RunFor(0.45f);
  EXPECT_EQ(menu->gameState, MenuController::IN_GAME);
  hp.RunFor(0.1f);
  EXPECT_EQ(menu->gameState, MenuController::MAIN_MENU);
  EXPECT_FALSE(Shown(menu->continueButton));
}

}  // namespace
}  // namespace twinpath
