// What a fair deal costs and how often it comes without a proof: games of one level started with
// Fair deals on, each deal drawn again until the solver proves it clearable or the budget ends.
// Counters per deal: the share proven, the draws and the solver's work (its units, about one per
// match tried); and the longest frame of a level start, with the deal drawn at once or, as a
// player's window deals, a board and a solver try per frame (range(1) = 1), and the mean time from
// the start to the deal laid out.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/art/art_catalog.h"
#include "app/scene_main.h"
#include "deal_frames.h"
#include "board/player_aid_settings.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

constexpr int kDealsPerRun = 200;

struct FairCost {
  int proven = 0;
  int unproven = 0;
  double draws = 0;
  double work = 0;
};

// Adds up the board's "Fair deal: N draws, W work" and "Deal not proven: ..." lines.
void AddCosts(const MemoryLog& log, FairCost& cost) {
  for (const std::string& line : log.debug()) {
    const bool proven = line.starts_with("Fair deal: ");
    if (!proven && !line.starts_with("Deal not proven: ")) continue;
    ++(proven ? cost.proven : cost.unproven);
    const std::size_t colon = line.find(": ");
    cost.draws += std::strtod(line.c_str() + colon + 2, nullptr);
    const std::size_t comma = line.find(", ");
    cost.work += std::strtod(line.c_str() + comma + 2, nullptr);
  }
}

// range(0): the level; each run deals kDealsPerRun boards of it from seeds 1, 2, ...; range(1): in
// slices.
void BM_FairDeal(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool inSlices = state.range(1) != 0;
  FairCost cost;
  double longest = 0;
  double sumTotal = 0;
  for (auto _ : state) {
    cost = FairCost{};
    longest = sumTotal = 0;
    for (int seed = 1; seed <= kDealsPerRun; ++seed) {
      HeadlessPlatform hp(static_cast<std::uint32_t>(seed));
      hp.prefs().SetInt(PlayerAidSettings::kFairDealsKey, 1);
      hp.assets().SetCatalogue(ArtCatalogue());
      RegisterMainScene(hp.engine(), inSlices);
      hp.engine().LoadScene(kMainSceneName);
      hp.RunFrame();
      GameController* game = hp.engine().Find<GameController>();
      hp.log().Clear();
      const DealFrames dealt = TimeLevelStart(hp, *game, level);
      longest = std::max(longest, dealt.longestMs);
      sumTotal += dealt.totalMs;
      AddCosts(hp.log(), cost);
    }
  }
  const double deals = cost.proven + cost.unproven;
  state.counters["proven_share"] = deals > 0 ? cost.proven / deals : 0;
  state.counters["unproven"] = cost.unproven;
  state.counters["draws_per_deal"] = deals > 0 ? cost.draws / deals : 0;
  state.counters["work_per_deal"] = deals > 0 ? cost.work / deals : 0;
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_deal_ms"] = deals > 0 ? sumTotal / deals : 0;
}
BENCHMARK(BM_FairDeal)
    ->Name("FairDeal/level_inslices")
    ->ArgsProduct({{3, 5, 9, 12}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
