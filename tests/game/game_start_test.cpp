/*
 * Checks what each way of starting or resetting a game leaves in the counters, on the board, in
 * the menu calls and in the stored record. A table sets the counters by hand over an empty, hidden
 * board, runs one operation and compares everything afterwards. Smaller tests cover the state at
 * creation and the points for a match, and the last one follows a restart through the countdown to
 * the high score that its ending writes.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace twinpath::testing {
namespace {

// One row of the table: the counters in before are applied, start is called once, and the result
// must equal after in every counter.
struct StartCase {
  std::string name;
  Counters before;
  std::function<void(GameController&)> start;
  Counters after;
  bool deals = true;  // a fresh board is dealt, shown and saved
};

// Counters of a game in the middle of level 5, stopped (so that every start visibly sets isPlaying).
Counters MidGame(bool timer, float timeLeft = 10.5f) { return {5, 77, timeLeft, timer, 7, 6, false}; }

TEST_F(GameFixture, EveryStartingOperationLeavesItsCounters) {
  // NewGame, NewGameTimer and RestartGame reset everything to level 1 with three hints and three
  // shuffles. StartGame and StartGameTimer change the level and mode but keep score, hints and
  // shuffles; only the timer variant refills the time. NextLevel adds one to level, hints and
  // shuffles, so 5, 7, 6 becomes 6, 8, 7. ResetGame keeps the level and isPlaying, and its hints
  // and shuffles drop to zero, not three.
  const std::vector<StartCase> cases = {
      {"NewGame from a timer game", MidGame(true), [](GameController& g) { g.NewGame(); },
       {1, 0, 300.0f, false, 3, 3, true}},
      {"NewGameTimer from a normal game", MidGame(false), [](GameController& g) { g.NewGameTimer(); },
       {1, 0, 300.0f, true, 3, 3, true}},
      // A restart keeps the mode being played.
      {"RestartGame in a normal game", MidGame(false), [](GameController& g) { g.RestartGame(); },
       {1, 0, 300.0f, false, 3, 3, true}},
      {"RestartGame in a timer game", MidGame(true), [](GameController& g) { g.RestartGame(); },
       {1, 0, 300.0f, true, 3, 3, true}},
      {"StartGame(4) from a timer game", MidGame(true), [](GameController& g) { g.StartGame(4); },
       {4, 77, 10.5f, false, 7, 6, true}},
      {"StartGameTimer(4) from a normal game", MidGame(false),
       [](GameController& g) { g.StartGameTimer(4); }, {4, 77, 300.0f, true, 7, 6, true}},
      {"NextLevel in timer mode with 10 s left", MidGame(true, 10.0f),
       [](GameController& g) { g.NextLevel(); }, {6, 77, 300.0f, true, 8, 7, true}},
      {"NextLevel in normal mode", MidGame(false), [](GameController& g) { g.NextLevel(); },
       {6, 77, 10.5f, false, 8, 7, true}},
      {"ResetGame while stopped", MidGame(true), [](GameController& g) { g.ResetGame(); },
       {5, 0, 300.0f, false, 0, 0, false}, false},
      {"ResetGame while playing", {5, 77, 10.5f, true, 7, 6, true},
       [](GameController& g) { g.ResetGame(); }, {5, 0, 300.0f, false, 0, 0, true}, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearAll();
    RunFor(0.5f);  // the cleared tiles shrink away
    // Hidden, and with no saved game or menu calls left over, so whatever is found after the start
    // was done by it.
    boardObject->SetActive(false);
    hp.prefs().DeleteKey(kSavedGameKey);
    screens.calls.clear();
    // Applied only after the frames above have run: a timer game left playing by the previous case
    // would otherwise count down from the time set here.
    c.before.ApplyTo(*game);

    c.start(*game);

    EXPECT_EQ(Counters::Of(*game), c.after);
    if (c.deals) {
      EXPECT_EQ(board->remainingBoxes.size(), 120u);
      EXPECT_TRUE(BoardShown());
      // The level label is refreshed once the new level is set.
      EXPECT_EQ(screens.calls, std::vector<std::string>{"UpdateLevel " + std::to_string(c.after.level)});
      const GameStateData saved = Saved();
      EXPECT_FALSE(saved.loadNextLevel);
      EXPECT_EQ(saved.level, c.after.level);
      // The save has to come after the counters are raised. Written too early, the NextLevel case
      // would store 7 hints instead of 8.
      EXPECT_EQ(saved.hintcount, c.after.hintCount);
      EXPECT_EQ(saved.shufflecount, c.after.shuffleCount);
      EXPECT_EQ(saved.score, c.after.score);
      EXPECT_EQ(saved.isTimer, c.after.isTimerMode);
      EXPECT_EQ(saved.timeRemain, c.after.timeCount);
      EXPECT_EQ(saved.boardData, Cells());
    } else {
      // ResetGame only touches counters: it deals, shows, saves and announces nothing, even while
      // isPlaying is true.
      EXPECT_TRUE(board->remainingBoxes.empty());
      EXPECT_FALSE(BoardShown());
      EXPECT_TRUE(screens.calls.empty());
      EXPECT_FALSE(hp.prefs().HasKey(kSavedGameKey));
    }
  }
}

TEST_F(GameFixture, AtCreationEveryCounterIsZeroAndNothingPlays) {
  // Creation alone gives no hints or shuffles; the three of each arrive with a new game.
  EXPECT_EQ(Counters::Of(*game), (Counters{0, 0, 0.0f, false, 0, 0, false}));
  EXPECT_EQ(GameController::TIME_EACH_LEVEL, 300.0f);
  EXPECT_TRUE(board->remainingBoxes.empty());
}

TEST_F(GameFixture, OnMatchSuccessAddsTenPoints) {
  game->score = 35;
  game->OnMatchSuccess();
  EXPECT_EQ(game->score, 45);
}

// Restarting a normal game used to start a timer game, whose countdown ran behind a hidden time bar.
// Each mode restarts as itself, and its endings keep writing its own high score.
struct RestartCase {
  bool timer;
  // Eight frames of 0.25 s make two seconds, so a timer game falls from 300 to 298 and a normal
  // game stays at 300.
  float timeAfterTwoSeconds;
  std::string ownKey;
  std::string otherKey;
};

TEST_F(GameFixture, RestartKeepsTheModeBeingPlayed) {
  const std::vector<RestartCase> cases = {
      {false, 300.0f, "HighscoreNormal", "HighscoreTimer"},
      {true, 298.0f, "HighscoreTimer", "HighscoreNormal"},
  };
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.timer ? "timer game" : "normal game");
    // The normal case writes HighscoreNormal, which is the key that must be absent in the timer
    // case, so both are removed for each case.
    hp.prefs().DeleteKey("HighscoreNormal");
    hp.prefs().DeleteKey("HighscoreTimer");
    if (c.timer) {
      game->NewGameTimer();
    } else {
      game->NewGame();
    }
    // Moves each value away from what a restart must set, so one that is left untouched cannot
    // pass.
    game->NextLevel();
    game->score = 480;
    game->hintCount = 0;
    game->shuffleCount = 1;
    game->timeCount = 55.0f;

    game->RestartGame();
    EXPECT_EQ(Counters::Of(*game), (Counters{1, 0, 300.0f, c.timer, 3, 3, true}));
    EXPECT_EQ(board->remainingBoxes.size(), 120u);
    EXPECT_EQ(Saved().isTimer, c.timer);

    RunFrames(8, 0.25f);
    EXPECT_EQ(game->timeCount, c.timeAfterTwoSeconds);

    game->score = 90;
    // Any ending that records the score would show the mode. With no earlier high score stored, 90
    // must land under the mode's own key and the other key must not appear.
    game->OnNoShuffle();
    EXPECT_EQ(hp.prefs().GetInt(c.ownKey), 90);
    EXPECT_FALSE(hp.prefs().HasKey(c.otherKey));
  }
}

}  // namespace
}  // namespace twinpath::testing
