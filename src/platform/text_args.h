#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace twinpath {

// A named value for a text's "{name}" slot ("Level {n}"): a whole number, written in the language's
// form when the text is filled, or a text put in as it is.
struct TextArg {
  TextArg(std::string_view name, long long value) : name(name), value(value) {}
  TextArg(std::string_view name, int value) : name(name), value(static_cast<long long>(value)) {}
  TextArg(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
  TextArg(std::string_view name, const char* value) : name(name), value(std::string(value)) {}

  std::string_view name;
  std::variant<long long, std::string> value;
};

// The slot names of `pattern` in order ("{n} of {total}" gives n, total); "{{" is a literal brace.
std::vector<std::string> SlotNames(std::string_view pattern);

// `pattern` with each "{name}" replaced by `fill(name)`'s answer; a slot that gets no answer, and
// any brace that opens no slot, stays as written.
template <typename Fill>
std::string FillSlots(std::string_view pattern, Fill fill);

bool IsSlotName(std::string_view name);

template <typename Fill>
std::string FillSlots(std::string_view pattern, Fill fill) {
  std::string out;
  out.reserve(pattern.size() + 8);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view name = pattern.substr(i + 1, close - i - 1);
        if (IsSlotName(name)) {
          if (const std::string* value = fill(name)) {
            out += *value;
            i = close + 1;
            continue;
          }
        }
      }
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

}  // namespace twinpath
