#pragma once

#include <optional>
#include <string>

#include "platform/bounded_json.h"

namespace twinpath {

class Log;
class Preferences;

// The JSON text under `key`, parsed within the small limits of the game's records; nothing for an
// absent or empty key, and nothing with one log line for text that does not parse.
std::optional<ParsedJson> ParseRecord(const Preferences& prefs, const std::string& key, Log& log);
// The member `name` of an object as a count from 0 that an int holds; nothing when it is missing, not
// a whole number or out of that range.
std::optional<int> CountMember(const ParsedJson& object, const char* name);

}  // namespace twinpath
