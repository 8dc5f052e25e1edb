// Hostile saved games and preferences files: what it costs to refuse or read them. Target: a text of
// a megabyte, refused or read, in a few milliseconds (a stall of the start or the main menu, not
// seconds).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_state_data.h"
#include "platform/file_preferences.h"
#include "platform/headless/memory_log.h"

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

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
