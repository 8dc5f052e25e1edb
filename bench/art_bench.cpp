// The game's sounds are made while the loading screen shows. Target: the music loop well under
// 100 ms, the five effects a few milliseconds.

#include <benchmark/benchmark.h>

#include "app/art/game_sounds.h"

namespace twinpath {
namespace {

void BM_MusicLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeMusicLoop());
  state.SetLabel("bgm_loop");
}
BENCHMARK(BM_MusicLoop)->Unit(benchmark::kMillisecond);

void BM_SoundEffects(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeSoundEffects());
}
BENCHMARK(BM_SoundEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
