/*
 * Reads stored records defensively: text is parsed within limits on size and depth, and counts are
 * range-checked before they become an int.
 */
#include "game/record_json.h"

#include <cstdint>
#include <limits>

#include "platform/log.h"

namespace twinpath {

std::optional<ParsedJson> ParseRecord(const std::string& text, const std::string& key, Log& log) {
  if (text.empty()) return std::nullopt;
  // A few hundred bytes when the game writes it: the daily results of a year stay far below this.
  const JsonLimits limits{64 * 1024, 4};
  std::string fault;
  std::optional<ParsedJson> parsed = ParseBoundedJson(text, limits, fault);
  if (!parsed) log.Error("Preference " + key + " refused: " + fault);
  return parsed;
}

std::optional<int> CountMember(const ParsedJson& object, const char* name) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(name);
  if (it == object.end()) return std::nullopt;
  // The comparison is made in 64 bits, before narrowing: 3000000000 is above 2147483647 and gives
  // nothing, where a cast first could yield a wrong count. Numbers that are not integers pass both
  // branches and give nothing.
  if (it->is_number_unsigned()) {
    const auto n = it->get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(n);
  }
  if (it->is_number_integer()) {
    const auto n = it->get<std::int64_t>();
    if (n < 0 || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
  }
  return std::nullopt;
}

}  // namespace twinpath
