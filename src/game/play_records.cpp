/*
 * Passes the events of a game on to the statistics, the high-score table and the daily results of
 * the current store. Play time gathers in levelSeconds_ between a level's start and its clear,
 * which hands it to the statistics.
 */
#include "game/play_records.h"

#include "platform/clock.h"
#include "platform/preferences.h"

namespace twinpath {

PlayRecords::Books& PlayRecords::Of(const Services& services) {
  // Another store or log rebuilds all the books, so no cached value of the old store is served;
  // references from an earlier call then no longer hold.
  if (!books_ || books_->prefs != services.prefs || books_->log != services.log) {
    books_.emplace(*services.prefs, *services.log);
  }
  return *books_;
}

void PlayRecords::LevelStarted(const Services& services, RecordMode mode, int level) {
  levelSeconds_ = 0.0;
  Of(services).statistics.LevelStarted(mode, level);
}

void PlayRecords::LevelCleared(const Services& services, RecordMode mode, int level) {
  // The time must be handed over before it is set back to zero.
  Of(services).statistics.LevelCleared(mode, level, levelSeconds_);
  levelSeconds_ = 0.0;
}

int PlayRecords::BestScore(const Services& services, RecordMode mode) {
  const std::vector<HighScoreTable::Entry>& table = Of(services).table.Read(mode);
  return table.empty() ? 0 : table.front().score;
}

void PlayRecords::GameEnded(const Services& services, RecordMode mode, int score, int level, bool won,
                            const std::string& date) {
  Books& books = Of(services);
  // Lives to the end of the method, so it spans both record updates below.
  PreferencesBatch batch(*services.prefs);
  books.statistics.GameEnded(mode, score, level, won);
  books.table.Add(mode, {score, level, date});
}

void PlayRecords::GameGivenUp(const Services& services, RecordMode mode) {
  Of(services).statistics.GameGivenUp(mode);
}

bool PlayRecords::DailyEnded(const Services& services, const std::string& date, const DailyResults::Result& result) {
  return Of(services).daily.Record(date, result);
}

std::string PlayRecords::Today(const Services& services) {
  // Without a clock the date is 1970-01-01, which the high-score table refuses as a date and
  // stores as none.
  if (services.clock == nullptr) return IsoDate(1970, 1, 1);
  const LocalDateTime now = services.clock->Now();
  return IsoDate(now.year, now.month, now.day);
}

}  // namespace twinpath
