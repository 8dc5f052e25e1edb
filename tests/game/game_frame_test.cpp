#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace twinpath::testing {
namespace {

// Frame lengths that are exact in binary, so the countdown's values are exact.
constexpr float kQuarter = 0.25f;

TEST_F(GameFixture, TimerModeCountsDownByTheFrameDurationAndStopsWhilePaused) {
  game->NewGameTimer();
  RunFrames(4, kQuarter);
  EXPECT_EQ(game->timeCount, 299.0f);

  EXPECT_FALSE(game->PauseGame());
  EXPECT_FALSE(BoardShown());
  RunFrames(8, kQuarter);
  EXPECT_EQ(game->timeCount, 299.0f);

  EXPECT_TRUE(game->PauseGame());
  EXPECT_TRUE(BoardShown());
  RunFrames(1, kQuarter);
  EXPECT_EQ(game->timeCount, 298.75f);
}

// A window's loop sleeps between frames while nothing moves (a quarter of a second while paused), and
// the first frame after the resume spans that sleep: only the part after the resume is play.
TEST_F(GameFixture, AFrameThatBeganWhilePausedCountsOnlyTheTimeSinceTheResume) {
  game->NewGameTimer();
  RunFrames(1, kQuarter);
  ASSERT_EQ(game->timeCount, 299.75f);
  game->PauseGame();
  RunFrames(3, kQuarter);
  hp.clock().Advance(0.1875);  // the loop is asleep when the player resumes
  game->PauseGame();
  hp.clock().Advance(0.0625);
  hp.input().frameDuration = kQuarter;  // the frame spans the whole sleep
  engine().Frame(kQuarter);
  EXPECT_FLOAT_EQ(game->timeCount, 299.6875f);
  RunFrames(1, kQuarter);
  EXPECT_FLOAT_EQ(game->timeCount, 299.4375f);
}

TEST_F(GameFixture, NormalModeNeverCountsDown) {
  game->NewGame();
  RunFrames(40, kQuarter);
  EXPECT_EQ(game->timeCount, 300.0f);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(screens.Count("ShowTimedOutPopup"), 0);
}

TEST_F(GameFixture, NoCountdownBehindAResultPopup) {
  game->NewGameTimer();
  game->timeCount = 100.0f;
  game->OnCompletedLevel();
  RunFrames(8, kQuarter);
  EXPECT_EQ(game->timeCount, 100.0f);
}

struct ClampCase {
  float timeLeft;
  float frame;
  int framesToTimeOut;
};

TEST_F(GameFixture, TheLastFrameClampsTheTimeToZeroAndTimesOutOnce) {
  const std::vector<ClampCase> cases = {
      {0.1f, kQuarter, 1},    // overshoots below zero
      {0.25f, kQuarter, 1},   // lands exactly on zero
      {0.5f, kQuarter, 2},    // one frame with time left first
      {1e-6f, 0.5f, 1},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE("time left " + std::to_string(c.timeLeft));
    game->NewGameTimer();
    screens.calls.clear();
    game->timeCount = c.timeLeft;

    RunFrames(c.framesToTimeOut - 1, c.frame);
    EXPECT_GT(game->timeCount, 0.0f);
    EXPECT_EQ(screens.Count("ShowTimedOutPopup"), 0);

    RunFrames(1, c.frame);
    EXPECT_EQ(game->timeCount, 0.0f);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(StoredText(), "");

    RunFrames(5, c.frame);
    EXPECT_EQ(game->timeCount, 0.0f);
    EXPECT_EQ(screens.Count("ShowTimedOutPopup"), 1);
  }
}

TEST_F(GameFixture, BackKeyInGameTogglesThePauseBeforeTheCountdown) {
  game->NewGameTimer();
  screens.inGame = true;

  hp.PressBack(0.5f);
  EXPECT_EQ(screens.Count("PauseButton"), 1);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_FALSE(BoardShown());
  EXPECT_EQ(game->timeCount, 300.0f);  // the pause already stopped this frame's countdown

  hp.PressBack(0.5f);
  EXPECT_EQ(screens.Count("PauseButton"), 2);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_TRUE(BoardShown());
  // Resumed; the frame the key ended counts none of the time the game lay paused, the next one counts.
  EXPECT_EQ(game->timeCount, 300.0f);
  RunFrames(1, 0.5f);
  EXPECT_EQ(game->timeCount, 299.5f);

  EXPECT_EQ(hp.os().sentToBackground, 0);
  EXPECT_FALSE(hp.os().quitRequested);
}

// Over an ending's popup the back key leaves the game over: play does not start again beneath it, the
// clock does not run out on it, and the saved game stays as the ending left it.
TEST_F(GameFixture, BackKeyOverAnEndingsPopupDoesNotRestartPlay) {
  struct EndingCase {
    const char* name;
    void (GameController::*end)();
  };
  const std::vector<EndingCase> endings = {
      {"level complete", &GameController::OnCompletedLevel},
      {"victory", &GameController::OnVictory},
      {"timed out", &GameController::OnTimedOut},
      {"no shuffle", &GameController::OnNoShuffle},
  };
  for (const EndingCase& ending : endings) {
    SCOPED_TRACE(ending.name);
    game->NewGameTimer();
    game->timeCount = 100.0f;
    (game->*ending.end)();
    const std::string saved = hp.prefs().GetString("SavedGameState");
    screens.calls.clear();

    hp.PressBack(0.5f);
    EXPECT_EQ(screens.Count("PauseButton"), 0);
    EXPECT_FALSE(game->isPlaying);
    RunFrames(210, 0.5f);
    EXPECT_EQ(screens.Count("ShowTimedOutPopup"), 0);
    EXPECT_EQ(hp.prefs().GetString("SavedGameState"), saved);
  }
}

TEST_F(GameFixture, BackKeyPausesAgainOnceTheNextLevelOrARescueStartsPlay) {
  game->NewGameTimer();
  game->OnCompletedLevel();
  game->NextLevel();
  hp.PressBack();
  EXPECT_EQ(screens.Count("PauseButton"), 1);
  EXPECT_FALSE(game->isPlaying);

  game->PauseGame();
  game->OnNoShuffle();
  game->VideoRescue();
  hp.PressBack();
  EXPECT_EQ(screens.Count("PauseButton"), 2);
  EXPECT_FALSE(game->isPlaying);
}

struct MenuBackCase {
  PlatformKind kind;
  int sentToBackground;
  bool quits;
};

TEST_F(GameFixture, BackKeyInTheMainMenuSendsAndroidToTheBackgroundAndQuitsElsewhere) {
  const std::vector<MenuBackCase> cases = {
      {PlatformKind::Android, 1, false},
      {PlatformKind::Desktop, 0, true},
      {PlatformKind::IPhone, 0, true},
  };
  for (const MenuBackCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    hp.os().kind = c.kind;
    hp.os().sentToBackground = 0;
    hp.os().quitRequested = false;
    screens.inGame = false;
    screens.calls.clear();

    RunFrames(3, kQuarter);  // no key, nothing happens
    EXPECT_EQ(hp.os().sentToBackground, 0);
    EXPECT_FALSE(hp.os().quitRequested);

    hp.PressBack();
    EXPECT_EQ(hp.os().sentToBackground, c.sentToBackground);
    EXPECT_EQ(hp.os().quitRequested, c.quits);
    EXPECT_TRUE(screens.calls.empty());
  }
}

}  // namespace
}  // namespace twinpath::testing
