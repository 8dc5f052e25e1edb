/*
 * Covers the daily game from the dealing of its boards to the keeping of its results. The first
 * tests drive a whole game through a rig or fixture: they deal by date, replay the solver's moves,
 * and leave a game to see what reaches the preferences. The others use DailyResults directly over
 * in-memory preferences and a log, so each can plant stored text and count the errors it causes.
 * Days are passed around as ISO date strings, which serve as the keys of the stored results.
 */
#include <map>
#include <string>
#include <vector>

#include "board/solver.h"
#include "game/daily_deal.h"
#include "game/daily_results.h"
#include "game/game_fixture.h"
#include "game/high_score_table.h"
#include "game/record_mode.h"
#include "platform/json.h"
#include "platform/headless/memory_log.h"
#include "platform/memory_preferences.h"
#include "platform/words.h"

namespace twinpath::testing {
namespace {

using Result = DailyResults::Result;

// The boards of a day's 13 levels as the game deals them.
std::vector<BoardState> DealsOf(GameRig& rig, const std::string& date) {
  std::vector<BoardState> deals;
  rig.game->NewDailyGame(date);
  for (int level = 1; level <= 13; ++level) {
    // NewDailyGame has already dealt level 1, so only the later levels are started here. Each
    // board is copied, as the next deal replaces the state.
    if (level > 1) rig.game->StartGame(level);
    deals.push_back(rig.board->state);
  }
  return deals;
}

TEST(DailyDeal, ADateDealsTheSameThirteenLevelsEveryTimeAndEachIsProvenClearable) {
  GameRig first(1);
  const std::vector<BoardState> deals = DealsOf(first, "2026-12-25");
  // Cleared so that the proofs counted below come from the second dealing alone.
  first.hp.log().Clear();
  // The platform's draws reseeded and used for another game: nothing of them may reach the deal.
  first.hp.random().Seed(977);
  first.game->NewGame();
  const std::vector<BoardState> again = DealsOf(first, "2026-12-25");
  ASSERT_EQ(deals.size(), 13u);
  for (std::size_t i = 0; i < deals.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    EXPECT_TRUE(deals[i] == again[i]);
    EXPECT_EQ(deals[i].tileCount(), 120);
  }
  EXPECT_EQ(first.hp.log().CountDebug("Proven deal: 1 draws, 0 work"), 0);
  int proofs = 0;
  for (const std::string& line : first.hp.log().debug()) proofs += line.starts_with("Proven deal: ") ? 1 : 0;
  EXPECT_EQ(proofs, 13) << "every level's deal was proven when it was dealt";

  // The proof stands on its own: the solver clears each deal under its level's rule.
  Solver solver;
  // Solving starts from the copied boards, not from the game. The moves are then replayed in
  // order, with the slide after each removal, because a move's cells are those of the board as it
  // stands after the slides before it.
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const SolveResult result = solver.Solve(deals[i], level, SolveBudget{Board::kProvenDealWork});
    ASSERT_EQ(result.answer, SolveAnswer::Clearable) << "level " << level;
    BoardState board = deals[i];
    for (const TilePair& move : result.moves) {
      ASSERT_TRUE(board.Connects(board.TileAt(move.picture, move.first), board.TileAt(move.picture, move.second)));
      board.RemovePair(move);
      board.Slide(level);
    }
    EXPECT_EQ(board.tileCount(), 0) << "level " << level;
  }

