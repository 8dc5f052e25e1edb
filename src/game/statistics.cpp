/*
 * Keeps each mode's figures as one JSON record that is read, changed and stored as a whole. The
 * event methods take a copy from Read, alter it and give it to Write, which renews the stored text
 * and the cache slot together. ReadFigures decides what is accepted when text is parsed, and one
 * fault there empties the mode's figures, so the event methods have to keep the relations it
 * checks, such as no more wins than games.
 */
#include "game/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/record_json.h"
#include "platform/json.h"
#include "platform/log.h"

namespace twinpath {

namespace {

// One more of a count, stopping at the top of the range rather than wrapping round.
int OneMore(int n) { return n < std::numeric_limits<int>::max() ? n + 1 : n; }

// A fault in the record, or nothing when `figures` holds it.
std::optional<std::string> ReadFigures(const ParsedJson& json, Statistics::Mode& figures) {
  if (!json.is_object()) return "not an object";
  struct Field {
    const char* name;
    int* into;
  };
  // Values go into the figures as they are read, so after a fault the figures are partly filled
  // and the caller must discard them.
  for (const Field& f : {Field{"played", &figures.played}, Field{"won", &figures.won},
                         Field{"bestScore", &figures.bestScore}, Field{"bestLevel", &figures.bestLevel},
                         Field{"streak", &figures.streak}, Field{"bestStreak", &figures.bestStreak}}) {
    const std::optional<int> value = CountMember(json, f.name);
    if (!value) return std::string("\"") + f.name + "\" is missing or not a count";
    *f.into = *value;
  }
  if (figures.won > figures.played) return "more games won than played";
  const auto levels = json.find("levels");
  // The exact length matters beyond the format: the loop below uses the list's index on the fixed
  // array of levels.
  if (levels == json.end() || !levels->is_array() || levels->size() != Statistics::kLevels) {
    return "\"levels\" is not a list of " + std::to_string(Statistics::kLevels);
  }
  for (std::size_t i = 0; i < levels->size(); ++i) {
    const ParsedJson& entry = (*levels)[i];
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_number_integer() || !entry[1].is_number_integer() ||
        !entry[2].is_number()) {
      return "level " + std::to_string(i + 1) + " is not [started, cleared, seconds]";
    }
    const std::int64_t started = entry[0].get<std::int64_t>();
    const std::int64_t cleared = entry[1].get<std::int64_t>();
    const double seconds = entry[2].get<double>();
    // Since cleared may not exceed started, the one upper limit on started bounds both before the
    // casts to int. For example [5, 3, 120.5] is accepted and [3, 5, 120.5] is refused.
    if (started < 0 || cleared < 0 || cleared > started || started > std::numeric_limits<int>::max() ||
        !std::isfinite(seconds) || seconds < 0.0) {
      return "level " + std::to_string(i + 1) + " holds figures out of range";
    }
    figures.levels[i] = {static_cast<int>(started), static_cast<int>(cleared), seconds};
  }
  return std::nullopt;
}

// Guards the index level - 1 in the level methods; a level outside 1 to 13 leaves the record
// untouched.
bool CountsLevel(int level) { return level >= 1 && level <= Statistics::kLevels; }

}  // namespace

std::string Statistics::Key(RecordMode mode) { return "Stats" + std::string(RecordModeName(mode)); }

Statistics::Mode Statistics::Read(RecordMode mode) const {
  const std::string key = Key(mode);
  return cache_[static_cast<std::size_t>(mode)].Get(prefs_, key, [&](const std::string& text) -> Mode {
    const std::optional<ParsedJson> parsed = ParseRecord(text, key, log_);
    if (!parsed) return {};
    Mode figures;
    // A fault returns fresh figures instead of the partly filled ones, and the cache keeps that
    // result, so the same text is not parsed or logged again.
    if (std::optional<std::string> fault = ReadFigures(*parsed, figures)) {
      log_.Error("Preference " + key + " refused: " + *fault + "; the figures start afresh");
      return {};
    }
    return figures;
  });
}

void Statistics::Write(RecordMode mode, const Mode& figures) {
  Json levels = Json::array();
  // The order started, cleared, seconds is the one ReadFigures expects by position; change both
  // together.
  for (const Level& l : figures.levels) levels.push_back(Json::array({l.started, l.cleared, l.seconds}));
  const Json json = {{"played", figures.played},         {"won", figures.won},
                     {"bestScore", figures.bestScore},   {"bestLevel", figures.bestLevel},
                     {"streak", figures.streak},         {"bestStreak", figures.bestStreak},
                     {"levels", levels}};
  cache_[static_cast<std::size_t>(mode)].Put(prefs_, Key(mode), figures, json.dump());
}

void Statistics::LevelStarted(RecordMode mode, int level) {
  if (!CountsLevel(level)) return;
  Mode figures = Read(mode);
  Level& l = figures.levels[static_cast<std::size_t>(level - 1)];
  l.started = OneMore(l.started);
  Write(mode, figures);
}

void Statistics::LevelCleared(RecordMode mode, int level, double seconds) {
  if (!CountsLevel(level)) return;
  Mode figures = Read(mode);
  Level& l = figures.levels[static_cast<std::size_t>(level - 1)];
  // A level continued from a record made by an older version was never counted as started.
  l.started = std::max(l.started, OneMore(l.cleared));
  // Started was raised first so that cleared cannot pass it. From 2 started and 2 cleared both
  // become 3; from 5 started and 2 cleared, started stays 5 and cleared becomes 3.
  l.cleared = OneMore(l.cleared);
  // A time that is not finite or is negative is left out, because ReadFigures would refuse the
  // whole record for it; the clear itself still counts.
  if (std::isfinite(seconds) && seconds > 0.0) l.seconds += seconds;
  Write(mode, figures);
}

void Statistics::GameEnded(RecordMode mode, int score, int level, bool won) {
  Mode figures = Read(mode);
  // Played rises with every ended game, won or not, which keeps won from exceeding it.
  figures.played = OneMore(figures.played);
  if (won) figures.won = OneMore(figures.won);
  figures.bestScore = std::max(figures.bestScore, std::max(score, 0));
  figures.bestLevel = std::max(figures.bestLevel, std::max(level, 0));
  // The run is updated before its best is taken, so this win is included. Two wins, a loss and a
  // win give runs of 1, 2, 0 and 1, with a best of 2.
  figures.streak = won ? OneMore(figures.streak) : 0;
  figures.bestStreak = std::max(figures.bestStreak, figures.streak);
  Write(mode, figures);
}

void Statistics::GameGivenUp(RecordMode mode) {
  Mode figures = Read(mode);
  figures.played = OneMore(figures.played);
  figures.streak = 0;
  Write(mode, figures);
}

}  // namespace twinpath
