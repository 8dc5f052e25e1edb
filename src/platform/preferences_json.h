#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/memory_preferences.h"

namespace twinpath {

using PreferenceValues = std::map<std::string, MemoryPreferences::Value, std::less<>>;

// The preferences as one JSON object, key to integer or string: the text every store keeps (a file, a
// browser's storage), written and read back the same way.
std::string PreferencesJson(const PreferenceValues& values);

// Reads such a text into `values`, keeping what can still be read of a damaged one: every member
// before the damage whose value parses whole (followed by its comma or the closing brace, so a number
// cut short is not taken for a smaller one). Returns what is wrong with the text, empty when it was
// read whole: not valid JSON from some byte on (cut short, junk after the object), larger than
// JsonLimits allows (its first bytes are read), not an object, a member neither an integer nor a
// string (skipped; the members after it are read). Integers the game could not have written (beyond
// 32 bits) are no fault of the text: they are dropped one by one, each named to `skipped`.
std::string ReadPreferencesJson(std::string_view text, PreferenceValues& values,
                                const std::function<void(const std::string& key, const std::string& value)>& skipped);

}  // namespace twinpath