  const std::vector<BoardState> nextDay = DealsOf(first, "2026-12-26");
  // Both the date and the level change the deal: the first level differs from one day to the next,
  // and one day's levels have different seeds.
  EXPECT_FALSE(nextDay[0] == deals[0]);
  EXPECT_NE(DailySeed("2026-12-25", 1), DailySeed("2026-12-25", 2));
}

TEST_F(GameFixture, ADailyGameKeepsItsOwnRecordsAndLeavesTheSavedGameAlone) {
  game->NewGame();
  const std::string saved = StoredText();
  ASSERT_FALSE(saved.empty());
  hp.prefs().SetInt("HighscoreNormal", 50);

  game->NewDailyGame("2026-01-01");
  EXPECT_TRUE(board->provenDeals);
  // The score is set by hand and one shuffle is used, which gives the {1, 780, 1} expected below:
  // level, score, shuffles.
  game->score = 780;
  game->ShuffleBoard();
  game->OnNoShuffle();
  EXPECT_FALSE(DailyResults(hp.prefs(), hp.log()).Of("2026-01-01")) << "a rescue could still reopen the dead end";
  // Going to the main menu is what settles the result; the dead end before it records nothing.
  game->ShowingMainMenu();

  EXPECT_EQ(StoredText(), saved) << "neither saved nor deleted";
  EXPECT_EQ(hp.prefs().GetInt("HighscoreNormal"), 50);
  DailyResults daily(hp.prefs(), hp.log());
  EXPECT_EQ(daily.Of("2026-01-01"), (Result{1, 780, 1}));
  const std::vector<HighScoreTable::Entry> table = HighScoreTable(hp.prefs(), hp.log()).Read(RecordMode::Daily);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.front(), (HighScoreTable::Entry{780, 1, "2026-01-01"}));
  EXPECT_TRUE(HighScoreTable(hp.prefs(), hp.log()).Read(RecordMode::Normal).empty());

  // An ordinary game has to switch the proven deals and the daily mode off again.
  game->NewGame();
  EXPECT_FALSE(board->provenDeals);
  EXPECT_FALSE(game->mode().daily());
}

// Record returns true only when the result becomes the day's best. The level is compared first,
// then the score, then fewer shuffles, so {3, 100, 5} replaces {2, 300, 0} in spite of its lower
// score.
TEST(DailyResults, KeepsEachDaysBestAndCountsTheDaysInARow) {
  MemoryPreferences prefs;
  MemoryLog log;
  DailyResults daily(prefs, log);
  EXPECT_TRUE(daily.Record("2026-12-30", {4, 900, 2}));
  EXPECT_TRUE(daily.Record("2026-12-31", {2, 300, 0}));
  EXPECT_FALSE(daily.Record("2026-12-31", {2, 200, 0})) << "a lower score the same day";
  EXPECT_FALSE(daily.Record("2026-12-31", {2, 300, 1})) << "the same score with more shuffles";
  EXPECT_TRUE(daily.Record("2026-12-31", {3, 100, 5})) << "a further level beats a score";
  EXPECT_TRUE(daily.Record("2027-01-01", {13, 7800, 0}));

  EXPECT_EQ(daily.Of("2026-12-31"), (Result{3, 100, 5}));
  EXPECT_EQ(daily.Streak("2027-01-01"), 3) << "over the turn of the year";
  // A day without a result doesn't end the row while it is the day asked about, so counting starts
  // from the day before. One day later that day is missing too, and the streak is 0.
  EXPECT_EQ(daily.Streak("2027-01-02"), 3) << "today not played yet";
  EXPECT_EQ(daily.Streak("2027-01-03"), 0);
  EXPECT_EQ(daily.BestStreak(), 3);
  daily.Record("2027-01-05", {1, 10, 0});
  EXPECT_EQ(daily.Streak("2027-01-05"), 1);
  EXPECT_EQ(daily.BestStreak(), 3);
  EXPECT_TRUE(log.errors().empty());
}

