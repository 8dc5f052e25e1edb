// The game's sounds and pictures are made while the loading screen shows. Targets: the music loop
// well under 100 ms, the five effects and the 30-emoji sheet a few milliseconds each.

#include <benchmark/benchmark.h>

#include "app/art/art_catalog.h"
#include "app/art/game_sounds.h"
#include "platform/headless/memory_log.h"
#include "platform/sdl/sdl_assets.h"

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

// The emoji font rendered and packed on one sheet, as the first tile picture asks for it.
void BM_EmojiSheet(benchmark::State& state) {
  const float scale = static_cast<float>(state.range(0)) / 100.0f;
  for (auto _ : state) {
    MemoryLog log;
    ArtSources sources;
    sources.glyphs = TileGlyphs();
    SdlAssets assets(ArtCatalogue(), sources, scale, log);
    benchmark::DoNotOptimize(assets.GetSprite("tile/00"));
    if (!log.errors().empty()) state.SkipWithError(log.errors().front().c_str());
  }
  state.SetLabel("scale " + std::to_string(scale).substr(0, 4));
}
BENCHMARK(BM_EmojiSheet)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Every SVG picture of the catalogue rasterized.
void BM_AllSvgArt(benchmark::State& state) {
  for (auto _ : state) {
    MemoryLog log;
    ArtSources sources;
    sources.assetsDir = TWINPATH_ASSETS_DIR;
    SdlAssets assets(ArtCatalogue(), sources, 1.0f, log);
    assets.Prepare();
  }
}
BENCHMARK(BM_AllSvgArt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
