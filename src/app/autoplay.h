#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

class GameObject;
class GameController;
class HeadlessPlatform;
class Preferences;

// `twinpath --autoplay`: whole games played on the headless platform through the real scene "main".
// The player's move is always the board's hint pair, tapped tile by tile at the tiles' places, a few
// frames apart; menus and popups are driven through their buttons. The auto-demo, a smoke test and a
// benchmark in one.

enum class AutoplayMode { Normal, Timer };

// How the player picks its pair: `hint` plays the usual hint pair, `smart` the smart hint, `solver`
// the solver's line with fair deals on. Set through the player aids' stored switches; without the
// option the stored switches stay as they are.
enum class AutoplayPolicy { Hint, Smart, Solver };

struct AutoplayOptions {
  std::uint32_t seed = 1;  // game k (from 0) is dealt from seed + k
  AutoplayMode mode = AutoplayMode::Normal;
  int games = 1;
  std::string dataDir;  // empty: an in-memory store; else DIR/prefs.json
  bool continueSaved = false;  // the first game continues the saved game
  double speed = 0.0;  // simulated seconds per real second; 0: as fast as possible
  // The house ads run (without latency); at a no-shuffle ending the player watches the rewarded video
  // whenever the popup offers it, and closes every interstitial.
  bool rescue = false;
  std::optional<AutoplayPolicy> policy;
  // "YYYY-MM-DD": every game is that day's daily deal, started from the Daily pill (mode and seed do
  // not change it).
  std::string dailyDate;
};

// Stores the two player aids' switches the policy plays with.
void ApplyPolicy(AutoplayPolicy policy, Preferences& prefs);

// Parses the options (program name and "--autoplay" excluded). Nothing, with `error` set, on a bad one.
std::optional<AutoplayOptions> ParseAutoplayOptions(const std::vector<std::string>& args, std::string& error);
std::string AutoplayUsage();

enum class GameOutcome { Victory, NoShuffle, TimedOut, Stalled };
std::string_view OutcomeName(GameOutcome outcome);  // "victory", "no-shuffle", "timed-out", "stalled"

struct LevelRecord {
  int level = 0;
  int score = 0;         // after the level's timer bonus
  double seconds = 0.0;  // simulated time the level took
  int shuffles = 0;      // automatic shuffles spent in the level
};

struct GameRecord {
  bool timerMode = false;
  std::uint32_t seed = 0;
  GameOutcome outcome = GameOutcome::Stalled;
  int level = 0;  // the level being played when the game ended
  int score = 0;
  int shuffles = 0;  // automatic shuffles of the whole game
  double seconds = 0.0;
  std::vector<LevelRecord> levels;  // every cleared level, the victorious one included
  std::string dailyDate;   // the daily deal played, or empty
  bool rescueMode = false;  // played with --rescue
  int rescues = 0;          // rewarded videos that gave the game more shuffles
};

// "level 3 cleared score=640 time=212.4 shuffles=1"
std::string FormatLevelLine(const LevelRecord& level);
// "mode=normal seed=7 result=no-shuffle level=4 score=1570 shuffles=4", with " rescues=N" in rescue mode;
// a daily deal is "mode=daily date=2026-12-25 seed=7 ..."

std::string FormatSummaryLine(const GameRecord& game);

// Plays games on `hp`, whose engine it gives the scene "main". Each game starts from a freshly loaded
// scene (as after a start of the application) with the platform's random seeded anew, so a seed always
// gives the same game; the preferences store carries over from game to game.
class AutoPlayer {
 public:
  static constexpr int kFramesBetweenTaps = 6;

  explicit AutoPlayer(HeadlessPlatform& hp, int framesBetweenTaps = kFramesBetweenTaps);

  // Watch the rewarded video at a no-shuffle ending when it is offered (the house ads must be running).
  bool rescue = false;

  // Called after every simulated frame (pacing), and at every cleared level.
  std::function<void(double simulatedSeconds)> afterFrame;
  std::function<void(const LevelRecord&)> onLevelCleared;

  // Play (normal) or Timer from the main menu.
  GameRecord PlayNewGame(AutoplayMode mode, std::uint32_t seed);
  // The Daily pill with the platform's clock set to `date` ("YYYY-MM-DD").
  GameRecord PlayDailyGame(const std::string& date, std::uint32_t seed);
  // Continue from the main menu. Nothing when there is no saved game or it is rejected; `error` says
  // why and the stored text is left as it was.
  std::optional<GameRecord> PlayContinuedGame(std::uint32_t seed, std::string& error);

 private:
  void LoadFreshScene(std::uint32_t seed);
  GameRecord PlayUntilEnd(GameRecord game);
  void Frame();
  void Frames(int count);
  bool ClickNamed(std::string_view name);
  bool Shown(std::string_view name) const;
  // Shown and drawn at a size (a popup held back by the clear moment is not).
  bool Drawn(const GameObject& object) const;
  // Closes a house interstitial on screen; true when there was one.
  bool CloseInterstitial();
  // Watches the offered rewarded video to its reward and closes it; true when play went on.
  bool WatchRescueVideo(const GameController& controller);
  void ObserveShuffles();

  HeadlessPlatform& hp_;
  int framesBetweenTaps_;
  // The running scene's game controller, looked up once per scene.
  const GameController* game_ = nullptr;
  double simulated_ = 0.0;
  int lastShuffleCount_ = 0;
  int shufflesSpent_ = 0;
};

// Runs the games the options ask for, printing a line per cleared level and a summary per game to
// `out`, errors to `err`. Returns the process exit code: 0, or 2 when a saved game cannot be continued.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace twinpath
