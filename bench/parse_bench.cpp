// Hostile saved games and preferences files: what it costs to refuse or read them. Target: a text of
// a megabyte, refused or read, in a few milliseconds (a stall of the start or the main menu, not
// seconds).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/daily_results.h"
#include "game/game_state_data.h"
#include "game/record_mode.h"
#include "platform/file_preferences.h"
#include "platform/headless/memory_log.h"
#include "platform/json.h"
#include "platform/memory_preferences.h"

namespace twinpath {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

// A real saved game: level 4, 8 x 15 cells.
std::string RealRecord() {
  GameStateData record;
  record.level = 4;
  record.hintcount = 6;
  record.shufflecount = 1;
  record.score = 1950;
  record.timeRemain = 300.0f;
  record.rowCount = 8;
  record.collumCount = 15;
  for (int i = 0; i < 120; ++i) record.boardData.push_back(i % 30);
  return record.ToString();
}

// The record with members "m0", "m1", ... added until the text has at least `bytes` bytes.
std::string RecordWithExtraMembers(std::size_t bytes) {
  std::string text = RealRecord();
  text.pop_back();  // the closing brace
  for (int i = 0; text.size() + 1 < bytes; ++i) text += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
  text += '}';
  return text;
}

std::string DeepNesting(std::size_t bytes) { return std::string(bytes / 2, '[') + std::string(bytes / 2, ']'); }

void RefuseOrRead(benchmark::State& state, const std::string& text, bool accepted) {
  for (auto _ : state) {
    MemoryLog log;
    const bool read = GameStateData::FromString(text, log).has_value();
    if (read != accepted) state.SkipWithError("the record was not treated as expected");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_RecordOverAMegabyteRefused(benchmark::State& state) {
  RefuseOrRead(state, RecordWithExtraMembers(kMegabyte + 1), false);
}
BENCHMARK(BM_RecordOverAMegabyteRefused)->Unit(benchmark::kMillisecond);

// The most a record can cost: just under the limit, every member read.
void BM_RecordJustUnderAMegabyteRead(benchmark::State& state) {
  RefuseOrRead(state, RecordWithExtraMembers(kMegabyte - 16), true);
}
BENCHMARK(BM_RecordJustUnderAMegabyteRead)->Unit(benchmark::kMillisecond);

// The cost grows with the text, not with its square: a quarter of the members takes a quarter of the
// time.
void BM_RecordReadBySize(benchmark::State& state) {
  const std::string text = RecordWithExtraMembers(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    MemoryLog log;
    benchmark::DoNotOptimize(GameStateData::FromString(text, log).has_value());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecordReadBySize)->RangeMultiplier(4)->Range(16 * 1024, kMegabyte - 16)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RecordNestedDeepRefused(benchmark::State& state) { RefuseOrRead(state, DeepNesting(kMegabyte - 16), false); }
BENCHMARK(BM_RecordNestedDeepRefused)->Unit(benchmark::kMillisecond);

void BM_RealRecordRead(benchmark::State& state) { RefuseOrRead(state, RealRecord(), true); }
BENCHMARK(BM_RealRecordRead)->Unit(benchmark::kMicrosecond);

// A preferences file with members "k0", "k1", ... up to `bytes` bytes.
std::string PreferencesWithMembers(std::size_t bytes) {
  std::string text = "{\"SavedGameState\":\"\"";
  for (int i = 0; text.size() + 1 < bytes; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  text += '}';
  return text;
}

// Opens the store on `text` each iteration (a damaged file is moved aside, so it is written anew; what
// was read of it is written back, and that write counts too).
void OpenStore(benchmark::State& state, const std::string& text, bool accepted) {
  const auto dir = std::filesystem::temp_directory_path() / ("twinpath-parse-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.json";
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove(entry.path());
    std::ofstream(file, std::ios::binary) << text;
    MemoryLog log;
    state.ResumeTiming();
    FilePreferences prefs(file, log);
    if (log.errors().empty() != accepted) state.SkipWithError("the file was not treated as expected");
    benchmark::DoNotOptimize(prefs.values().size());
  }
  std::filesystem::remove_all(dir);
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_PreferencesFileOfFourAndAHalfMegabytesReadInPart(benchmark::State& state) {
  OpenStore(state, PreferencesWithMembers(9 * kMegabyte / 2), false);
}
BENCHMARK(BM_PreferencesFileOfFourAndAHalfMegabytesReadInPart)->Unit(benchmark::kMillisecond);

void BM_PreferencesFileJustUnderAMegabyteRead(benchmark::State& state) {
  OpenStore(state, PreferencesWithMembers(kMegabyte - 16), true);
}
BENCHMARK(BM_PreferencesFileJustUnderAMegabyteRead)->Unit(benchmark::kMillisecond);

void BM_PreferencesFileNestedDeepSkipped(benchmark::State& state) {
  OpenStore(state, "{\"a\":" + DeepNesting(kMegabyte - 16) + "}", false);
}
BENCHMARK(BM_PreferencesFileNestedDeepSkipped)->Unit(benchmark::kMillisecond);

// The daily results of a full store (every kept day), as the statistics screen reads them: the streak
// and today's result.
void DailyScreenReads(benchmark::State& state, bool keptReader) {
  MemoryPreferences prefs;
  Json days = Json::object();
  for (int i = 0; i < static_cast<int>(DailyResults::kKeptDays); ++i) {
    days[IsoDate(2025 + i / 336, i / 28 % 12 + 1, i % 28 + 1)] = Json::array({13, 4000 + i, 2});
  }
  prefs.SetString(DailyResults::kKey, days.dump());
  MemoryLog log;
  DailyResults kept(prefs, log);
  for (auto _ : state) {
    DailyResults fresh(prefs, log);
    DailyResults& reader = keptReader ? kept : fresh;
    const int streak = reader.Streak("2026-03-08");
    const bool today = reader.Of("2026-03-08").has_value();
    if (streak == 0 || !today) state.SkipWithError("the days were not read");
    benchmark::DoNotOptimize(streak);
  }
  state.counters["bytes"] = static_cast<double>(prefs.GetString(DailyResults::kKey).size());
}

// A reader made for the screen, as the statistics screen makes one per refresh.
void BM_DailyResultsReadByANewReader(benchmark::State& state) { DailyScreenReads(state, false); }
BENCHMARK(BM_DailyResultsReadByANewReader)->Unit(benchmark::kMicrosecond);

// A reader kept while the stored text stays the same, as the game's records are.
void BM_DailyResultsReadAgainByAKeptReader(benchmark::State& state) { DailyScreenReads(state, true); }
BENCHMARK(BM_DailyResultsReadAgainByAKeptReader)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