// Only what is kept is reported kept: a day older than all the kept days is trimmed at once, and a
// day that is no date of the kept years is refused; each says so in the log.
TEST(DailyResults, ADayThatIsNotKeptIsNotReportedKept) {
  MemoryPreferences prefs;
  MemoryLog log;
  DailyResults daily(prefs, log);
  // 400 days from 2025 on (the first 28 of each month): all newer than the day recorded below.
  Json days = Json::object();
  // Twelve months of 28 days make 336 days a year. Index 335 is the 28th of December in the first
  // year, 336 the first of January in the next, so no date repeats and each exists.
  for (int i = 0; i < static_cast<int>(DailyResults::kKeptDays); ++i) {
    days[IsoDate(2025 + i / 336, i / 28 % 12 + 1, i % 28 + 1)] = Json::array({1, 10, 0});
  }
  prefs.SetString(DailyResults::kKey, days.dump());
  ASSERT_EQ(daily.Read().size(), DailyResults::kKeptDays);

  EXPECT_FALSE(daily.Record("2024-12-31", {13, 9000, 0})) << "older than every kept day";
  EXPECT_FALSE(daily.Of("2024-12-31"));
  EXPECT_TRUE(log.HasError("not kept"));
  // This is a real date, yet it is turned away before the trimming, with a different message from
  // the day above.
  EXPECT_FALSE(daily.Record("1970-01-01", {13, 9000, 0}));
  EXPECT_TRUE(log.HasError("Daily result refused"));
  EXPECT_EQ(daily.Read().size(), DailyResults::kKeptDays) << "nothing kept was lost for them";
}

// One sentence of the catalog, its form chosen by the shuffles, its date and numbers in the
// language's form (the test language's: day first, an apostrophe between thousands).
TEST(DailyResults, TheResultLineIsOneSentenceInTheLanguage) {
  const Words pseudo = Words::Pseudo();
  // The same form is passed as singular and plural, so the expected line doesn't depend on
  // SayCount's choice and a wrong choice in ResultLine shows up.
  const auto line = [&pseudo](long long shuffles, const char* form) {
    return pseudo.SayCount(form, form, shuffles, {{"date", "25/12/2026"}, {"level", "13"}, {"score", "78'000"}});
  };
  EXPECT_EQ(DailyResults::ResultLine("2026-12-25", {13, 78000, 1}, pseudo),
            line(1, "TwinPath daily {date}: level {level}, {score} points, {n} shuffle"));
  EXPECT_EQ(DailyResults::ResultLine("2026-12-25", {13, 78000, 2}, pseudo),
            line(2, "TwinPath daily {date}: level {level}, {score} points, {n} shuffles"));
  EXPECT_EQ(DailyResults::ResultLine("2026-12-25", {13, 7800, 0}, Words()),
            "TwinPath daily 2026-12-25: level 13, 7800 points, 0 shuffles")
      << "English is its own catalog";
}

TEST(DailyResults, HostileDaysAreRefusedWithOneLogLineAndTheRestKept) {
  MemoryPreferences prefs;
  MemoryLog log;
  // Only the first entry is well formed. The others fail by an impossible date, a key that is no
  // date, level 0, a negative score, a value that is no array, a fourth number, and a score too
  // large for an integer. All seven share one log line.
  prefs.SetString(DailyResults::kKey,
                  R"({"2026-12-25":[13,7800,0],"2026-02-31":[1,1,1],"not a day":[1,1,1],"2026-12-24":[0,5,0],)"
                  R"("2026-12-23":[2,-5,0],"2026-12-22":"x","2026-12-21":[2,5,0,9],"2026-12-20":[2,1e99,0]})");
  DailyResults daily(prefs, log);
  const std::map<std::string, Result> days = daily.Read();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days.at("2026-12-25"), (Result{13, 7800, 0}));
  EXPECT_EQ(log.errors().size(), 1u);

  log.Clear();
  // Valid JSON of the wrong shape, an array where an object belongs, reads as no days and is
  // logged once.
  prefs.SetString(DailyResults::kKey, "[1,2,3]");
  EXPECT_TRUE(daily.Read().empty());
  EXPECT_EQ(log.errors().size(), 1u);
}

// Day numbers make neighbouring days differ by exactly 1 across months and years. The year 2000
// was a leap year, so the step from 28 February to 1 March is 2.
TEST(DailyResults, DayNumbersCountFromTheEpoch) {
  EXPECT_EQ(DailyResults::DayNumber("1970-01-01"), 0);
  EXPECT_EQ(DailyResults::DayNumber("2000-03-01") - DailyResults::DayNumber("2000-02-28"), 2);
  EXPECT_EQ(DailyResults::DayNumber("2027-01-01") - DailyResults::DayNumber("2026-12-31"), 1);
}

}  // namespace
}  // namespace twinpath::testing
