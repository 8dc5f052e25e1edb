#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/record_json.h"

namespace twinpath {

class Log;
class Preferences;
class Words;

// The daily deal's record of each day: the best game played on that day's deal (the furthest level,
// then the higher score, then fewer shuffles), stored under "DailyResults" as one JSON object
// {"YYYY-MM-DD": [level, score, shuffles], ...} of the last kKeptDays days played; and the streak of
// days played in a row, whose best is kept under "DailyBestStreak".
class DailyResults {
 public:
  static constexpr const char* kKey = "DailyResults";
  static constexpr const char* kBestStreakKey = "DailyBestStreak";
  static constexpr std::size_t kKeptDays = 400;

  struct Result {
    int level = 0;  // the level reached
    int score = 0;
    int shuffles = 0;  // used in the game, by the player and automatically
    friend bool operator==(const Result&, const Result&) = default;
  };

  DailyResults(Preferences& prefs, Log& log) : prefs_(prefs), log_(log) {}

  // Every kept day, parsed once per change of the stored text. Entries that are not a date with three counts are left out with one log line for
  // the key, the others kept.
  std::map<std::string, Result> Read() const;
  std::optional<Result> Of(const std::string& date) const;
  // Keeps the game when it is the day's best; true when it is.
  bool Record(const std::string& date, const Result& result);
  // Days in a row with a daily game, up to `today`, or up to the day before while today has none yet.
  int Streak(const std::string& today) const;
  int BestStreak() const;

  // The line "Copy result" puts on the clipboard, in `words`' language (its date and numbers too).
  static std::string ResultLine(const std::string& date, const Result& result, const Words& words);
  // Days since 1970-01-01 of a "YYYY-MM-DD" date (the date must be one).
  static int DayNumber(const std::string& date);

 private:
  // What Read gives, without the copy.
  const std::map<std::string, Result>& Days() const;
  Preferences& prefs_;
  Log& log_;
  mutable CachedRecord<std::map<std::string, Result>> cache_;
};

}  // namespace twinpath
