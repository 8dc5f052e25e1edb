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

// Reads such a text into `values`. Returns why the whole text is refused (not JSON, too large or too
// deep, not an object, a member neither an integer nor a string), empty when it is taken. Integers the
// game could not have written (beyond 32 bits) are dropped one by one, each named to `skipped` with its
// text.
std::string ReadPreferencesJson(std::string_view text, PreferenceValues& values,
                                const std::function<void(const std::string& key, const std::string& value)>& skipped);

}  // namespace twinpath
