/*
 * Checks the records of finished games kept in preferences: a ranked score table and running
 * figures, stored separately for each mode. Both classes work on the preferences and log they are
 * given, so a new object over the same store sees what an earlier one wrote. They treat damaged
 * text differently: the table drops bad entries and keeps the sound ones, whereas the statistics
 * fall back to a default Mode as a whole. The controller test then follows a timed game through
 * start, clear and time-out to show that play fills both.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/high_score_table.h"
#include "game/statistics.h"
#include "named_case.h"
#include "platform/headless/memory_log.h"
#include "platform/memory_preferences.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;
using Entry = HighScoreTable::Entry;

TEST(HighScoreTable, KeepsTheTenBestOfAModeBestFirstWithTheirLevelAndDate) {
  MemoryPreferences prefs;
  MemoryLog log;
  HighScoreTable table(prefs, log);
  // Scores rise from 100 to 1200, so the first two drop out and 300 is the tenth. The later 900
  // ranks below 1200, 1100, 1000 and the first 900, which is index 4, and pushes 300 out; that is
  // why the last score is 400.
  for (int i = 1; i <= 12; ++i) table.Add(RecordMode::Normal, {i * 100, i, IsoDate(2026, 12, i)});
  EXPECT_EQ(table.Add(RecordMode::Normal, {0, 1, "2026-12-20"}), -1) << "no score, no entry";
  EXPECT_EQ(table.Add(RecordMode::Normal, {250, 3, "2026-12-21"}), -1) << "below the tenth";
  EXPECT_EQ(table.Add(RecordMode::Normal, {900, 4, "2026-12-22"}), 4) << "a tie goes below the earlier game";

  const std::vector<Entry> best = table.Read(RecordMode::Normal);
  ASSERT_EQ(best.size(), HighScoreTable::kSize);
  EXPECT_EQ(best.front(), (Entry{1200, 12, "2026-12-12"}));
  EXPECT_EQ(best[3], (Entry{900, 9, "2026-12-09"}));
  EXPECT_EQ(best[4], (Entry{900, 4, "2026-12-22"}));
  EXPECT_EQ(best.back().score, 400);
  EXPECT_TRUE(table.Read(RecordMode::Timer).empty()) << "each mode has its own table";
  EXPECT_TRUE(log.errors().empty());
}

// kept is the number of stored entries that survive reading: 0 when the text as a whole is
// unusable or its one entry is bad.
struct HostileCase {
  const char* name;
  const char* stored;
  std::size_t kept;
};

class HostileTableTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileTableTest, IsRefusedWithOneLogLineAndTheRestKept) {
  const HostileCase& c = GetParam();
  MemoryPreferences prefs;
  MemoryLog log;
  prefs.SetString(HighScoreTable::Key(RecordMode::Timer), c.stored);
  prefs.SetInt("HighscoreTimer", 700);
  prefs.SetString(HighScoreTable::Key(RecordMode::Normal), R"([{"score":5,"level":1,"date":"2026-01-01"}])");

  const std::vector<Entry> table = HighScoreTable(prefs, log).Read(RecordMode::Timer);

  EXPECT_EQ(table.size(), c.kept);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(prefs.GetInt("HighscoreTimer"), 700);
  EXPECT_EQ(HighScoreTable(prefs, log).Read(RecordMode::Normal).size(), 1u);
  // The next finished game writes a sound table again.
  HighScoreTable(prefs, log).Add(RecordMode::Timer, {10, 2, "2026-02-02"});
  // Drops the errors logged up to here, so the check below covers only the table that Add rewrote.
  log.Clear();
  // A table with 1 kept entry grows to 2, but one with 10 stays at 10.
  EXPECT_EQ(HighScoreTable(prefs, log).Read(RecordMode::Timer).size(), std::min(c.kept + 1, HighScoreTable::kSize));
  EXPECT_TRUE(log.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileTableTest,
    ::testing::Values(
        HostileCase{"NotJson", "[{\"score\":", 0}, HostileCase{"NotAList", R"({"score":5})", 0},
        HostileCase{"TooDeep", "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]", 0},
        HostileCase{"NegativeScore",
                    R"([{"score":-5,"level":1,"date":"2026-01-01"},{"score":5,"level":1,"date":"2026-01-01"}])", 1},
        HostileCase{"HugeScore", R"([{"score":1e300,"level":1,"date":"2026-01-01"}])", 0},
        HostileCase{"NoSuchDay",
                    R"([{"score":9,"level":2,"date":"2026-02-30"},{"score":5,"level":1,"date":"2026-01-01"}])", 1},
        HostileCase{"DateNotText", R"([{"score":9,"level":2,"date":20260101}])", 0},
        HostileCase{"LevelZero", R"([{"score":9,"level":0,"date":"2026-01-01"}])", 0},
        HostileCase{"MoreThanTen",
                    R"([{"score":1,"level":1,"date":"2026-01-01"},{"score":1,"level":1,"date":"2026-01-01"},
                        {"score":1,"level":1,"date":"2026-01-01"},{"score":1,"level":1,"date":"2026-01-01"},
                        {"score":1,"level":1,"date":"2026-01-01"},{"score":1,"level":1,"date":"2026-01-01"},
                        {"score":1,"level":1,"date":"2026-01-01"},{"score":1,"level":1,"date":"2026-01-01"},
                        {"score":1,"level":1,"date":"2026-01-01"},{"score":1,"level":1,"date":"2026-01-01"},
                        {"score":1,"level":1,"date":"2026-01-01"}])",
                    10}),
    [](const auto& info) { return std::string(info.param.name); });

// Clears of 40 and 60 seconds add up to 100 for level 1, which sits at index 0; level 2 was
// started but not cleared. The results win, win, loss, win raise the streak to 2, reset it and
// leave it at 1, while the best streak stays 2. Best score and best level keep their highest
// values when later games bring less.
TEST(Statistics, CountsGamesWinsStreaksAndLevelClears) {
  MemoryPreferences prefs;
  MemoryLog log;
  Statistics stats(prefs, log);
  stats.LevelStarted(RecordMode::Normal, 1);
  stats.LevelCleared(RecordMode::Normal, 1, 40.0);
  stats.LevelStarted(RecordMode::Normal, 1);
  stats.LevelCleared(RecordMode::Normal, 1, 60.0);
  stats.LevelStarted(RecordMode::Normal, 2);
  stats.GameEnded(RecordMode::Normal, 900, 13, true);
  stats.GameEnded(RecordMode::Normal, 1200, 13, true);
  stats.GameEnded(RecordMode::Normal, 300, 2, false);
  stats.GameEnded(RecordMode::Normal, 500, 5, true);

  const Statistics::Mode normal = stats.Read(RecordMode::Normal);
  EXPECT_EQ(normal.played, 4);
  EXPECT_EQ(normal.won, 3);
  EXPECT_EQ(normal.bestScore, 1200);
  EXPECT_EQ(normal.bestLevel, 13);
  EXPECT_EQ(normal.streak, 1);
  EXPECT_EQ(normal.bestStreak, 2);
  EXPECT_EQ(normal.levels[0], (Statistics::Level{2, 2, 100.0}));
  EXPECT_EQ(normal.levels[1], (Statistics::Level{1, 0, 0.0}));
  EXPECT_EQ(stats.Read(RecordMode::Timer), Statistics::Mode{});
  EXPECT_TRUE(log.errors().empty());
}

struct CorruptStats {
  const char* name;
  const char* stored;
};

class CorruptStatsTest : public ::testing::TestWithParam<CorruptStats> {};

// The damaged text is stored after stats was built, so Read has to go to the preferences for it.
// The Timer game is recorded first to show that refusing one mode's text leaves the other's
// figures readable.
TEST_P(CorruptStatsTest, IsRefusedWholeWithOneLogLineAndOtherKeysKept) {
  MemoryPreferences prefs;
  MemoryLog log;
  Statistics stats(prefs, log);
  stats.GameEnded(RecordMode::Timer, 100, 2, false);
  prefs.SetString(Statistics::Key(RecordMode::Normal), GetParam().stored);
  prefs.SetInt("HighscoreNormal", 4200);

  EXPECT_EQ(stats.Read(RecordMode::Normal), Statistics::Mode{});
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(stats.Read(RecordMode::Timer).played, 1);
  EXPECT_EQ(prefs.GetInt("HighscoreNormal"), 4200);
}

// Repeats one level's triple kLevels times, giving a list of the right length, so that the triple
// itself is what gets refused. It holds starts, clears and seconds: [1,2,3] claims 2 clears from 1
// start.
std::string LevelsOf(const std::string& one) {
  std::string list = "[";
  for (int i = 0; i < Statistics::kLevels; ++i) list += (i > 0 ? "," : "") + one;
  return list + "]";
}

// These strings live at namespace scope because the cases store only their c_str() pointers, which
// must stay valid while the tests run.
const std::string kNegativeSeconds = R"({"played":1,"won":0,"bestScore":0,"bestLevel":1,"streak":0,"bestStreak":0,"levels":)" +
                                     LevelsOf("[1,0,-3]") + "}";
const std::string kMoreClearsThanStarts = R"({"played":1,"won":0,"bestScore":0,"bestLevel":1,"streak":0,"bestStreak":0,"levels":)" +
                                          LevelsOf("[1,2,3]") + "}";

INSTANTIATE_TEST_SUITE_P(
    Values, CorruptStatsTest,
    ::testing::Values(CorruptStats{"NotJson", "{played"}, CorruptStats{"AList", "[1,2]"},
                      CorruptStats{"MemberMissing", R"({"played":1})"},
                      CorruptStats{"NegativeCount",
                                   R"({"played":-1,"won":0,"bestScore":0,"bestLevel":0,"streak":0,"bestStreak":0,"levels":[]})"},
                      CorruptStats{"MoreWonThanPlayed",
                                   R"({"played":1,"won":2,"bestScore":0,"bestLevel":0,"streak":0,"bestStreak":0,"levels":[]})"},
                      CorruptStats{"ShortLevelList",
                                   R"({"played":1,"won":0,"bestScore":0,"bestLevel":0,"streak":0,"bestStreak":0,"levels":[[1,0,0]]})"},
                      CorruptStats{"NegativeSeconds", kNegativeSeconds.c_str()},
                      CorruptStats{"MoreClearsThanStarts", kMoreClearsThanStarts.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

// The game controller keeps the records as a game goes: level starts, clears with their time in
// play, and the game's end in its mode's figures and table, beside the "Highscore" key.
TEST_F(GameFixture, AFinishedGameGoesIntoItsModesFiguresAndTable) {
  game->NewGameTimer();
  // 40 frames of 0.25 seconds make 10 seconds; 0.25 is exact in binary, so the sum can be compared
  // with 10.0 exactly.
  RunFrames(40, 0.25f);
  game->OnLevelEnd();
  Statistics stats(hp.prefs(), hp.log());
  EXPECT_EQ(stats.Read(RecordMode::Timer).levels[0], (Statistics::Level{1, 1, 10.0}));

  // Moves on to level 2, so the time-out ends the game there: it counts as played but not won,
  // with 2 as the best level.
  game->NextLevel();
  game->score = 1530;
  game->OnTimedOut();

  const Statistics::Mode timer = stats.Read(RecordMode::Timer);
  EXPECT_EQ(timer.played, 1);
  EXPECT_EQ(timer.won, 0);
  EXPECT_EQ(timer.bestScore, 1530);
  EXPECT_EQ(timer.bestLevel, 2);
  EXPECT_EQ(timer.levels[1].started, 1);
  EXPECT_EQ(hp.prefs().GetInt("HighscoreTimer"), 1530);
  const std::vector<Entry> table = HighScoreTable(hp.prefs(), hp.log()).Read(RecordMode::Timer);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.front().score, 1530);
  EXPECT_EQ(table.front().level, 2);
  EXPECT_TRUE(IsIsoDate(table.front().date)) << table.front().date;
  EXPECT_EQ(stats.Read(RecordMode::Normal), Statistics::Mode{});
}

TEST(IsoDate, TellsRealDaysFromOtherText) {
  EXPECT_EQ(IsoDate(2026, 12, 5), "2026-12-05");
  for (const char* day : {"2026-12-25", "2024-02-29", "2000-01-01"}) EXPECT_TRUE(IsIsoDate(day)) << day;
  // A day before 2000 is refused, while 2000-01-01 is accepted. 2025 has no 29 February, April has
  // no day 31, and the shape must be four, two and two digits joined by hyphens.
  for (const char* text : {"2025-02-29", "2026-13-01", "2026-00-10", "26-12-25", "2026/12/25", "2026-12-2x", "",
                           "1999-12-31", "2026-04-31"}) {
    EXPECT_FALSE(IsIsoDate(text)) << text;
  }
}

}  // namespace
}  // namespace twinpath::testing
