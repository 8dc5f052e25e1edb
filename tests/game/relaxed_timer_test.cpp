// The relaxed timer: twice the seconds per level, its own records, and a saved game that remembers it.

#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/high_score_table.h"
#include "game/statistics.h"
#include "platform/json.h"

namespace twinpath::testing {
namespace {

class RelaxedTimerFixture : public GameFixture {
 protected:
  void Relaxed(bool on) { hp.prefs().SetInt(GameController::kRelaxedTimerKey, on ? 1 : 0); }
  Statistics::Mode Figures(RecordMode mode) { return Statistics(hp.prefs(), hp.log()).Read(mode); }
  std::vector<HighScoreTable::Entry> Table(RecordMode mode) { return HighScoreTable(hp.prefs(), hp.log()).Read(mode); }
  void TimeOutWith(int finalScore) {
    game->score = finalScore;
    game->timeCount = 0.01f;
    RunFrames(2, 1.0f / 30.0f);
    ASSERT_EQ(game->ending(), GameController::Ending::TimedOut);
  }
};

struct LevelTimeCase {
  std::string name;
  bool relaxed;
  float seconds;
  RecordMode records;
};

TEST_F(RelaxedTimerFixture, TheSettingDoublesEveryTimerLevelAndNamesItsOwnRecords) {
  const std::vector<LevelTimeCase> cases = {
      {"timer", false, 300.0f, RecordMode::Timer},
      {"relaxed timer", true, 600.0f, RecordMode::RelaxedTimer},
  };
  for (const LevelTimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Relaxed(c.relaxed);
    game->NewGameTimer();
    EXPECT_EQ(game->mode(), GameMode::Timer(c.relaxed));
    EXPECT_TRUE(game->isTimerMode);
    EXPECT_EQ(game->timeCount, c.seconds) << "the first level";
    EXPECT_EQ(game->recordMode(), c.records);
    game->timeCount = 12.0f;
    game->NextLevel();
    EXPECT_EQ(game->timeCount, c.seconds) << "the next level starts full again";
    game->timeCount = 40.0f;
    game->RestartGame();
    EXPECT_EQ(game->mode(), GameMode::Timer(c.relaxed)) << "a restart keeps the timer it restarts";
    EXPECT_EQ(game->timeCount, c.seconds);
  }
  // A normal game never counts down, whatever the setting.
  game->NewGame();
  EXPECT_EQ(game->mode(), GameMode::Normal());
  EXPECT_EQ(game->timeCount, GameController::TIME_EACH_LEVEL);
}

TEST_F(RelaxedTimerFixture, ItsScoresGoToTheirOwnRecordsAndNotTheTimerTable) {
  Relaxed(true);
  game->NewGameTimer();
  TimeOutWith(900);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreRelaxedTimer"), 900);
  EXPECT_FALSE(hp.prefs().HasKey("HighscoreTimer"));
  EXPECT_EQ(Figures(RecordMode::RelaxedTimer).played, 1);
  EXPECT_EQ(Figures(RecordMode::Timer).played, 0);
  ASSERT_EQ(Table(RecordMode::RelaxedTimer).size(), 1u);
  EXPECT_EQ(Table(RecordMode::RelaxedTimer).front().score, 900);
  EXPECT_TRUE(Table(RecordMode::Timer).empty());

  // A timer game afterwards compares with the timer's record (none), not the relaxed one.
  Relaxed(false);
  game->NewGameTimer();
  TimeOutWith(400);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreTimer"), 400);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreRelaxedTimer"), 900);
  EXPECT_EQ(game->standing().before, 0);
  EXPECT_EQ(Figures(RecordMode::Timer).played, 1);
  EXPECT_EQ(Figures(RecordMode::RelaxedTimer).played, 1);
}

TEST_F(RelaxedTimerFixture, TheSavedGameRemembersItBesideARecordOfTenMembers) {
  Relaxed(true);
  game->NewGameTimer();
  game->timeCount = 555.0f;  // more than a plain timer level holds
  game->SaveGameState();
  const std::string text = StoredText();
  EXPECT_EQ(Json::parse(text).size(), 10u) << "the record keeps its ten members: " << text;
  EXPECT_EQ(hp.prefs().GetInt(GameController::kSavedRelaxedKey, -1), 1);

  // The setting changed meanwhile does not change the game being continued.
  Relaxed(false);
  game->ShowingMainMenu();
  ASSERT_TRUE(game->LoadFromGameStateData(GameStateData::FromString(text, hp.log()).value()));
  EXPECT_EQ(game->mode(), GameMode::RelaxedTimer());
  EXPECT_EQ(game->timeCount, 555.0f);
  game->NextLevel();
  EXPECT_EQ(game->timeCount, 600.0f);

  // The same record read as a plain timer's is refused: no plain level has 555 seconds.
  hp.prefs().SetInt(GameController::kSavedRelaxedKey, 0);
  EXPECT_FALSE(game->LoadFromGameStateData(GameStateData::FromString(text, hp.log()).value()));
  EXPECT_TRUE(hp.log().HasError("timeRemain"));

  // A plain timer game saved after it says so beside its record.
  game->NewGameTimer();
  game->SaveGameState();
  EXPECT_EQ(hp.prefs().GetInt(GameController::kSavedRelaxedKey, -1), 0);
  EXPECT_EQ(GameController::SavedMode(Saved(), hp.prefs()), GameMode::Timer());
}

}  // namespace
}  // namespace twinpath::testing
