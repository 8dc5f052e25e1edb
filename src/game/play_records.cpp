#include "game/play_records.h"

#include "game/high_score_table.h"
#include "game/statistics.h"
#include "platform/clock.h"

namespace twinpath {

void PlayRecords::LevelStarted(const Services& services, RecordMode mode, int level) {
  levelSeconds_ = 0.0;
  Statistics(*services.prefs, *services.log).LevelStarted(mode, level);
}

void PlayRecords::LevelCleared(const Services& services, RecordMode mode, int level) {
  Statistics(*services.prefs, *services.log).LevelCleared(mode, level, levelSeconds_);
  levelSeconds_ = 0.0;
}

int PlayRecords::BestScore(const Services& services, RecordMode mode) const {
  const std::vector<HighScoreTable::Entry> table = HighScoreTable(*services.prefs, *services.log).Read(mode);
  return table.empty() ? 0 : table.front().score;
}

void PlayRecords::GameEnded(const Services& services, RecordMode mode, int score, int level, bool won,
                            const std::string& date) {
  Statistics(*services.prefs, *services.log).GameEnded(mode, score, level, won);
  HighScoreTable(*services.prefs, *services.log).Add(mode, {score, level, date});
}

void PlayRecords::GameGivenUp(const Services& services, RecordMode mode) {
  Statistics(*services.prefs, *services.log).GameGivenUp(mode);
}

std::string PlayRecords::Today(const Services& services) {
  if (services.clock == nullptr) return IsoDate(1970, 1, 1);
  const LocalDateTime now = services.clock->Now();
  return IsoDate(now.year, now.month, now.day);
}

}  // namespace twinpath
