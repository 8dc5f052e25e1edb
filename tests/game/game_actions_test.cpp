/*
 * Checks the actions a player can take besides matching tiles by hand: hint, shuffle, rescue after
 * a video, automatic match and pause. The counter tests run a table of cases, each setting a
 * counter, calling the action and comparing the counter and the board afterwards. A new game
 * starts with 120 tiles, 3 hints and 3 shuffles, which the expected numbers build on.
 */
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace twinpath::testing {
namespace {

// Tiles whose frame shows the hint look.
int HintedTiles(const Board& board, const SpriteRef& hintFrame) {
  int n = 0;
  for (const Ref<Box>& box : board.remainingBoxes) {
    // Empty refs and boxes without a renderer are passed over, so the count also works on a board
    // with destroyed tiles.
    if (box && box->boxRender && box->boxRender->sprite == hintFrame) ++n;
  }
  return n;
}

// A counter of zero or below must refuse the action and keep its value, negative ones included;
// `acts` tells whether the board should show an effect.
struct CounterCase {
  int before;
  int after;
  bool acts;
};

TEST_F(GameFixture, ShowHintSpendsAHintAndMarksTheHintPairOnlyWhenOneIsLeft) {
  const std::vector<CounterCase> cases = {{0, 0, false}, {-2, -2, false}, {1, 0, true}, {3, 2, true}};
  for (const CounterCase& c : cases) {
    SCOPED_TRACE("hints " + std::to_string(c.before));
    // A new game for each case, so frames marked by an earlier case are not counted.
    game->NewGame();
    ASSERT_TRUE(board->hint1 && board->hint2);
    game->hintCount = c.before;

    game->ShowHint();

    EXPECT_EQ(game->hintCount, c.after);
    EXPECT_EQ(HintedTiles(*board, frameHint), c.acts ? 2 : 0);
    if (c.acts) {
      EXPECT_EQ(board->hint1->boxRender->sprite, frameHint);
      EXPECT_EQ(board->hint2->boxRender->sprite, frameHint);
    }
  }
}

TEST_F(GameFixture, ShowHintSkipsAHintTileThatIsGoneButStillSpendsTheHint) {
  game->NewGame();
  Box* second = board->hint2.get();
  ASSERT_NE(second, nullptr);
  // Destroyed at once rather than at the end of the frame, so the ref is already empty when
  // ShowHint reads it.
  engine().DestroyImmediate(board->hint1->gameObject().ref());
  ASSERT_FALSE(board->hint1);

  game->ShowHint();
  EXPECT_EQ(game->hintCount, 2);
  EXPECT_EQ(second->boxRender->sprite, frameHint);

  // With both tiles gone the hint is still spent, from 2 to 1.
  board->hint1 = nullptr;
  board->hint2 = nullptr;
  game->ShowHint();
  EXPECT_EQ(game->hintCount, 1);
}

TEST_F(GameFixture, ShuffleBoardSpendsAShuffleOnlyWhenOneIsLeftAndDoesNotSave) {
  const std::vector<CounterCase> cases = {{0, 0, false}, {-1, -1, false}, {1, 0, true}, {2, 1, true}};
  for (const CounterCase& c : cases) {
    SCOPED_TRACE("shuffles " + std::to_string(c.before));
    game->NewGame();
    game->shuffleCount = c.before;
    // Taken after NewGame, so that a save made by the shuffle itself would show as a difference.
    const std::string saved = StoredText();
    const std::vector<int> cells = Cells();
    hp.log().Clear();

    game->ShuffleBoard();

    EXPECT_EQ(game->shuffleCount, c.after);
    EXPECT_EQ(hp.log().CountDebug("Shuffle!!!") > 0, c.acts);
    if (!c.acts) {
      EXPECT_EQ(Cells(), cells);
    }
    EXPECT_EQ(StoredText(), saved);
    EXPECT_EQ(board->remainingBoxes.size(), 120u);
  }
}

// The rescue shuffles even with none left, where ShuffleBoard would refuse, and the counter stops
// at 0: -1 and 0 both give 0, 2 gives 1.
struct RescueCase {
  int shufflesAfterReward;
  int shufflesLeft;
};

TEST_F(GameFixture, VideoRescueShufflesOnceAndResumesPlay) {
  const std::vector<RescueCase> cases = {{0, 0}, {-1, 0}, {2, 1}, {3, 2}};
  for (const RescueCase& c : cases) {
    SCOPED_TRACE("shuffles after the reward " + std::to_string(c.shufflesAfterReward));
    game->NewGameTimer();
    // Values a fresh game would not have, so a rescue that restarted the game instead of resuming
    // it would be noticed.
    game->level = 7;
    game->score = 230;
    game->timeCount = 41.0f;
    game->isPlaying = false;  // the no-shuffle ending stopped play
    game->shuffleCount = c.shufflesAfterReward;
    hp.log().Clear();

    game->VideoRescue();

    EXPECT_EQ(game->shuffleCount, c.shufflesLeft);
    EXPECT_GE(hp.log().CountDebug("Shuffle!!!"), 1);
    EXPECT_TRUE(game->isPlaying);
    EXPECT_EQ(game->level, 7);
    EXPECT_EQ(game->score, 230);
    EXPECT_EQ(game->timeCount, 41.0f);
    EXPECT_EQ(board->remainingBoxes.size(), 120u);
  }
}

TEST_F(GameFixture, AutoMatchResolvesTheHintPairEvenWhilePaused) {
  game->NewGame();
  // Held by pointer because the board's hint refs may name another pair once this one is matched.
  Box* first = board->hint1.get();
  Box* second = board->hint2.get();
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_FALSE(game->PauseGame());

  game->AutoMatch();

  EXPECT_TRUE(first->isDestroyed);
  EXPECT_TRUE(second->isDestroyed);
  // One pair leaves 120 - 2 = 118 tiles and earns 10 points, with no hint or shuffle spent.
  EXPECT_EQ(board->remainingBoxes.size(), 118u);
  EXPECT_EQ(game->score, 10);
  EXPECT_EQ(game->hintCount, 3);
  EXPECT_EQ(game->shuffleCount, 3);
}

TEST_F(GameFixture, PauseGameTogglesPlayAndTheBoard) {
  game->NewGame();
  // The return value is the new playing state: false after pausing, true after resuming.
  EXPECT_FALSE(game->PauseGame());
  EXPECT_FALSE(game->isPlaying);
  EXPECT_FALSE(BoardShown());
  EXPECT_TRUE(game->PauseGame());
  EXPECT_TRUE(game->isPlaying);
  EXPECT_TRUE(BoardShown());
}

}  // namespace
}  // namespace twinpath::testing
