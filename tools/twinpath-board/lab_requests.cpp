/*
 * Turns one line of JSON text into one line of JSON answer, keeping nothing between calls. The
 * small readers fetch and check one member each and throw BadRequest with a text for the caller.
 * AnswerRequest runs them in order, sizes first because cells and positions are checked against
 * them, and builds the board only once the whole request has passed. Its catch clauses turn a
 * refusal into an object with an error member, so a malformed line costs one answer and not the
 * run.
 */
#include "lab_requests.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/board_state.h"

namespace twinpath::lab {

namespace {

using Json = nlohmann::ordered_json;

// A request that cannot be answered; its text goes back to the caller.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reference points into `request`, so the request must outlive it. A member that is present
// but null counts as found and is left to the caller's type check.
const Json& Member(const Json& request, const char* name) {
  const auto found = request.find(name);
  if (found == request.end()) throw BadRequest(std::string("missing member: ") + name);
  return *found;
}

// `what` names the value in the error text. A number written as 2.0 is a float to the parser and
// is refused.
std::int64_t Integer(const Json& value, const std::string& what) {
  if (!value.is_number_integer()) throw BadRequest(what + " must be an integer");
  // The parser stores non-negative numbers as unsigned, and reading a large one as signed would
  // wrap: 18446744073709551615 would become -1 and pass for an empty cell.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) throw BadRequest(what + " is out of range");
  }
  return value.get<std::int64_t>();
}

int Side(const Json& request, const char* name) {
  const std::int64_t side = Integer(Member(request, name), name);
  if (side < 1 || side > LabRequests::kMaxSide) {
    throw BadRequest(std::string(name) + " must be 1.." + std::to_string(LabRequests::kMaxSide));
  }
  return static_cast<int>(side);
}

std::vector<int> Cells(const Json& request, int cols, int rows) {
  const Json& cells = Member(request, "cells");
  if (!cells.is_array()) throw BadRequest("cells must be an array");
  // Both sides have been through Side, so this is at most 64 * 64 = 4096.
  const std::size_t want = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
  if (cells.size() != want) {
    throw BadRequest("cells has " + std::to_string(cells.size()) + " entries, cols*rows is " +
                     std::to_string(want));
  }
  std::vector<int> result;
  result.reserve(want);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const std::string what = "cells[" + std::to_string(k) + "]";
    const std::int64_t picture = Integer(cells[k], what);
    if (picture != -1 && (picture < 0 || picture > LabRequests::kMaxPicture)) {
      throw BadRequest(what + " must be -1 or a picture 0.." + std::to_string(LabRequests::kMaxPicture));
    }
    result.push_back(static_cast<int>(picture));
  }
  return result;
}

Point Position(const Json& request, const char* name, int cols, int rows) {
  const Json& value = Member(request, name);
  if (!value.is_array() || value.size() != 2) throw BadRequest(std::string(name) + " must be [x, y]");
  const std::int64_t x = Integer(value[0], std::string(name) + "[0]");
  const std::int64_t y = Integer(value[1], std::string(name) + "[1]");
  // Compared while still 64 bits wide; narrowed first, 4294967296 would turn into column 0.
  if (x < 0 || x >= cols || y < 0 || y >= rows) throw BadRequest(std::string(name) + " is outside the board");
  return Point(static_cast<int>(x), static_cast<int>(y));
}

Json PointJson(Point p) { return Json::array({p.x, p.y}); }

}  // namespace

std::string LabRequests::AnswerRequest(std::string_view line) {
  Json answer;
  try {
    const Json request = Json::parse(line.begin(), line.end());
    if (!request.is_object()) throw BadRequest("request must be a JSON object");
    const Json& opValue = Member(request, "op");
    if (!opValue.is_string()) throw BadRequest("op must be a string");
    const std::string op = opValue.get<std::string>();
    // Checked before the sizes, so an unknown op is reported even when the rest is wrong too.
    if (op != "path" && op != "moves" && op != "shift") throw BadRequest("unknown op: " + op);

    const int cols = Side(request, "cols");
    const int rows = Side(request, "rows");
    const std::vector<int> cells = Cells(request, cols, rows);
    std::optional<Point> a;
    std::optional<Point> b;
    std::int64_t level = 0;
    if (op == "path") {
      a = Position(request, "a", cols, rows);
      b = Position(request, "b", cols, rows);
      for (const auto& [name, p] : {std::pair{"a", *a}, std::pair{"b", *b}}) {
        // Position has already bounded the point, so the index lies inside `cells`: with 5
        // columns, [2, 1] is entry 1 * 5 + 2 = 7.
        if (cells[static_cast<std::size_t>(p.y * cols + p.x)] == -1) {
          throw BadRequest(std::string(name) + " is on an empty cell");
        }
      }
      if (*a == *b) throw BadRequest("a and b are the same tile");
    } else if (op == "shift") {
      // A level outside 2..13 is no error; the slide below is just skipped.
      level = Integer(Member(request, "level"), "level");
    }

    // Built in a lambda so that the board can be const once the optional slide is done.
    const BoardState board = [&] {
      BoardState state = BoardState::FromCells(cols, rows, cells, kMaxPicture + 1);
      // Only 2..13 have rules; checking here also keeps huge numbers from wrapping into that range.
      if (op == "shift" && level >= 2 && level <= 13) state.Slide(static_cast<int>(level));
      return state;
    }();
    if (op == "path") {
      const std::optional<Line> found = board.FindLine(*a, *b);
      // A default Json is null, so "no line" is still an answer with its member present.
      answer["line"] = found ? Json::array({PointJson(found->point1), PointJson(found->point2)}) : Json();
    } else if (op == "moves") {
      if (const std::optional<TilePair> move = board.FindFirstMove()) {
        answer["move"] = true;
        answer["hint"] = Json::array({PointJson(board.TileAt(move->picture, move->first)),
                                      PointJson(board.TileAt(move->picture, move->second))});
      } else {
        answer["move"] = false;
      }
    } else {
      answer["cells"] = board.Cells();
    }
  } catch (const Json::parse_error& e) {
    answer = Json::object();
    answer["error"] = std::string("bad JSON: ") + e.what();
  } catch (const Json::exception& e) {
    // The parser's other refusals, e.g. a number too large for a double.
    answer = Json::object();
    answer["error"] = std::string("bad JSON: ") + e.what();
  } catch (const BadRequest& e) {
    // Starts afresh, so no half-built answer goes out beside the error.
    answer = Json::object();
    answer["error"] = e.what();
  }
  // Parse errors quote the input, which need not be valid UTF-8.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty line counts as blank too, and so does the lone \r left by a Windows line ending.
bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace twinpath::lab
