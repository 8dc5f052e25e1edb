// The words service: what a lookup costs (labels are written when they change, a few a frame at
// most), and what loading a catalog adds to the start. Target: a lookup well under a microsecond,
// a catalog loaded in well under a millisecond.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/headless/memory_log.h"
#include "platform/word_files.h"
#include "platform/words.h"

namespace twinpath {
namespace {

const char* const kWordsDir = TWINPATH_BENCH_WORDS_DIR;

Words Russian() {
  MemoryLog log;
  return LoadWords(kWordsDir, "ru", log).value_or(Words());
}

void BM_SayWithASlot(benchmark::State& state) {
  const Words words = Russian();
  int level = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(words.Say("Level {n}: {rule}", {{"n", ++level % 13 + 1}, {"rule", "x"}}));
  }
}
BENCHMARK(BM_SayWithASlot);

void BM_SayCountThreeForms(benchmark::State& state) {
  const Words words = Russian();
  long long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        words.SayCount("TwinPath daily {date}: level {level}, {score} points, {n} shuffle",
                       "TwinPath daily {date}: level {level}, {score} points, {n} shuffles", ++n % 30,
                       {{"date", "2026-12-25"}, {"level", 13}, {"score", 7800}}));
  }
}
BENCHMARK(BM_SayCountThreeForms);

void BM_LoadACatalog(benchmark::State& state) {
  MemoryLog log;
  for (auto _ : state) benchmark::DoNotOptimize(LoadWords(kWordsDir, "ja", log));
}
BENCHMARK(BM_LoadACatalog);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
