// How the records meet the store: each record is parsed once per change of its text, and what one
// moment of the game changes (a level's end, the game's end) reaches the store in one write.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/daily_results.h"
#include "game/game_fixture.h"
#include "game/high_score_table.h"
#include "game/statistics.h"
#include "named_case.h"
#include "platform/headless/memory_log.h"
#include "platform/json.h"
#include "platform/memory_preferences.h"
#include "platform/stored_preferences.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

// A store that counts the texts written to it and keeps the last.
class CountingMedium : public PreferencesMedium {
 public:
  Stored Read() override { return {}; }
  bool Write(const std::string& text, std::string&) override {
    ++writes;
    last = text;
    return true;
  }
  bool MoveAside(const std::string&, std::string& error) override {
    error = "not here";
    return false;
  }
  bool Exists(const std::string&) const override { return false; }
  std::string Name() const override { return "counted"; }
  std::string Describe() const override { return "the counted store"; }
  std::string WhereNotSaved() const override { return ""; }

  int writes = 0;
  std::string last;
};

class StoreWritesFixture : public GameFixture {
 protected:
  StoreWritesFixture() {
    auto counting = std::make_unique<CountingMedium>();
    medium = counting.get();
    store = std::make_unique<StoredPreferences>(std::move(counting), storeLog);
    game->services.prefs = store.get();
  }
  // The members of the last text written.
  Json Written() const { return Json::parse(medium->last); }

  MemoryLog storeLog;
  CountingMedium* medium = nullptr;
  std::unique_ptr<StoredPreferences> store;
};

struct EndCase {
  const char* name;
  std::function<void(GameController&)> start;
  std::function<void(GameController&)> end;
  // Keys the one write must hold: every record the moment changed.
  std::vector<std::string> written;
  std::vector<std::string> gone;
};

class StoreWritesTest : public StoreWritesFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StoreWritesTest, TheMomentIsWrittenOnce) {
  const EndCase& c = GetParam();
  hp.clock().Set({2026, 3, 4, 12, 0, 0});
  c.start(*game);
  game->SaveGameState();
  const int before = medium->writes;
  c.end(*game);
  EXPECT_EQ(medium->writes - before, 1);
  const Json written = Written();
  for (const std::string& key : c.written) EXPECT_TRUE(written.contains(key)) << key << " in " << medium->last;
  for (const std::string& key : c.gone) {
    EXPECT_TRUE(!written.contains(key) || written[key] == "") << key << " in " << medium->last;
  }
  EXPECT_TRUE(storeLog.errors().empty());
}

void PlayLevel(GameController& game, int level, int score) {
  game.level = level;
  game.score = score;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StoreWritesTest,
    ::testing::Values(
        EndCase{"ALevelsEnd",
                [](GameController& g) { g.NewGame(); PlayLevel(g, 3, 120); },
                [](GameController& g) { g.OnLevelEnd(); },
                {"StatsNormal"},
                {}},
        EndCase{"TheVictory",
                [](GameController& g) { g.NewGame(); PlayLevel(g, GameController::kLastLevel, 900); },
                [](GameController& g) { g.OnLevelEnd(); },
                {"StatsNormal", "HighscoreTableNormal", "HighscoreNormal"},
                {"SavedGameState"}},
        EndCase{"ATimeOut",
                [](GameController& g) { g.NewGameTimer(); PlayLevel(g, 2, 300); },
                [](GameController& g) { g.OnTimedOut(); },
                {"StatsTimer", "HighscoreTableTimer", "HighscoreTimer"},
                {"SavedGameState"}},
        EndCase{"ADeadEndLeftForTheMenu",
                [](GameController& g) {
                  g.NewGame();
                  PlayLevel(g, 4, 250);
                  g.shuffleCount = 0;
                  g.OnNoShuffle();
                },
                [](GameController& g) { g.ShowingMainMenu(); },
                {"StatsNormal", "HighscoreTableNormal"},
                {}},
        EndCase{"ADailyWon",
                [](GameController& g) { g.NewDailyGame("2026-03-04"); PlayLevel(g, GameController::kLastLevel, 700); },
                [](GameController& g) { g.OnLevelEnd(); },
                {"StatsDaily", "HighscoreTableDaily", "DailyResults", "DailyBestStreak"},
                {}},
        EndCase{"AGameGivenUpForANewOne",
                [](GameController& g) { g.NewGame(); PlayLevel(g, 2, 40); },
                [](GameController& g) { g.ShowingMainMenu(); g.SavedGameGivenUp(GameStateData{}); },
                {"StatsNormal"},
                {}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Outside a moment of the game's, the saved game and the undos beside it are still one write.
TEST_F(StoreWritesFixture, ASaveIsOneWrite) {
  game->NewGame();
  const int before = medium->writes;
  game->SaveGameState();
  EXPECT_EQ(medium->writes - before, 1);
  EXPECT_TRUE(Written().contains(GameController::kSavedUndosKey));
}

// A damaged record is refused once per text it holds, however often it is read; a new text is read
// afresh, whoever wrote it.
TEST(RecordCache, ParsesARecordOncePerChangeOfItsText) {
  MemoryPreferences prefs;
  MemoryLog log;
  DailyResults daily(prefs, log);
  Statistics statistics(prefs, log);
  HighScoreTable table(prefs, log);
  prefs.SetString(DailyResults::kKey, "{\"2026-03-04\": [1, 2");
  prefs.SetString(Statistics::Key(RecordMode::Normal), "[");
  prefs.SetString(HighScoreTable::Key(RecordMode::Timer), "{}");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(daily.Streak("2026-03-04"), 0);
    EXPECT_FALSE(daily.Of("2026-03-04").has_value());
    EXPECT_EQ(statistics.Read(RecordMode::Normal), Statistics::Mode{});
    EXPECT_TRUE(table.Read(RecordMode::Timer).empty());
  }
  EXPECT_EQ(log.errors().size(), 3u) << "one line for each damaged record";

  prefs.SetString(DailyResults::kKey, R"({"2026-03-03": [2, 50, 1], "2026-03-04": [4, 90, 0]})");
  prefs.SetString(HighScoreTable::Key(RecordMode::Timer), R"([{"score": 70, "level": 2, "date": "2026-03-04"}])");
  EXPECT_EQ(daily.Streak("2026-03-04"), 2);
  EXPECT_EQ(daily.Of("2026-03-04"), (DailyResults::Result{4, 90, 0}));
  EXPECT_EQ(table.Read(RecordMode::Timer), (std::vector<HighScoreTable::Entry>{{70, 2, "2026-03-04"}}));

  // What a record writes is what it reads next, and another reader of the store sees it too.
  statistics.GameEnded(RecordMode::Normal, 40, 3, true);
  EXPECT_EQ(statistics.Read(RecordMode::Normal).won, 1);
  EXPECT_EQ(Statistics(prefs, log).Read(RecordMode::Normal).won, 1);
  ASSERT_TRUE(daily.Record("2026-03-05", {1, 10, 0}));
  EXPECT_EQ(DailyResults(prefs, log).Streak("2026-03-05"), 3);
  EXPECT_EQ(daily.BestStreak(), 3);
  EXPECT_EQ(log.errors().size(), 3u);
}

}  // namespace
}  // namespace twinpath::testing
