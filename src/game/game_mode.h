#pragma once

#include <string>

#include "game/record_mode.h"

namespace twinpath {

// The kind of game being played: normal, timer (relaxed: twice the time), or the daily deal with its
// date. It is asked wherever the answer matters: which records the game counts in and under which
// date, whether it is kept as the saved game (and so whether starting it replaces one), how long a
// level lasts, what the top bar calls it.
class GameMode {
 public:
  enum class Kind { Normal, Timer, RelaxedTimer, Daily };

  // The seconds of a level in timer mode, and the scale of every time bar.
  static constexpr float kSecondsPerLevel = 300.0f;

  static GameMode Normal() { return GameMode(Kind::Normal, {}); }
  static GameMode Timer() { return GameMode(Kind::Timer, {}); }
  // Timer mode with twice the seconds per level; its scores are kept apart from the timer's.
  static GameMode RelaxedTimer() { return GameMode(Kind::RelaxedTimer, {}); }
  static GameMode Timer(bool relaxed) { return relaxed ? RelaxedTimer() : Timer(); }
  // `date` is "YYYY-MM-DD", the day whose deal is played; its results are filed under it even when
  // the game ends after midnight.
  static GameMode Daily(std::string date) { return GameMode(Kind::Daily, std::move(date)); }

  Kind kind() const { return kind_; }
  // The clock counts down: timer mode, relaxed or not.
  bool timer() const { return kind_ == Kind::Timer || kind_ == Kind::RelaxedTimer; }
  bool relaxed() const { return kind_ == Kind::RelaxedTimer; }
  bool daily() const { return kind_ == Kind::Daily; }
  // The daily deal's date; empty in any other game.
  const std::string& date() const { return date_; }
  RecordMode records() const {
    switch (kind_) {
      case Kind::Timer: return RecordMode::Timer;
      case Kind::RelaxedTimer: return RecordMode::RelaxedTimer;
      case Kind::Daily: return RecordMode::Daily;
      case Kind::Normal: break;
    }
    return RecordMode::Normal;
  }
  // A level's seconds: every level starts with them in timer mode, and they fill the time bar.
  float secondsPerLevel() const { return relaxed() ? 2.0f * kSecondsPerLevel : kSecondsPerLevel; }
  // Kept as the saved game for Continue, and deleted when lost. The daily deal is played in one go:
  // it never touches the saved game, so a saved game of another mode stays to be continued.
  bool saved() const { return kind_ != Kind::Daily; }

  friend bool operator==(const GameMode&, const GameMode&) = default;

 private:
  GameMode(Kind kind, std::string date) : kind_(kind), date_(std::move(date)) {}
  Kind kind_;
  std::string date_;
};

}  // namespace twinpath
