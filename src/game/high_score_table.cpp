/*
 * Keeps each mode's best games as a bounded list in falling score order. Read turns the stored
 * JSON into entries through a cache slot per mode. Add takes a copy of that list, inserts the new
 * game and stores the whole list again, so text and cache change together. The place Add finds
 * rests on Read having sorted the list.
 */
#include "game/high_score_table.h"

#include <algorithm>

#include "game/record_json.h"
#include "platform/json.h"
#include "platform/log.h"

namespace twinpath {

std::string HighScoreTable::Key(RecordMode mode) { return "HighscoreTable" + std::string(RecordModeName(mode)); }

std::vector<HighScoreTable::Entry> HighScoreTable::Read(RecordMode mode) const {
  const std::string key = Key(mode);
  // The lambda runs only when the stored text differs from the cached one, so its log lines come
  // once per change and not at each read.
  return cache_[static_cast<std::size_t>(mode)].Get(prefs_, key, [&](const std::string& text) {
    std::vector<Entry> entries;
    const std::optional<ParsedJson> parsed = ParseRecord(text, key, log_);
    if (!parsed) return entries;
    if (!parsed->is_array()) {
      log_.Error("Preference " + key + " refused: not a list of games; the table starts empty");
      return entries;
    }
    int dropped = 0;
    for (const ParsedJson& item : *parsed) {
      const std::optional<int> score = CountMember(item, "score");
      const std::optional<int> level = CountMember(item, "level");
      const ParsedJson* date = item.is_object() && item.contains("date") ? &item["date"] : nullptr;
      // The null test of the date has to come before the calls through the pointer. Once ten
      // entries are kept, later ones count as dropped too.
      if (entries.size() >= kSize || !score || !level || *level < 1 || date == nullptr || !date->is_string() ||
          !DateKept(date->get<std::string>())) {
        ++dropped;
        continue;
      }
      entries.push_back({*score, *level, date->get<std::string>()});
    }
    if (dropped > 0) {
      log_.Error("Preference " + key + ": " + std::to_string(dropped) + " entries refused, " +
                 std::to_string(entries.size()) + " kept");
    }
    // Stable, so that games with equal scores stay in their stored order, the earlier one above.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    return entries;
  });
}

bool HighScoreTable::DateKept(const std::string& date) { return date.empty() || IsIsoDate(date); }

int HighScoreTable::Add(RecordMode mode, const Entry& given) {
  if (given.score <= 0) return -1;
  Entry entry = given;
  // A clock never set (1970) or gone wrong must not cost the game its place: it is kept undated.
  if (!DateKept(entry.date)) {
    log_.Error("High score of " + std::to_string(entry.score) + " kept without a date: the clock says " + entry.date);
    entry.date.clear();
  }
  std::vector<Entry> entries = Read(mode);
  // Finds the first entry with a lower score. With 900, 700, 700, 400 stored, a new 700 gets place
  // 3, below both ties; a score no higher than the last of ten gets place 10 and is turned away
  // with nothing written.
  const auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  const int place = static_cast<int>(at - entries.begin());
  if (place >= static_cast<int>(kSize)) return -1;
  entries.insert(at, entry);
  if (entries.size() > kSize) entries.resize(kSize);
  Json list = Json::array();
  for (const Entry& e : entries) list.push_back(Json{{"score", e.score}, {"level", e.level}, {"date", e.date}});
  cache_[static_cast<std::size_t>(mode)].Put(prefs_, Key(mode), entries, list.dump());
  return place;
}

}  // namespace twinpath
