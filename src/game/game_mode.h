#pragma once

#include <string>

#include "game/record_mode.h"

namespace twinpath {

// The kind of game being played: normal, timer, or the daily deal with its date. It is asked wherever
// the answer matters: which records the game counts in and under which date, whether it is kept as
// the saved game (and so whether starting it replaces one), what the top bar calls it.
class GameMode {
 public:
  enum class Kind { Normal, Timer, Daily };

  static GameMode Normal() { return GameMode(Kind::Normal, {}); }
  static GameMode Timer() { return GameMode(Kind::Timer, {}); }
  // `date` is "YYYY-MM-DD", the day whose deal is played; its results are filed under it even when
  // the game ends after midnight.
  static GameMode Daily(std::string date) { return GameMode(Kind::Daily, std::move(date)); }

  Kind kind() const { return kind_; }
  bool timer() const { return kind_ == Kind::Timer; }
  bool daily() const { return kind_ == Kind::Daily; }
  // The daily deal's date; empty in any other game.
  const std::string& date() const { return date_; }
  RecordMode records() const {
    return kind_ == Kind::Daily ? RecordMode::Daily : kind_ == Kind::Timer ? RecordMode::Timer : RecordMode::Normal;
  }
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
