#pragma once

#include <array>
#include <string>

#include "game/record_json.h"
#include "game/record_mode.h"

namespace twinpath {

class Log;

// What the player has done in each mode, for the statistics screen: games played (ended for good: a
// victory, a time-out, a dead end not rescued, a game given up) and won, the best score and level, wins in a row, and per level
// how often it was started and cleared and the time the clears took. Stored as one JSON object per
// mode under "Stats" + mode ("StatsNormal", ...).
class Statistics {
 public:
  static constexpr int kLevels = 13;

  struct Level {
    int started = 0;
    int cleared = 0;
    double seconds = 0.0;  // all clears together, time in play
    friend bool operator==(const Level&, const Level&) = default;
  };
  struct Mode {
    int played = 0;
    int won = 0;
    int bestScore = 0;
    int bestLevel = 0;
    int streak = 0;  // wins in a row up to the last game
    int bestStreak = 0;
    std::array<Level, kLevels> levels{};
    friend bool operator==(const Mode&, const Mode&) = default;
  };

  Statistics(Preferences& prefs, Log& log) : prefs_(prefs), log_(log) {}

  static std::string Key(RecordMode mode);
  // The stored figures, parsed once per change of their text; a value that is not such a record (a member missing, negative, not a whole
  // number, too large, a level list of another length) is refused whole with one log line, and the
  // mode starts from nothing.
  Mode Read(RecordMode mode) const;
  void LevelStarted(RecordMode mode, int level);
  void LevelCleared(RecordMode mode, int level, double seconds);
  void GameEnded(RecordMode mode, int score, int level, bool won);
  // Played, not won: the run of wins ends. Its score and level are no records.
  void GameGivenUp(RecordMode mode);

 private:
  void Write(RecordMode mode, const Mode& figures);
  Preferences& prefs_;
  Log& log_;
  mutable std::array<CachedRecord<Mode>, std::size(kRecordModes)> cache_;
};

}  // namespace twinpath
