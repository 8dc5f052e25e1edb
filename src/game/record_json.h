#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/bounded_json.h"
#include "platform/preferences.h"

namespace twinpath {

class Log;

// `text`, stored under `key`, parsed within the small limits of the game's records; nothing for empty
// text (an absent key), and nothing with one log line for text that does not parse.
std::optional<ParsedJson> ParseRecord(const std::string& text, const std::string& key, Log& log);
// The member `name` of an object as a count from 0 that an int holds; nothing when it is missing, not
// a whole number or out of that range.
std::optional<int> CountMember(const ParsedJson& object, const char* name);

// A record's value as last read or written: its stored text is parsed again only when it is not the
// text the value came from (another writer, a first read), so reading a record asks the store for its
// text and compares, and parses once per change.
template <class Value>
class CachedRecord {
 public:
  // The value of the text under `key`; `parse(text)` makes it (and logs what it refuses) when the
  // text changed since the value was made.
  template <class Parse>
  const Value& Get(const Preferences& prefs, const std::string& key, Parse parse) {
    std::string text = prefs.GetString(key, "");
    if (!text_ || *text_ != text) {
      value_ = parse(text);
      text_ = std::move(text);
    }
    return value_;
  }
  // Stores `text`, the form of `value`, under `key`: the value is what the next Get gives.
  void Put(Preferences& prefs, const std::string& key, Value value, std::string text) {
    prefs.SetString(key, text);
    value_ = std::move(value);
    text_ = std::move(text);
  }

 private:
  std::optional<std::string> text_;
  Value value_{};
};

}  // namespace twinpath
