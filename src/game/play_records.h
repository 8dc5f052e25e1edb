#pragma once

#include <optional>
#include <string>

#include "game/daily_results.h"
#include "game/high_score_table.h"
#include "game/record_mode.h"
#include "game/statistics.h"
#include "platform/platform.h"

namespace twinpath {

// Keeps the statistics and the high-score table up to date as a game goes: each level's start, its
// time in play and its clear, and the end of the game with the date of the day it ended. The records
// are read through one set kept for the store, so each is parsed once per change of its stored text,
// and what one moment changes in several records is written in one batch.
class PlayRecords {
 public:
  // A new game: no shuffle used yet.
  void GameStarted() { shufflesUsed_ = 0; }
  void ShuffleUsed() { ++shufflesUsed_; }
  int shufflesUsed() const { return shufflesUsed_; }
  void LevelStarted(const Services& services, RecordMode mode, int level);
  void Played(double seconds) { levelSeconds_ += seconds; }
  // A saved level goes on: its time before the save is not known, it counts from here.
  void LevelContinued() { levelSeconds_ = 0.0; }
  void LevelCleared(const Services& services, RecordMode mode, int level);
  // The best score of the mode's table before this game.
  int BestScore(const Services& services, RecordMode mode);
  // A game that ended for good (won, timed out, a dead end not rescued), filed under `date`.
  void GameEnded(const Services& services, RecordMode mode, int score, int level, bool won, const std::string& date);
  // A game given up midway: it was played, and it ends a run of wins; its score is no record.
  void GameGivenUp(const Services& services, RecordMode mode);
  // A daily deal of `date` ended for good with `result`: kept when it is that day's best.
  bool DailyEnded(const Services& services, const std::string& date, const DailyResults::Result& result);
  // "YYYY-MM-DD" of the local day now.
  static std::string Today(const Services& services);

 private:
  struct Books {
    Books(Preferences& prefs, Log& log) : prefs(&prefs), log(&log), statistics(prefs, log), table(prefs, log), daily(prefs, log) {}
    Preferences* prefs;
    Log* log;
    Statistics statistics;
    HighScoreTable table;
    DailyResults daily;
  };
  // The records of `services`' store, made on first use and again only for another store.
  Books& Of(const Services& services);

  std::optional<Books> books_;
  double levelSeconds_ = 0.0;
  int shufflesUsed_ = 0;
};

}  // namespace twinpath
