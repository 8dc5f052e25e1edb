#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinpath {

// A tree read from text the game did not write itself this run (the saved game, the preferences
// file). Members are kept in a map: reading needs no order, and an ordered object would search its
// members one by one on every insert, quadratic in a text with many members.
using ParsedJson = nlohmann::json;

// What the game's own files never come near: a saved game is a few hundred bytes nested two deep, the
// preferences file holds one such record and a handful of numbers.
struct JsonLimits {
  std::size_t maxBytes = 1024 * 1024;
  int maxDepth = 16;
};

// Calls `visit(c)` for each byte of `text` outside JSON strings (their quotes and contents are
// passed over) until it returns false. Exact for valid JSON, and for text that is valid as far as it
// goes.
template <typename Visit>
void ForEachOutsideStrings(std::string_view text, Visit visit) {
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (!visit(c)) {
      return;
    }
  }
}

// Parses `text` as one JSON value in time linear in its length. Text longer than the limit, nesting
// deeper than the limit (checked before any tree is built) or text that is not JSON (numbers too
// large for a double included) gives nothing and a short description of the fault in `fault`.
std::optional<ParsedJson> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& fault);

}  // namespace twinpath
