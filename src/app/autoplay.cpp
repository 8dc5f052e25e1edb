/*
 * Turns command-line words into options and plays whole games on the headless platform by clicking
 * the scene's own buttons and tiles. RunAutoplay builds the stores and the platform, then asks one
 * AutoPlayer for game after game and prints a line for each. A Play method loads a fresh scene,
 * sets the shuffle baseline, clicks a menu button and hands over to PlayUntilEnd, which loops over
 * popups and hint pairs until an outcome is reached. Simulated time and the count of spent
 * shuffles are shared state: Frame advances the first and updates the second, so frames have to be
 * run through it and not directly on the platform.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "app/art/art_catalog.h"
#include "app/house_ads.h"
#include "app/scene_main.h"
#include "app/seed_option.h"
#include "game/record_mode.h"
#include "board/board.h"
#include "board/player_aid_settings.h"
#include "frontend/menu_controller.h"
#include "game/game_controller.h"
#include "game/game_state_data.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/file_preferences.h"
#include "platform/instance_lock.h"
#include "platform/json_lines_analytics.h"
#include "platform/stream_log.h"
#include "platform/system_clock.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {

namespace {

// A game in which nothing scores for this long has stopped making progress (a fault, not a rule).
constexpr double kStallSeconds = 120.0;
// Longer than any rewarded video runs.
constexpr double kLongestVideoSeconds = 60.0;

// The whole text has to be digits: "12x" stops before the end, "-3" and " 3" do not start with a
// digit, and a number too large for the type comes back as an error code. `value` may already be
// overwritten when a number above `max` is refused.
bool ParseUnsigned(std::string_view text, unsigned long long max, unsigned long long& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value <= max;
}

// Reads in the classic locale, so the decimal sign is a point whatever the system's language.
// Reaching the end of the text is part of the test: "2.5" passes, "2.5x" leaves an x behind and
// fails, and zero or a negative number fails on the last condition.
bool ParsePositiveReal(const std::string& text, double& value) {
  if (text.empty()) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value) && value > 0.0;
}


}  // namespace

// Repeats the defaults and accepted values held by AutoplayOptions and ParseAutoplayOptions, so a
// change there has to be made here too.
std::string AutoplayUsage() {
  return "usage: twinpath [--autoplay] [--seed N] [--mode normal|timer] [--games K] [--data-dir DIR]\n"
         "                [--continue] [--speed X] [--rescue] [--policy hint|smart|solver] [--daily DATE]\n"
         "  --autoplay      play as fast as possible (without it: one game at real-time pace)\n"
         "  --seed N        game k (from 0) is dealt from seed N + k (default 1)\n"
         "  --mode M        normal (default) or timer\n"
         "  --games K       number of games to play (default 1)\n"
         "  --data-dir DIR  keep preferences and the saved game in DIR/prefs.json (default: memory)\n"
         "  --continue      the first game continues the saved game, as the Continue button does\n"
         "  --speed X       simulated seconds per real second\n"
         "  --rescue        run the house ads; watch the rewarded video for more shuffles when stuck\n"
         "  --policy P      hint: the usual hint pair; smart: the smart hint; solver: the solver's line\n"
         "                  with fair deals (sets the two player aids' switches)\n"
         "  --daily DATE    play the daily deal of DATE (YYYY-MM-DD)\n";
}

// Both switches are written for every policy, so nothing from an earlier run with the same store
// shows through. Hint stores smart hints 0 and fair deals 0, Smart stores 1 and 0, Solver stores 1
// and 1.
void ApplyPolicy(AutoplayPolicy policy, Preferences& prefs) {
  prefs.SetInt(PlayerAidSettings::kSmartHintsKey, policy == AutoplayPolicy::Hint ? 0 : 1);
  prefs.SetInt(PlayerAidSettings::kFairDealsKey, policy == AutoplayPolicy::Solver ? 1 : 0);
}

// Goes through the words from left to right and stops at the first bad one. A repeated option
// simply overwrites the earlier value, so the last one counts.
std::optional<AutoplayOptions> ParseAutoplayOptions(const std::vector<std::string>& args, std::string& error) {
  AutoplayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next word as the option's value and moves `i` onto it, so the loop does not read
    // it again as an option. The word is taken whatever it looks like: in "--mode --games" the
    // mode becomes "--games" and is refused by the check on modes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--continue") {
      options.continueSaved = true;
    } else if (arg == "--rescue") {
      options.rescue = true;
    } else if (arg == "--seed") {
      if (!value(text)) return std::nullopt;
      const std::optional<std::uint32_t> seed = ParseSeedOption(text, error);
      if (!seed) return std::nullopt;
      options.seed = *seed;
    } else if (arg == "--mode") {
      if (!value(text)) return std::nullopt;
      if (text == "normal") {
        options.mode = AutoplayMode::Normal;
      } else if (text == "timer") {
        options.mode = AutoplayMode::Timer;
      } else {
        error = "--mode wants normal or timer, not '" + text + "'";
        return std::nullopt;
      }
    } else if (arg == "--games") {
      unsigned long long games = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseUnsigned(text, 1000000ull, games) || games == 0) {
        error = "--games wants a whole number from 1 to 1000000, not '" + text + "'";
        return std::nullopt;
      }
      // The limit of 1000000 checked above keeps this conversion exact.
      options.games = static_cast<int>(games);
    } else if (arg == "--data-dir") {
      if (!value(text)) return std::nullopt;
      // An empty directory in the options means the in-memory store, so an empty value given
      // explicitly is refused rather than quietly saving nothing.
      if (text.empty()) {
        error = "--data-dir wants a directory";
        return std::nullopt;
      }
      options.dataDir = text;
    } else if (arg == "--speed") {
      if (!value(text)) return std::nullopt;
      // Zero stands for running unpaced in the options; it can only come from leaving the option
      // out.
      if (!ParsePositiveReal(text, options.speed)) {
        error = "--speed wants a positive number, not '" + text + "'";
        return std::nullopt;
      }
    } else if (arg == "--daily") {
      if (!value(text)) return std::nullopt;
      // PlayDailyGame cuts the date at fixed positions, so its form has to be settled here.
      if (!IsIsoDate(text)) {
        error = "--daily wants a date YYYY-MM-DD, not '" + text + "'";
        return std::nullopt;
      }
      options.dailyDate = text;
    } else if (arg == "--policy") {
      if (!value(text)) return std::nullopt;
      if (text == "hint") {
        options.policy = AutoplayPolicy::Hint;
      } else if (text == "smart") {
        options.policy = AutoplayPolicy::Smart;
      } else if (text == "solver") {
        options.policy = AutoplayPolicy::Solver;
      } else {
        error = "--policy wants hint, smart or solver, not '" + text + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  return options;
}

std::string_view OutcomeName(GameOutcome outcome) {
  switch (outcome) {
    case GameOutcome::Victory: return "victory";
    case GameOutcome::NoShuffle: return "no-shuffle";
    case GameOutcome::TimedOut: return "timed-out";
    case GameOutcome::Stalled: return "stalled";
  }
  // The switch has no default, which lets a compiler warn about an outcome added without a name;
  // this line answers for a value outside the enumeration.
  return "stalled";
}

// The classic locale keeps the line the same on every system, with a decimal point and no digit
// grouping. The time is rounded to one decimal: 212.44 prints as 212.4.
std::string FormatLevelLine(const LevelRecord& level) {
  std::ostringstream line;
  line.imbue(std::locale::classic());
  line << "level " << level.level << " cleared score=" << level.score << " time=" << std::fixed
       << std::setprecision(1) << level.seconds << " shuffles=" << level.shuffles;
  return line.str();
}

// A daily deal prints its date in place of the normal or timer mode. The rescue count appears
// whenever rescue mode was on, even at zero, so its absence means the mode was off.
std::string FormatSummaryLine(const GameRecord& game) {
  std::ostringstream line;
  line.imbue(std::locale::classic());
  if (!game.dailyDate.empty()) {
    line << "mode=daily date=" << game.dailyDate;
  } else {
    line << "mode=" << (game.timerMode ? "timer" : "normal");
  }
  line << " seed=" << game.seed
       << " result=" << OutcomeName(game.outcome) << " level=" << game.level << " score=" << game.score
       << " shuffles=" << game.shuffles;
  if (game.rescueMode) line << " rescues=" << game.rescues;
  return line.str();
}

// A gap below one frame is raised to one, so at least one frame runs after each tap. The scene is
// registered once here and loaded anew for each game.
AutoPlayer::AutoPlayer(HeadlessPlatform& hp, int framesBetweenTaps)
    : hp_(hp), framesBetweenTaps_(framesBetweenTaps < 1 ? 1 : framesBetweenTaps) {
  // The scene asks for the game's pictures by name; without them every one is an error line, and the
  // reason a saved game was not continued would be lost among them.
  hp_.assets().SetCatalogue(ArtCatalogue());
  RegisterMainScene(hp_.engine());
}

// The order matters. `game_` is looked up before the frame because Frame reads the shuffle counter
// through it. The seed is set after that frame, so random numbers drawn while the menu first
// appears cannot shift the deal. The time and the spent shuffles are cleared last, which drops
// whatever that frame added; the callers set the counter's baseline afterwards.
void AutoPlayer::LoadFreshScene(std::uint32_t seed) {
  hp_.engine().LoadScene(kMainSceneName);
  game_ = hp_.engine().Find<GameController>();
  // The first frame shows the main menu.
  Frame();
  hp_.random().Seed(seed);
  simulated_ = 0.0;
  shufflesSpent_ = 0;
}

// Time advances by a fixed step, however long the frame really took. Shuffles are counted before
// the callback runs.
void AutoPlayer::Frame() {
  hp_.RunFrame(HeadlessPlatform::kFrame);
  simulated_ += HeadlessPlatform::kFrame;
  ObserveShuffles();
  if (afterFrame) afterFrame(simulated_);
}

void AutoPlayer::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Refuses an object that is missing or inactive, so callers can try a button without asking first
// whether it is on screen.
bool AutoPlayer::ClickNamed(std::string_view name) {
  GameObject* object = hp_.engine().FindObject(name);
  if (object == nullptr || !object->activeInHierarchy()) return false;
  return hp_.ClickObject(*object);
}

// The player never presses Shuffle here, so every drop of the counter is a shuffle the board spent.
void AutoPlayer::ObserveShuffles() {
  if (game_ == nullptr) return;
  // Only a drop counts. With a baseline of 3 and a counter now at 2, one shuffle is added.
  if (game_->shuffleCount < lastShuffleCount_) {
    // In 64 bits: a continued game may start its counter anywhere in the integer range.
    const long long spent = static_cast<long long>(shufflesSpent_) + lastShuffleCount_ - game_->shuffleCount;
    // Stops at the largest int instead of overflowing.
    shufflesSpent_ = static_cast<int>(std::min<long long>(spent, std::numeric_limits<int>::max()));
  }
  // The baseline follows rises as well: after a reward lifts the counter from 0 to 3, a later drop
  // to 2 counts as one shuffle.
  lastShuffleCount_ = game_->shuffleCount;
}

// Stricter than Shown: an active object whose width on screen is zero does not count.
bool AutoPlayer::Drawn(const GameObject& object) const {
  return object.activeInHierarchy() && hp_.engine().WorldSize(object).x > 0.0f;
}

bool AutoPlayer::Shown(std::string_view name) const {
  const GameObject* object = hp_.engine().FindObject(name);
  return object != nullptr && object->activeInHierarchy();
}

// Returns true whether or not the click took effect. The caller then starts its loop over, so the
// close button is tried again on the next frame while the ad is still shown.
bool AutoPlayer::CloseInterstitial() {
  if (!Shown("HouseAd/Interstitial")) return false;
  // Held back with the popup while a cleared board has its moment.
  ClickNamed("HouseAd/InterstitialClose");
  Frame();
  return true;
}

bool AutoPlayer::WatchRescueVideo(const GameController& controller) {
  ClickNamed("WatchVideoButton");
  // The limit is in simulated time, so waiting for the video also lengthens the level's and the
  // game's recorded seconds.
  const double until = simulated_ + kLongestVideoSeconds;
  // The reward ends the dead end; play goes on once the video's card is closed.
  while (controller.ending() == GameController::Ending::NoShuffle && Shown("HouseAd/Video") && simulated_ < until) {
    Frame();
  }
  if (Shown("HouseAd/Video")) ClickNamed("HouseAd/VideoClose");
  Frame();
  // Success is judged by the game running again, not by the video having been shown.
  return controller.isPlaying;
}

GameRecord AutoPlayer::PlayNewGame(AutoplayMode mode, std::uint32_t seed) {
  LoadFreshScene(seed);
  // Set before the click, so that a shuffle spent while the first board is dealt is seen as a drop
  // by the ObserveShuffles below.
  lastShuffleCount_ = 3;  // what a new game starts with
  GameRecord game;
  game.seed = seed;
  ClickNamed(mode == AutoplayMode::Timer ? "TimerButton" : "PlayButton");
  ObserveShuffles();
  return PlayUntilEnd(std::move(game));
}

GameRecord AutoPlayer::PlayDailyGame(const std::string& date, std::uint32_t seed) {
  LoadFreshScene(seed);
  LocalDateTime day;
  // Needs the form YYYY-MM-DD: "2026-12-25" gives 2026, 12 and 25. std::stoi throws on text that
  // does not start with a number.
  day.year = std::stoi(date.substr(0, 4));
  day.month = std::stoi(date.substr(5, 2));
  day.day = std::stoi(date.substr(8, 2));
  day.hour = 10;
  // The clock has to show the day before the Daily button is clicked.
  hp_.clock().Set(day);
  lastShuffleCount_ = 3;
  GameRecord game;
  game.seed = seed;
  game.dailyDate = date;
  ClickNamed("DailyButton");
  ObserveShuffles();
  return PlayUntilEnd(std::move(game));
}

std::optional<GameRecord> AutoPlayer::PlayContinuedGame(std::uint32_t seed, std::string& error) {
  LoadFreshScene(seed);
  const std::string text = hp_.prefs().GetString(kSavedGameKey, "");
  if (text.empty()) {
    error = "no saved game to continue";
    return std::nullopt;
  }
  // The counter the continued game starts from; a reload without a move spends one at once.
  MemoryLog scratch;
  // Parsed here only to learn the counter; the button below does the actual continuing. The
  // separate log keeps complaints from this reading out of the platform's log.
  if (auto record = GameStateData::FromString(text, scratch)) {
    // The next level adds one, stopping at the top of the range as the game's counter does.
    lastShuffleCount_ = record->shufflecount;
    // A save holding 2 that leads to the next level gives a baseline of 3, so a counter of 2 after
    // the click means one shuffle was spent.
    if (record->loadNextLevel && lastShuffleCount_ < std::numeric_limits<int>::max()) ++lastShuffleCount_;
  }
  // Remembered so that only an error logged by the click is reported as the reason, not one left
  // from earlier.
  const std::size_t errorsBefore = hp_.log().errors().size();
  ClickNamed("ContinueButton");
  const MenuController* menu = hp_.engine().Find<MenuController>();
  if (menu == nullptr || menu->gameState != MenuController::IN_GAME) {
    const auto& errors = hp_.log().errors();
    error = errors.size() > errorsBefore ? errors.back() : std::string("the saved game was not continued");
    return std::nullopt;
  }
  ObserveShuffles();
  GameRecord game;
  game.seed = seed;
  return PlayUntilEnd(std::move(game));
}

// Expects a game already started by a menu button. Each pass deals with one thing in a fixed
// order: ad, popups, stall, then a move. The order keeps the player from tapping tiles while
// something lies over the board.
GameRecord AutoPlayer::PlayUntilEnd(GameRecord game) {
  Engine& engine = hp_.engine();
  GameController* controller = engine.Find<GameController>();
  MenuController* menu = engine.Find<MenuController>();
  Board* board = controller->gameBoard;

  double levelStart = simulated_;
  int levelShufflesStart = shufflesSpent_;
  double lastProgress = simulated_;
  int lastScore = controller->score;

  // Has to run before the next level's button is clicked, since it reads the level and score from
  // the controller while they still belong to the cleared level. A level begun at 40.0 and cleared
  // at 252.4 is recorded as 212.4 seconds.
  auto levelCleared = [&] {
    LevelRecord level;
    level.level = controller->level;
    level.score = controller->score;
    level.seconds = simulated_ - levelStart;
    level.shuffles = shufflesSpent_ - levelShufflesStart;
    game.levels.push_back(level);
    if (onLevelCleared) onLevelCleared(level);
  };

  game.rescueMode = rescue;
  for (;;) {
    // The player closes an interstitial before anything else.
    if (CloseInterstitial()) continue;
    if (menu->popupComplete->activeSelf()) {
      // The cleared board has its moment before the popup grows in: the player waits for it.
      if (!Drawn(*menu->popupComplete)) {
        Frame();
        continue;
      }
      levelCleared();
      ClickNamed("NextLevelButton");
      lastShuffleCount_ = controller->shuffleCount;  // a new level brings one more
      // The stall limit starts afresh with each level.
      levelStart = lastProgress = simulated_;
      levelShufflesStart = shufflesSpent_;
      continue;
    }
    if (menu->popupWin->activeSelf()) {
      // The last level ends in the win popup instead of the level popup, so it is recorded here.
      levelCleared();
      game.outcome = GameOutcome::Victory;
      break;
    }
    if (menu->popupNoShuffle->activeSelf()) {
      // The video is started only when rescue is on and the button is offered, because the
      // conditions are tested from left to right. If play does not resume, the game ends as for a
      // player without rescue.
      if (rescue && menu->buttonWatchVideo->activeInHierarchy() && WatchRescueVideo(*controller)) {
        ++game.rescues;
        // Otherwise the time spent on the video would count toward the stall limit.
        lastProgress = simulated_;
        continue;
      }
      game.outcome = GameOutcome::NoShuffle;
      break;
    }
    if (menu->popupTimedOut->activeSelf()) {
      game.outcome = GameOutcome::TimedOut;
      break;
    }
    // Any change of score counts as progress, a fall included.
    if (controller->score != lastScore) {
      lastScore = controller->score;
      lastProgress = simulated_;
    }
    if (simulated_ - lastProgress > kStallSeconds) {
      game.outcome = GameOutcome::Stalled;
      break;
    }

    // Both tiles are taken before the first tap, so the second tap goes to the partner of the
    // first even if the board picks a new hint in between.
    const Ref<Box> first = board->hint1;
    const Ref<Box> second = board->hint2;
    if (controller->isPlaying && board->IsOnBoard(first.get()) && board->IsOnBoard(second.get())) {
      hp_.ClickObject(first->gameObject());
      ObserveShuffles();
      Frames(framesBetweenTaps_);
      // Frames have passed since the first tap: time may have run out or the tile may have gone,
      // so both are checked again.
      if (controller->isPlaying && board->IsOnBoard(second.get())) {
        hp_.ClickObject(second->gameObject());
        ObserveShuffles();
      }
      Frames(framesBetweenTaps_);
    } else {
      // With no pair to tap, a single frame lets animations and popups move on before everything
      // is looked at again.
      Frame();
    }
  }

  game.timerMode = controller->isTimerMode;
  game.level = controller->level;
  game.score = controller->score;
  game.shuffles = shufflesSpent_;
  game.seconds = simulated_;
  return game;
}

// Returns 2 when the data directory cannot be created or the saved game cannot be continued, and 5
// when another copy holds the directory. The log, the lock and the clock are declared before the
// platform, so they are destroyed after it and the stores it owns.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
  // The file store's error lines, before the platform (and its log) exists.
  StreamLog storeLog(err, err, /*debugEnabled=*/false);
  std::unique_ptr<Preferences> prefs;
  // One copy per data directory, as for the window: a game running there keeps its saved game.
  std::optional<InstanceLock> running;
  if (!options.dataDir.empty()) {
    std::error_code ec;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
      err << "twinpath: cannot create " << options.dataDir << ": " << ec.message() << '\n';
      return 2;
    }
    // The lock comes before the preferences are opened, so a second copy leaves without touching
    // them.
    running.emplace(std::filesystem::path(options.dataDir) / "twinpath.lock");
    if (running->takenByAnother()) {
      err << "twinpath: the game is already running with the data directory " << options.dataDir << '\n';
      return 5;
    }
    prefs = std::make_unique<FilePreferences>(std::filesystem::path(options.dataDir) / "prefs.json", storeLog);
  }
  // With a data directory, the analytics events go to DIR/analytics.jsonl, stamped with the real time.
  SystemClock wallClock;
  std::unique_ptr<Analytics> analytics;
  if (!options.dataDir.empty()) {
    analytics = std::make_unique<JsonLinesAnalytics>(std::filesystem::path(options.dataDir) / "analytics.jsonl",
                                                     storeLog, wallClock);
  }
  std::unique_ptr<AdService> ads;
  if (options.rescue) ads = std::make_unique<OfflineAdService>(HouseAdConfig(/*latencySeconds=*/0.0));
  HeadlessPlatform hp(options.seed, std::move(prefs), std::move(ads), std::move(analytics));
  // Done before the first scene is loaded. Without the option the stored switches stay untouched.
  if (options.policy) ApplyPolicy(*options.policy, hp.prefs());
  AutoPlayer player(hp);
  player.rescue = options.rescue;

  if (options.speed > 0.0) {
    const auto realStart = std::chrono::steady_clock::now();
    double offset = 0.0;  // simulated time of the games already played
    double lastSimulated = 0.0;
    player.afterFrame = [&, realStart](double simulated) {
      if (simulated < lastSimulated) offset += lastSimulated;  // a new game restarted the count
      lastSimulated = simulated;
      const double realSeconds = (offset + simulated) / options.speed;
      std::this_thread::sleep_until(realStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(realSeconds)));
    };
  }
  // std::endl flushes, so each line can be read while a long run is still going.
  player.onLevelCleared = [&out](const LevelRecord& level) { out << FormatLevelLine(level) << std::endl; };

  for (int k = 0; k < options.games; ++k) {
    // Unsigned arithmetic wraps: a start of 4294967295 gives game 1 the seed 0.
    const std::uint32_t seed = options.seed + static_cast<std::uint32_t>(k);
    GameRecord game;
    // Continuing comes before the daily deal and the mode, but for the first game only; later
    // games follow the other options. A failure ends the whole run.
    if (k == 0 && options.continueSaved) {
      std::string error;
      std::optional<GameRecord> continued = player.PlayContinuedGame(seed, error);
      if (!continued) {
        err << "twinpath: cannot continue: " << error << '\n';
        return 2;
      }
      game = std::move(*continued);
    } else if (!options.dailyDate.empty()) {
      game = player.PlayDailyGame(options.dailyDate, seed);
    } else {
      game = player.PlayNewGame(options.mode, seed);
    }
    out << FormatSummaryLine(game) << std::endl;
  }
  return 0;
}

}  // namespace twinpath
