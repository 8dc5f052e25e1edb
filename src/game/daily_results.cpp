/*
 * Keeps the best daily game of each date as JSON text in the preferences and works out streaks
 * from the dates. Reads go through Days, which parses the text into a cached map and drops bad
 * entries. Record changes a copy of that map, then puts map and text into the cache together.
 * Streaks are counted on day numbers, so a run crosses months and years without special cases.
 */
#include "game/daily_results.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "game/record_json.h"
#include "game/record_mode.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/words.h"

namespace twinpath {

namespace {

// Compares level, then score, then shuffles negated so that fewer wins: at level 5 with 300
// points, 2 shuffles beat 3 because -2 > -3. Equal results are not better.
bool Better(const DailyResults::Result& a, const DailyResults::Result& b) {
  return std::make_tuple(a.level, a.score, -a.shuffles) > std::make_tuple(b.level, b.score, -b.shuffles);
}

std::optional<DailyResults::Result> ResultOf(const ParsedJson& entry) {
  if (!entry.is_array() || entry.size() != 3) return std::nullopt;
  // The stored array has no names, so its three values are given some for CountMember to look up.
  const ParsedJson object = {{"level", entry[0]}, {"score", entry[1]}, {"shuffles", entry[2]}};
  const std::optional<int> level = CountMember(object, "level");
  const std::optional<int> score = CountMember(object, "score");
  const std::optional<int> shuffles = CountMember(object, "shuffles");
  if (!level || !score || !shuffles || *level < 1) return std::nullopt;
  return DailyResults::Result{*level, *score, *shuffles};
}

// The run of days played in a row that ends on day `last`.
int RunEndingOn(const std::map<std::string, DailyResults::Result>& days, int last) {
  // As day numbers, 2023-02-28 and 2023-03-01 are neighbours. If `last` itself was not played, the
  // run is 0.
  std::set<int> played;
  for (const auto& entry : days) played.insert(DailyResults::DayNumber(entry.first));
  int run = 0;
  while (played.count(last - run) != 0) ++run;
  return run;
}

}  // namespace

int DailyResults::DayNumber(const std::string& date) {
  // Days from civil, after Howard Hinnant's algorithm.
  int y = std::stoi(date.substr(0, 4));
  const int m = std::stoi(date.substr(5, 2));
  const int d = std::stoi(date.substr(8, 2));
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at its very end.
  y -= m <= 2 ? 1 : 0;
  const int era = y / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2000-03-01, era is 5 and doe is 0, giving 5 * 146097 - 719468 = 11017.
  return era * 146097 + doe - 719468;
}

std::map<std::string, DailyResults::Result> DailyResults::Read() const { return Days(); }

const std::map<std::string, DailyResults::Result>& DailyResults::Days() const {
  return cache_.Get(prefs_, kKey, [&](const std::string& text) {
    std::map<std::string, Result> days;
    const std::optional<ParsedJson> parsed = ParseRecord(text, kKey, log_);
    if (!parsed) return days;
    if (!parsed->is_object()) {
      log_.Error(std::string("Preference ") + kKey + " refused: not an object of days; the daily results start empty");
      return days;
    }
    int dropped = 0;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
      const std::optional<Result> result = ResultOf(it.value());
      // Once kKeptDays entries are in, the rest are dropped and counted with the malformed ones.
      if (!IsIsoDate(it.key()) || !result || days.size() >= kKeptDays) {
        ++dropped;
        continue;
      }
      days.emplace(it.key(), *result);
    }
    if (dropped > 0) {
      log_.Error(std::string("Preference ") + kKey + ": " + std::to_string(dropped) + " days refused, " +
                 std::to_string(days.size()) + " kept");
    }
    return days;
  });
}

std::optional<DailyResults::Result> DailyResults::Of(const std::string& date) const {
  const std::map<std::string, Result>& days = Days();
  const auto it = days.find(date);
  if (it == days.end()) return std::nullopt;
  return it->second;
}

bool DailyResults::Record(const std::string& date, const Result& result) {
  // Also guards DayNumber below, whose std::stoi throws on text without digits.
  if (!IsIsoDate(date)) {
    log_.Error("Daily result refused: \"" + date + "\" is not a day of the years 2000-9999 (is the clock set?)");
    return false;
  }
  std::map<std::string, Result> days = Days();
  const auto it = days.find(date);
  // A tie keeps the stored result and writes nothing.
  if (it != days.end() && !Better(result, it->second)) return false;
  days[date] = result;
  // The oldest days go first; ISO dates sort as the days do.
  while (days.size() > kKeptDays) days.erase(days.begin());
  // The trimming may have removed the new day itself: with 400 later days kept, it is the 401st
  // and the first to go.
  if (days.count(date) == 0) {
    log_.Error("Daily result of " + date + " not kept: older than the " + std::to_string(kKeptDays) + " days kept");
    return false;
  }
  Json json = Json::object();
  for (const auto& [day, r] : days) json[day] = Json::array({r.level, r.score, r.shuffles});
  std::string text = json.dump();
  // Counted before `days` is moved into the cache.
  const int streak = RunEndingOn(days, DayNumber(date));
  // The day and the best run change together: the store writes them once.
  PreferencesBatch batch(prefs_);
  cache_.Put(prefs_, kKey, std::move(days), std::move(text));
  // Stored apart from the days, so the best streak outlives the days trimmed away.
  if (streak > prefs_.GetInt(kBestStreakKey, 0)) prefs_.SetInt(kBestStreakKey, streak);
  return true;
}

int DailyResults::Streak(const std::string& today) const {
  if (!IsIsoDate(today)) return 0;
  const std::map<std::string, Result>& days = Days();
  const int day = DayNumber(today);
  // An unplayed today does not break the run: with the two days before it played, the streak is
  // still 2.
  return days.count(today) != 0 ? RunEndingOn(days, day) : RunEndingOn(days, day - 1);
}

// A negative stored number reads as 0.
int DailyResults::BestStreak() const { return std::max(prefs_.GetInt(kBestStreakKey, 0), 0); }

std::string DailyResults::ResultLine(const std::string& date, const Result& result, const Words& words) {
  return words.SayCount("TwinPath daily {date}: level {level}, {score} points, {n} shuffle",
                        "TwinPath daily {date}: level {level}, {score} points, {n} shuffles", result.shuffles,
                        {{"date", words.Date(date)}, {"level", result.level}, {"score", result.score}});
}

}  // namespace twinpath
