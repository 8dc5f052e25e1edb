/*
 * Turns a saved game record into JSON text and back, and decides whether a record read back can be
 * continued. FromString parses the text within size limits, then a RecordReader copies the members
 * one after another into a record that starts from its defaults. That step checks types only; the
 * values are judged by Validate, which has to be called separately before the record is used. Each
 * refusal writes an error to the log and comes back as nullopt or false.
 */
#include "game/game_state_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "board/board_layout_check.h"
#include "game/game_controller.h"
#include "platform/bounded_json.h"
#include "platform/json.h"
#include "platform/log.h"

namespace twinpath {

namespace {

constexpr const char* kUnreadable = "Saved game unreadable: ";
constexpr const char* kRejected = "Saved game rejected: ";

// Unsigned values are compared in their own type first: 18446744073709551615 converted to int64
// would become -1 and pass the range check below. A value held as floating point is refused, even
// a whole one.
bool IsInt32(const ParsedJson& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  return false;
}

// Doubles beyond a float's range become infinities explicitly (the plain conversion would be
// undefined), so that Validate can refuse them.
float ToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  // NaN fails both comparisons above and stays NaN here; the isfinite test in Validate refuses it
  // along with the infinities.
  return static_cast<float>(value);
}

// Reads the members of a parsed object into a record; the first member of a wrong type is reported.
class RecordReader {
 public:
  RecordReader(const ParsedJson& object, Log& log) : object_(object), log_(log) {}

  // As in the other readers, a missing member is no fault: the field keeps its default and the
  // result is true unless an earlier member failed.
  bool Bool(const char* name, bool& field) {
    const ParsedJson* value = Member(name);
    if (value == nullptr) return ok_;
    if (!value->is_boolean()) return Fault(name, "is not true or false");
    field = value->get<bool>();
    return true;
  }

  bool Int(const char* name, int& field) {
    const ParsedJson* value = Member(name);
    if (value == nullptr) return ok_;
    if (!IsInt32(*value)) return Fault(name, "is not a 32-bit integer");
    field = value->get<int>();
    return true;
  }

  bool Number(const char* name, float& field) {
    const ParsedJson* value = Member(name);
    if (value == nullptr) return ok_;
    if (!value->is_number()) return Fault(name, "is not a number");
    field = ToFloat(value->get<double>());
    return true;
  }

  bool IntList(const char* name, std::vector<int>& field) {
    const ParsedJson* value = Member(name);
    if (value == nullptr) return ok_;
    if (!value->is_array()) return Fault(name, "is not an array");
    // Filled apart from `field`, so a bad entry leaves the field as it was. Entries are counted
    // from 0 in the message: in [4, 7, "x"] entry 2 is reported.
    std::vector<int> list;
    list.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
      const ParsedJson& entry = (*value)[i];
      if (!IsInt32(entry)) {
        return Fault(name, "entry " + std::to_string(i) + " is not a 32-bit integer");
      }
      list.push_back(entry.get<int>());
    }
    field = std::move(list);
    return true;
  }

 private:
  // The pointer leads into the parsed object and is valid only as long as that object is.
  const ParsedJson* Member(const char* name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  // Returns false in every case, so a reader can log and fail in one statement.
  bool Fault(const char* name, const std::string& what) {
    log_.Error(std::string(kUnreadable) + "member " + name + " " + what);
    ok_ = false;
    return false;
  }

  // Held by reference: the parsed object and the log must outlive the reader.
  const ParsedJson& object_;
  Log& log_;
  bool ok_ = true;
};

}  // namespace

// The keys must match those FromString reads, spelling included: a key changed on one side would
// count as missing there and silently leave the default.
std::string GameStateData::ToString() const {
  Json json;
  json["loadNextLevel"] = loadNextLevel;
  json["level"] = level;
  json["hintcount"] = hintcount;
  json["shufflecount"] = shufflecount;
  json["score"] = score;
  json["timeRemain"] = timeRemain;
  json["isTimer"] = isTimer;
  json["rowCount"] = rowCount;
  json["collumCount"] = collumCount;
  json["boardData"] = boardData;
  return json.dump();
}

std::optional<GameStateData> GameStateData::FromString(const std::string& data, Log& log) {
  // Bounded before a tree is built, so that a hostile text costs little to refuse.
  std::string fault;
  const std::optional<ParsedJson> json = ParseBoundedJson(data, JsonLimits{}, fault);
  if (!json) {
    log.Error(std::string(kUnreadable) + "the text is " + fault);
    return std::nullopt;
  }
  if (!json->is_object()) {
    log.Error(std::string(kUnreadable) + "the text is not a JSON object");
    return std::nullopt;
  }
  GameStateData record;
  RecordReader read(*json, log);
  // The && chain stops at the first fault, so one bad member gives one log line and the rest are
  // not read.
  const bool ok = read.Bool("loadNextLevel", record.loadNextLevel) && read.Int("level", record.level) &&
                  read.Int("hintcount", record.hintcount) &&
                  read.Int("shufflecount", record.shufflecount) && read.Int("score", record.score) &&
                  read.Number("timeRemain", record.timeRemain) && read.Bool("isTimer", record.isTimer) &&
                  read.Int("rowCount", record.rowCount) &&
                  read.Int("collumCount", record.collumCount) &&
                  read.IntList("boardData", record.boardData);
  if (!ok) return std::nullopt;
  return record;
}

// `levelSeconds` has to come from the record's own mode: a timeRemain of 450 is refused against
// 300 seconds but passes against the relaxed timer's 600.
bool GameStateData::Validate(int pictureCount, Log& log, float levelSeconds) const {
  if (level < 1) {
    log.Error(std::string(kRejected) + "level " + std::to_string(level) + " is below 1");
    return false;
  }
  // No level is longer than its mode's (normal mode keeps exactly the timer's), and the time bar's
  // scale ends there.
  if (!std::isfinite(timeRemain) || timeRemain < 0.0f || timeRemain > levelSeconds) {
    log.Error(std::string(kRejected) + "timeRemain " + std::to_string(timeRemain) +
              " is not a number of seconds from 0 to " + std::to_string(levelSeconds));
    return false;
  }
  // A finished level 12 passes, since 13 is still to come; a finished 13 has no next level.
  if (loadNextLevel && level >= GameController::kLastLevel) {
    log.Error(std::string(kRejected) + "level " + std::to_string(level) + " was the last; the game is over");
    return false;
  }
  // With loadNextLevel set the board members are not looked at, because the level they would
  // describe is over.
  if (!loadNextLevel) {
    if (auto fault = CheckBoardLayout(rowCount, collumCount, boardData, pictureCount)) {
      log.Error(std::string(kRejected) + *fault);
      return false;
    }
    // A board without a tile has no level end to reach: the player would face an empty board for
    // good. A finished level is stored with loadNextLevel instead.
    if (std::all_of(boardData.begin(), boardData.end(), [](int cell) { return cell == -1; })) {
      log.Error(std::string(kRejected) + "boardData holds no tile");
      return false;
    }
  }
  return true;
}

}  // namespace twinpath
