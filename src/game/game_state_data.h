#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_mode.h"

namespace twinpath {

class Log;

// The preferences key the saved game is stored under; the empty string there means none.
inline constexpr std::string_view kSavedGameKey = "SavedGameState";

// The saved game, stored as JSON text under kSavedGameKey. Field names and order are the stored
// form: do not rename or reorder.
struct GameStateData {
  bool loadNextLevel = false;
  int level = 0;
  int hintcount = 0;
  int shufflecount = 0;
  int score = 0;
  float timeRemain = 0.0f;
  bool isTimer = false;
  int rowCount = 0;     // rows of the playing area
  int collumCount = 0;  // columns of the playing area
  std::vector<int> boardData;

  // One JSON object whose members are the fields above, in order.
  std::string ToString() const;
  // Parses a record; members are matched by name and a missing member keeps its default. Text that is
  // not a record of this shape gives nothing, with one error-log line naming the fault; text longer or
  // nested deeper than any record (see JsonLimits) is refused before it is parsed.
  static std::optional<GameStateData> FromString(const std::string& data, Log& log);
  // Checks a parsed record before it is continued: a level of at least 1, a timeRemain from 0 to a
  // full level (`levelSeconds`: the relaxed timer's is longer), and, unless loadNextLevel, the board
  // (see CheckBoardLayout) with at least one tile. Logs one error line and returns false on the first
  // fault.
  bool Validate(int pictureCount, Log& log, float levelSeconds = GameMode::kSecondsPerLevel) const;
};

}  // namespace twinpath
