#include <limits>
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace twinpath::testing {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A continued record may carry counters at the very edge of the integer range; the game keeps playing
// and the counters stop at the edge rather than wrap round.
TEST_F(GameFixture, AMatchAtTheTopScoreKeepsTheTopScore) {
  game->score = kMax - 5;
  game->OnMatchSuccess();
  EXPECT_EQ(game->score, kMax);
  game->OnMatchSuccess();
  EXPECT_EQ(game->score, kMax);
}

struct BonusEdgeCase {
  std::string name;
  int scoreBefore;
  float timeLeft;
  int scoreAfter;
};

TEST_F(GameFixture, TheTimerBonusStopsAtTheTopScore) {
  const std::vector<BonusEdgeCase> cases = {
      {"bonus past the top", kMax - 100, 300.0f, kMax},
      {"bonus landing exactly on the top", kMax - 600, 300.0f, kMax},
      {"more seconds than an integer holds", 0, 1e30f, kMax},
      {"the largest float", 10, std::numeric_limits<float>::max(), kMax},
      {"a negative score still gains its bonus", kMin, 300.0f, kMin + 600},
  };
  for (const BonusEdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWith(Counters{3, c.scoreBefore, c.timeLeft, true, 1, 1, true});
    game->OnLevelEnd();
    EXPECT_EQ(game->score, c.scoreAfter);
    EXPECT_EQ(screens.calls.back(), "ShowComplete");
  }
}

TEST_F(GameFixture, NextLevelAtTheTopOfTheRangeStaysThere) {
  Counters{kMax, 0, 300.0f, false, kMax, kMax, false}.ApplyTo(*game);
  game->NextLevel();
  EXPECT_EQ(Counters::Of(*game), (Counters{kMax, 0, 300.0f, false, kMax, kMax, true}));
  EXPECT_EQ(board->remainingBoxes.size(), 120u);
  EXPECT_EQ(Saved().level, kMax);
}

TEST_F(GameFixture, AnAutomaticShuffleAtTheBottomOfTheRangeStaysThere) {
  game->shuffleCount = kMin + 1;
  game->SpendShuffle();
  EXPECT_EQ(game->shuffleCount, kMin);
  game->SpendShuffle();
  EXPECT_EQ(game->shuffleCount, kMin);
  game->shuffleCount = 0;
  game->SpendShuffle();  // the board may spend one it does not have
  EXPECT_EQ(game->shuffleCount, -1);
}

// The whole path from a stored record: the last level, after a record at the top of every counter.
TEST_F(GameFixture, ContinuingARecordAtTheTopOfTheRangePlaysTheNextLevel) {
  GameStateData record;
  record.loadNextLevel = true;
  record.level = GameController::kLastLevel - 1;
  record.hintcount = kMax;
  record.shufflecount = kMax;
  record.score = kMax;
  record.timeRemain = 300.0f;
  record.isTimer = true;
  hp.prefs().SetString(kSavedGameKey, record.ToString());
  auto parsed = GameStateData::FromString(StoredText(), hp.log());
  ASSERT_TRUE(parsed.has_value());

  ASSERT_TRUE(game->LoadFromGameStateData(*parsed));
  EXPECT_EQ(Counters::Of(*game), (Counters{GameController::kLastLevel, kMax, 300.0f, true, kMax, kMax, true}));

  // Clearing the level at the top score still scores nothing beyond it, and is a victory.
  game->OnLevelEnd();
  EXPECT_EQ(game->score, kMax);
  EXPECT_EQ(screens.calls.back(), "ShowWin");
}

// The reload of a board without a move spends a shuffle even when none is left, and saves -1: such a
// record, the game's own, loads with no shuffle (and a hand-made count below zero, with none).
TEST_F(GameFixture, ARecordsCountsBelowZeroReadAsNone) {
  game->NewGame();
  GameStateData record = Saved();
  record.shufflecount = -1;
  record.hintcount = -7;
  ASSERT_TRUE(game->LoadFromGameStateData(record));
  EXPECT_EQ(game->shuffleCount, 0);
  EXPECT_EQ(game->hintCount, 0);
}

// After the last level the game is over: a record that asks for a level past it is refused, whether the
// game wrote it before the victory ended games (level 13 then Main Menu) or it was written by hand.
TEST_F(GameFixture, ARecordOfTheLevelAfterTheLastIsRefused) {
  for (int level : {GameController::kLastLevel, GameController::kLastLevel + 1, kMax}) {
    SCOPED_TRACE(level);
    GameStateData record;
    record.loadNextLevel = true;
    record.level = level;
    record.timeRemain = 300.0f;
    hp.log().Clear();
    EXPECT_FALSE(game->LoadFromGameStateData(record));
    EXPECT_TRUE(hp.log().HasError("Saved game rejected: level " + std::to_string(level) +
                                  " was the last; the game is over"));
  }
}

}  // namespace
}  // namespace twinpath::testing
