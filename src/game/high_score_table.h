#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/record_json.h"
#include "game/record_mode.h"

namespace twinpath {

class Log;

// The ten best games of each mode, best first, each with its score, the level it reached and its
// date; stored as a JSON array under "HighscoreTable" + mode ("HighscoreTableNormal", ...). The
// "Highscore" + mode keys of the best score stay as they are, beside it.
class HighScoreTable {
 public:
  static constexpr std::size_t kSize = 10;

  struct Entry {
    int score = 0;
    int level = 0;
    std::string date;  // "YYYY-MM-DD", or empty when the clock gave no date the table keeps
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  HighScoreTable(Preferences& prefs, Log& log) : prefs_(prefs), log_(log) {}

  static std::string Key(RecordMode mode);
  // A date an entry may carry: a day of the years 2000..9999, or none.
  static bool DateKept(const std::string& date);
  // The stored table, parsed once per change of its text. Entries that are not a score from 0, a level from 1 and a date are left out
  // with one log line for the key, the others kept; text that is not a JSON array gives an empty
  // table, with one log line.
  std::vector<Entry> Read(RecordMode mode) const;
  // Adds a finished game with a score above 0 when it makes the ten best; returns its place from 0,
  // or -1. A tie goes below the games that made the score first. A date the table would not read back
  // is stored as none, with one log line.
  int Add(RecordMode mode, const Entry& entry);

 private:
  Preferences& prefs_;
  Log& log_;
  mutable std::array<CachedRecord<std::vector<Entry>>, std::size(kRecordModes)> cache_;
};

}  // namespace twinpath
