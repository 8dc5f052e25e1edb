/*
 * Writes the preference map as indented JSON text and reads such text back into a map. Reading
 * takes two passes: the first parses the text and checks every member's type, the second stores,
 * so a refused text leaves the caller's map as it was.
 */
#include "platform/preferences_json.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "platform/bounded_json.h"

namespace twinpath {

std::string PreferencesJson(const PreferenceValues& values) {
  // The members come out in the map's order, sorted by key, as the store keeps them.
  ParsedJson root = ParsedJson::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      root[key] = *number;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Bytes that are not UTF-8 are written as U+FFFD rather than failing the whole write.
  return root.dump(2, ' ', false, ParsedJson::error_handler_t::replace) + "\n";
}

std::string ReadPreferencesJson(std::string_view text, PreferenceValues& values,
                                const std::function<void(const std::string& key, const std::string& value)>& skipped) {
  std::string fault;
  const std::optional<ParsedJson> parsed = ParseBoundedJson(text, JsonLimits{}, fault);
  if (parsed && !parsed->is_object()) {
    fault = "not a JSON object";
  } else if (parsed) {
    // One member of another type, such as 1.5, true or a nested object, refuses the whole text.
    for (const auto& [key, value] : parsed->items()) {
      if (!value.is_number_integer() && !value.is_string()) {
        fault = "member \"" + key + "\" is neither an integer nor a string";
        break;
      }
    }
  }
  // Past this point parsed is dereferenced, so the parser has to fill fault whenever it returns
  // nothing.
  if (!fault.empty()) return fault;

  for (const auto& [key, value] : parsed->items()) {
    if (value.is_string()) {
      values.insert_or_assign(key, MemoryPreferences::Value(value.get<std::string>()));
      continue;
    }
    // Non-negative integers are compared as unsigned, because one above the signed 64-bit range
    // would turn negative if read as signed. 2147483647 fits, 2147483648 is skipped, and
    // -2147483648 still fits.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                          : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!fits) {
      skipped(key, value.dump());
      continue;
    }
    values.insert_or_assign(key, MemoryPreferences::Value(static_cast<int>(value.get<std::int64_t>())));
  }
  return {};
}

}  // namespace twinpath
