/*
 * Checks the self-playing game from three sides: the parsing of its options, the player driven
 * directly on a headless platform, and the full run that writes text and returns an exit code. The
 * player tests read their results from the returned records and from the preferences, sounds and
 * log of the platform they gave the player. The full-run tests see no more than the two streams,
 * the exit code and the files of a data directory. Those that need a stored game therefore write
 * it to prefs.json before the run and read that file again afterwards.
 */
#include "app/autoplay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/menu_controller.h"
#include "game/game_controller.h"
#include "game/game_state_data.h"
#include "platform/file_preferences.h"
#include "platform/instance_lock.h"
#include "platform/memory_preferences.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/memory_log.h"

namespace twinpath {
namespace {

// Found with `twinpath --autoplay --games 400`: the hint-pair player clears all 13 levels from seed 72
// (the deals do not depend on the mode); seed 2 runs out of shuffles on level 3.
constexpr std::uint32_t kWinningSeed = 72;
constexpr std::uint32_t kLosingSeed = 2;

// A directory for one test in one process, removed when the object goes out of scope. The name
// joins the process id and the test's name, so test binaries running at once do not meet. Two
// objects in the same test would share the path, and the second would wipe the first one's files.
class TempDir {
 public:
  TempDir() {
    // GoogleTest gives a null pointer here when no test is running, so a TempDir has to be made
    // inside a test body, not as a global.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("twinpath-autoplay-" + std::to_string(::getpid()) + "-" + info->name());
    // A run that crashed skips the destructor, and process ids come round again, so an old
    // directory of the same name has to go first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path prefs() const { return path_ / "prefs.json"; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string. The before-and-after comparisons
// therefore mean something only once StoreSaved has written the file.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The store lives only inside this call, so the run under test opens the file itself and never has
// this one open beside it.
void StoreSaved(const std::filesystem::path& file, const std::string& text) {
  MemoryLog log;
  FilePreferences prefs(file, log);
  prefs.SetString("SavedGameState", text);
}

TEST(AutoplayOptionsTest, ParsesEveryOption) {
  std::string error;
  // The valueless --continue stands in front of --speed: a parser that took the next word as its
  // value would lose the speed.
  auto options = ParseAutoplayOptions({"--seed", "42", "--mode", "timer", "--games", "3", "--data-dir", "/tmp/x",
                                       "--continue", "--speed", "2.5"},
                                      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->seed, 42u);
  EXPECT_EQ(options->mode, AutoplayMode::Timer);
  EXPECT_EQ(options->games, 3);
  EXPECT_EQ(options->dataDir, "/tmp/x");
  EXPECT_TRUE(options->continueSaved);
  EXPECT_DOUBLE_EQ(options->speed, 2.5);

  // An empty list is valid and gives the defaults. The default speed of 0 exists only as a
  // default, since --speed 0 is among the rejected options below.
  auto defaults = ParseAutoplayOptions({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->seed, 1u);
  EXPECT_EQ(defaults->mode, AutoplayMode::Normal);
  EXPECT_EQ(defaults->games, 1);
  EXPECT_TRUE(defaults->dataDir.empty());
  EXPECT_FALSE(defaults->continueSaved);
  EXPECT_DOUBLE_EQ(defaults->speed, 0.0);
}

TEST(AutoplayOptionsTest, DailyTakesARealDate) {
  std::string error;
  auto options = ParseAutoplayOptions({"--daily", "2026-12-25"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->dailyDate, "2026-12-25");
  // 2026-02-30 has the right shape but is no day of the calendar, so matching the pattern alone is
  // not enough. The other two fail on their shape.
  for (const char* bad : {"2026-02-30", "25.12.2026", "today"}) {
    EXPECT_FALSE(ParseAutoplayOptions({"--daily", bad}, error)) << bad;
    EXPECT_NE(error.find("--daily wants a date YYYY-MM-DD"), std::string::npos) << error;
  }
  EXPECT_FALSE(ParseAutoplayOptions({"--daily"}, error));
}

// The daily deal of a date is the same game whatever the seed, and says which day it was.
TEST(RunAutoplayDaily, PlaysThatDaysDealWhateverTheSeed) {
  std::string first;
  for (std::uint32_t seed : {1u, 9u}) {
    std::ostringstream out, err;
    AutoplayOptions options;
    options.seed = seed;
    options.dailyDate = "2026-12-25";
    ASSERT_EQ(RunAutoplay(options, out, err), 0) << err.str();
    std::string text = out.str();
    // The seed is checked as part of the summary first and cut out afterwards. For seed 1 the cut
    // is " seed=1", 6 + 1 characters, which leaves "mode=daily date=2026-12-25 result=" for either
    // seed.
    const std::size_t summary = text.find("mode=daily date=2026-12-25 seed=" + std::to_string(seed) + " result=");
    ASSERT_NE(summary, std::string::npos) << text;
    // All but the seed.
    text.replace(text.find(" seed=", summary), 6 + std::to_string(seed).size(), "");
    // The first pass keeps its whole text, level lines included, and the second has to match it.
    if (first.empty()) {
      first = text;
    } else {
      EXPECT_EQ(text, first);
    }
  }
}

TEST(AutoplayOptionsTest, PolicySetsThePlayerAidsSwitches) {
  struct Case {
    const char* name;
    AutoplayPolicy policy;
    int smartHints;
    int fairDeals;
  };
  for (const Case c : {Case{"hint", AutoplayPolicy::Hint, 0, 0}, Case{"smart", AutoplayPolicy::Smart, 1, 0},
                       Case{"solver", AutoplayPolicy::Solver, 1, 1}}) {
    std::string error;
    const auto options = ParseAutoplayOptions({"--policy", c.name}, error);
    ASSERT_TRUE(options && options->policy) << error;
    EXPECT_EQ(*options->policy, c.policy) << c.name;
    MemoryPreferences prefs;
    // 7 is neither of the expected values, so the cases that want 0 pass only if ApplyPolicy
    // really writes it. The -1 default below likewise tells a missing key from a stored 0.
    prefs.SetInt("KEY_FAIR_DEALS", 7);
    ApplyPolicy(c.policy, prefs);
    EXPECT_EQ(prefs.GetInt("KEY_SMART_HINTS", -1), c.smartHints) << c.name;
    EXPECT_EQ(prefs.GetInt("KEY_FAIR_DEALS", -1), c.fairDeals) << c.name;
  }
  std::string error;
  EXPECT_FALSE(ParseAutoplayOptions({}, error)->policy.has_value()) << "without the option the switches stay";
}

TEST(AutoplayOptionsTest, RejectsBadOptions) {
  // Some of these are close to valid: 4294967296 is one more than a 32-bit seed can hold, 12x
  // starts with a number, and nan and inf are words that standard number parsing accepts.
  const std::vector<std::vector<std::string>> cases = {
      {"--seed"},          {"--seed", "-1"},     {"--seed", "12x"},     {"--seed", "4294967296"},
      {"--mode", "fast"},  {"--games", "0"},     {"--games", "two"},    {"--data-dir", ""},
      {"--speed", "0"},    {"--speed", "-2"},    {"--speed", "nan"},    {"--speed", "inf"},
      {"--frobnicate"},    {"extra"},            {"--policy", "greedy"}, {"--policy"},
  };
  for (const auto& args : cases) {
    // A new string for each case, so a message left from the case before cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(ParseAutoplayOptions(args, error)) << args.front();
    EXPECT_FALSE(error.empty()) << args.front();
  }
}

TEST(AutoplayFormatTest, LinesAreKeyValuePairs) {
  // The time is printed with one decimal, so 212.44 becomes 212.4.
  LevelRecord level{3, 640, 212.44, 1};
  EXPECT_EQ(FormatLevelLine(level), "level 3 cleared score=640 time=212.4 shuffles=1");
  GameRecord game;
  game.timerMode = true;
  game.seed = 9;
  game.outcome = GameOutcome::NoShuffle;
  game.level = 4;
  game.score = 1570;
  game.shuffles = 6;
  EXPECT_EQ(FormatSummaryLine(game), "mode=timer seed=9 result=no-shuffle level=4 score=1570 shuffles=6");
}

// The player is built on the platform, and members are initialised in the order of their
// declaration, so hp has to stay above player.
class AutoPlayerTest : public ::testing::Test {
 protected:
  HeadlessPlatform hp;
  AutoPlayer player{hp};
};

TEST_F(AutoPlayerTest, WinningSeedClearsAllThirteenLevelsInBothModes) {
  for (AutoplayMode mode : {AutoplayMode::Normal, AutoplayMode::Timer}) {
    const bool timer = mode == AutoplayMode::Timer;
    SCOPED_TRACE(timer ? "timer" : "normal");
    std::vector<int> cleared;
    // The callback writes to this pass's vector, so it is replaced before each game; the one from
    // the first pass would refer to a vector that is gone.
    player.onLevelCleared = [&](const LevelRecord& level) { cleared.push_back(level.level); };
    GameRecord game = player.PlayNewGame(mode, kWinningSeed);
    ASSERT_EQ(game.outcome, GameOutcome::Victory);
    EXPECT_EQ(game.timerMode, timer);
    EXPECT_EQ(game.level, 13);
    ASSERT_EQ(game.levels.size(), 13u);
    EXPECT_EQ(cleared, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Each level of a won game has its record, so the shuffles of the levels have to add up to
    // those of the game.
    int spent = 0;
    for (const LevelRecord& level : game.levels) spent += level.shuffles;
    EXPECT_EQ(spent, game.shuffles);
    // 60 pairs of 10 points per level; timer mode adds twice the whole seconds left at every level.
    if (timer) {
      // Thirteen levels of 600 points make 7800. The seconds left depend on the play, so the timer
      // score is only held to be above that.
      EXPECT_GT(game.score, 13 * 600);
    } else {
      EXPECT_EQ(game.score, 13 * 600);
    }

    MenuController* menu = hp.engine().Find<MenuController>();
    EXPECT_TRUE(menu->popupWin->activeSelf());
    // Each mode has its own key and is played once on a new platform, so the high score is exactly
    // this game's score.
    EXPECT_EQ(hp.prefs().GetInt(GameController::HighScoreKey(timer)), game.score);
    EXPECT_GE(hp.audio().CountPlayed("sfx_win"), 13);
  }
}

TEST_F(AutoPlayerTest, SameSeedPlaysTheSameGame) {
  GameRecord first = player.PlayNewGame(AutoplayMode::Normal, 5);
  // The same player and platform play again, so this also shows that nothing the first game left
  // behind changes the second.
  GameRecord second = player.PlayNewGame(AutoplayMode::Normal, 5);
  EXPECT_EQ(FormatSummaryLine(first), FormatSummaryLine(second));
  // Sizes first, as the loop below indexes both lists by the length of the first.
  ASSERT_EQ(first.levels.size(), second.levels.size());
  for (std::size_t i = 0; i < first.levels.size(); ++i) {
    EXPECT_EQ(FormatLevelLine(first.levels[i]), FormatLevelLine(second.levels[i]));
  }
}

TEST_F(AutoPlayerTest, LostGameHasSpentEveryShuffleItWasGiven) {
  GameRecord game = player.PlayNewGame(AutoplayMode::Normal, kLosingSeed);
  ASSERT_EQ(game.outcome, GameOutcome::NoShuffle);
  // Level 3 is where the game got stuck, which makes the sum below 3 + 3 - 1 = 5 shuffles.
  EXPECT_EQ(game.level, 3);
  // Three to start with and one more for each level reached after the first.
  EXPECT_EQ(game.shuffles, 3 + game.level - 1);
  // The level it was stuck on was never cleared and has no record, so only levels 1 and 2 are
  // listed.
  EXPECT_EQ(game.levels.size(), 2u);
  EXPECT_EQ(hp.prefs().GetString("SavedGameState"), "");
}

TEST_F(AutoPlayerTest, AWholeGameLogsNoError) {
  // Both modes: the timer's bar and the endings' popups have pictures of their own.
  for (AutoplayMode mode : {AutoplayMode::Normal, AutoplayMode::Timer}) {
    player.PlayNewGame(mode, kLosingSeed);
  }
  // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
  // empty list.
  EXPECT_TRUE(hp.log().errors().empty()) << hp.log().errors().front();
}

TEST(RunAutoplayTest, PrintsALinePerClearedLevelAndASummaryPerGame) {
  std::ostringstream out, err;
  AutoplayOptions options;
  options.seed = kLosingSeed;
  // Each further game takes the next seed, so this run plays seeds 2 and 3.
  options.games = 2;
  ASSERT_EQ(RunAutoplay(options, out, err), 0) << err.str();
  const std::string text = out.str();
  // 60 pairs of 10 points make the 600. The space at the end keeps a longer number such as 6000
  // from matching.
  EXPECT_NE(text.find("level 1 cleared score=600 "), std::string::npos) << text;
  EXPECT_NE(text.find("mode=normal seed=2 result=no-shuffle level=3 "), std::string::npos) << text;
  EXPECT_NE(text.find("mode=normal seed=3 result="), std::string::npos) << text;
  EXPECT_TRUE(err.str().empty());
}

// The name becomes the ending of the test's name, so it has to be unique among the cases and made
// of letters, digits or underscores.
struct PolicyCase {
  const char* name;
  AutoplayPolicy policy;
};

class RunAutoplayPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

// The player aids' searches are bounded by work, not by the clock, so a seed plays the same game
// every time, on a loaded machine as on an idle one: every level line and the summary alike.
TEST_P(RunAutoplayPolicyTest, TheSameSeedPlaysTheSameGameTwice) {
  const auto play = [](AutoplayPolicy policy) {
    std::ostringstream out, err;
    AutoplayOptions options;
    options.seed = 3;
    options.policy = policy;
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
    // lambda that returns a string.
    EXPECT_EQ(RunAutoplay(options, out, err), 0) << err.str();
    return out.str();
  };
  const std::string first = play(GetParam().policy);
  // Without this, two runs that both printed nothing would count as equal.
  EXPECT_NE(first.find("mode=normal seed=3 result="), std::string::npos) << first;
  EXPECT_EQ(play(GetParam().policy), first);
}

INSTANTIATE_TEST_SUITE_P(Policies, RunAutoplayPolicyTest,
                         ::testing::Values(PolicyCase{"Hint", AutoplayPolicy::Hint},
                                           PolicyCase{"Smart", AutoplayPolicy::Smart},
                                           PolicyCase{"Solver", AutoplayPolicy::Solver}),
                         [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

TEST(RunAutoplayTest, ContinueWithoutASavedGameFails) {
  std::ostringstream out, err;
  AutoplayOptions options;
  options.continueSaved = true;
  // Code 2 stands for a game that cannot be continued. The empty output below shows that no level
  // was cleared and no game summed up before the refusal.
  EXPECT_EQ(RunAutoplay(options, out, err), 2);
  EXPECT_NE(err.str().find("no saved game"), std::string::npos);
  EXPECT_TRUE(out.str().empty());
}

TEST(RunAutoplayTest, RejectedSavedGameFailsAndStaysStored) {
  TempDir dir;
  // A record that can be written as text but not played: of its 8 x 15 = 120 cells one holds a 4
  // and the others -1, so that tile has no partner.
  GameStateData odd;
  odd.level = 3;
  odd.rowCount = 8;
  odd.collumCount = 15;
  odd.boardData = std::vector<int>(120, -1);
  odd.boardData[7] = 4;
  for (const std::string& text : {std::string("{broken"), odd.ToString()}) {
    SCOPED_TRACE(text);
    StoreSaved(dir.prefs(), text);
    // Taken after storing and compared as raw text, so even a rewrite of the same content in
    // another layout would show.
    const std::string before = ReadFile(dir.prefs());
    std::ostringstream out, err;
    AutoplayOptions options;
    options.dataDir = dir.path().string();
    options.continueSaved = true;
    EXPECT_EQ(RunAutoplay(options, out, err), 2);
    EXPECT_NE(err.str().find("cannot continue"), std::string::npos) << err.str();
    EXPECT_EQ(ReadFile(dir.prefs()), before);
  }
}

// A game running on the data directory holds its lock: autoplay leaves the saved game alone.
TEST(RunAutoplayTest, ADataDirectoryAGameRunsOnIsLeftAlone) {
  TempDir dir;
  // Neither run below continues this game, so the text need not be a complete record.
  StoreSaved(dir.prefs(), "{\"level\":5}");
  const std::string before = ReadFile(dir.prefs());
  AutoplayOptions options;
  options.dataDir = dir.path().string();
  {
    // The lock file must be the one autoplay itself takes in the directory. The inner block ends
    // the lock's life, which lets the run after it succeed.
    InstanceLock game(dir.path() / "twinpath.lock");
    ASSERT_TRUE(game.held());
    std::ostringstream out, err;
    EXPECT_EQ(RunAutoplay(options, out, err), 5);
    EXPECT_NE(err.str().find("already running with the data directory " + dir.path().string()), std::string::npos)
        << err.str();
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(ReadFile(dir.prefs()), before);
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunAutoplay(options, out, err), 0) << "the game has gone: " << err.str();
  // This run does not ask to continue, so it plays a new game and changes what is stored.
  EXPECT_NE(ReadFile(dir.prefs()), before);
}

TEST(RunAutoplayTest, ContinueStartsFromTheStoredGameInTheDataDirectory) {
  TempDir dir;
  GameStateData next;
  // With this flag the stored level is the one already completed, so 3 means that play goes on at
  // level 4.
  next.loadNextLevel = true;
  next.level = 3;
  next.hintcount = 1;
  next.shufflecount = 2;
  next.score = 1234;
  next.timeRemain = 12.0f;
  next.isTimer = true;
  next.rowCount = 8;
  next.collumCount = 15;
  StoreSaved(dir.prefs(), next.ToString());
  std::ostringstream out, err;
  AutoplayOptions options;
  options.dataDir = dir.path().string();
  options.continueSaved = true;
  ASSERT_EQ(RunAutoplay(options, out, err), 0) << err.str();
  const std::string text = out.str();
  // The continued game is the saved one: timer mode, from level 4 on, with its score.
  EXPECT_NE(text.find("mode=timer seed=1 "), std::string::npos) << text;
  EXPECT_EQ(text.find("level 1 cleared"), std::string::npos) << text;
  EXPECT_EQ(text.find("level 3 cleared"), std::string::npos) << text;
  // The level lines write "level 4" without an equals sign, so the first match lies in the
  // summary. The pattern is 7 characters long, hence the + 7, and stoi stops at the space after
  // the number.
  const std::size_t at = text.find(" level=");
  ASSERT_NE(at, std::string::npos);
  EXPECT_GE(std::stoi(text.substr(at + 7)), 4);

  // The game ended in the file store: its timer-mode high score is there.
  MemoryLog log;
  FilePreferences prefs(dir.prefs(), log);
  // 1234 came with the saved game, so anything higher shows that points were added to it and the
  // total reached the file.
  EXPECT_GT(prefs.GetInt("HighscoreTimer"), 1234);
}

// A stored game with every counter at the top of the integer range before the last level: clearing that
// is a victory, and neither the score nor the player's shuffle count wraps.
TEST(AutoPlayerEdgeTest, ContinuesASavedGameAtTheTopOfEveryCounter) {
  constexpr int kMax = std::numeric_limits<int>::max();
  HeadlessPlatform hp;
  GameStateData record;
  record.loadNextLevel = true;
  // One below the last level and marked as completed, so the last level is the only one played.
  record.level = GameController::kLastLevel - 1;
  record.hintcount = kMax;
  record.shufflecount = kMax;
  // The first pair is worth 10 points and only 5 fit below the maximum, so the score has to stop
  // at kMax from the first pair on.
  record.score = kMax - 5;
  record.timeRemain = 300.0f;
  hp.prefs().SetString("SavedGameState", record.ToString());
  AutoPlayer player(hp, 1);

  std::string error;
  const std::optional<GameRecord> game = player.PlayContinuedGame(kWinningSeed, error);

  ASSERT_TRUE(game.has_value()) << error;
  EXPECT_EQ(game->outcome, GameOutcome::Victory);
  EXPECT_EQ(game->level, GameController::kLastLevel);
  EXPECT_EQ(game->score, kMax);
  ASSERT_EQ(game->levels.size(), 1u);
  EXPECT_EQ(game->levels[0].level, GameController::kLastLevel);
  // A count that wrapped past the maximum would show up as negative.
  EXPECT_GE(game->shuffles, 0);
}

}  // namespace
}  // namespace twinpath
