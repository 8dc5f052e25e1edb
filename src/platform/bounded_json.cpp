#include "platform/bounded_json.h"

#include <algorithm>

namespace twinpath {

namespace {

// The deepest nesting of arrays and objects in `text`, counting only brackets outside strings. Stops
// counting once `limit` is passed. Exact for valid JSON; for text that is not, the parser refuses it
// anyway.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  ForEachOutsideStrings(text, [&](char c) {
    if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
    return deepest <= limit;
  });
  return deepest;
}

}  // namespace

std::optional<ParsedJson> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& fault) {
  if (text.size() > limits.maxBytes) {
    fault = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    fault = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    return std::nullopt;
  }
  // Without exceptions: a syntax error or an out-of-range number comes back as a discarded value.
  ParsedJson json = ParsedJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    fault = "not valid JSON";
    return std::nullopt;
  }
  return json;
}

}  // namespace twinpath
