// What a daily deal costs: the 13 levels of a date dealt as the Daily pill deals them, every deal
// drawn again until the solver proves it clearable. Counters: the draws and the solver's work (its
// units, about one per match tried) over the 13 levels, per date.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/art/art_catalog.h"
#include "app/scene_main.h"
#include "game/game_controller.h"
#include "game/record_mode.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

struct DealCost {
  double draws = 0;
  double work = 0;
};

// Adds up the "Proven deal: N draws, W work" lines the board logs.
DealCost CostOf(const MemoryLog& log) {
  DealCost cost;
  for (const std::string& line : log.debug()) {
    if (!line.starts_with("Proven deal: ")) continue;
    const char* at = line.c_str() + 13;
    char* end = nullptr;
    cost.draws += std::strtod(at, &end);
    const std::size_t comma = line.find(", ");
    cost.work += std::strtod(line.c_str() + comma + 2, nullptr);
  }
  return cost;
}

// range(0): the day of December 2026.
void BM_DailyDeal(benchmark::State& state) {
  HeadlessPlatform hp(1);
  hp.assets().SetCatalogue(ArtCatalogue());
  RegisterMainScene(hp.engine());
  hp.engine().LoadScene(kMainSceneName);
  hp.RunFrame();
  GameController* game = hp.engine().Find<GameController>();
  const std::string date = IsoDate(2026, 12, static_cast<int>(state.range(0)));
  DealCost cost;
  for (auto _ : state) {
    hp.log().Clear();
    game->NewDailyGame(date);
    for (int level = 2; level <= 13; ++level) game->StartGame(level);
    cost = CostOf(hp.log());
  }
  state.counters["draws"] = cost.draws;
  state.counters["work"] = cost.work;
}
BENCHMARK(BM_DailyDeal)->Name("DailyDeal/december_2026")->DenseRange(20, 31)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
