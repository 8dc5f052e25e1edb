// What a daily deal costs: the 13 levels of a date dealt as the Daily pill deals them, every deal
// drawn again until the solver proves it clearable. Counters: the draws and the solver's work (its
// units, about one per match tried) over the 13 levels, per date.
//
// DailyYear: levels 3 and 5 of every day of 2027 started as the window and the page start them, the
// draws and tries in slices of Board::kDealSliceWork units a frame, against a whole try a frame (as
// before) and the same deals drawn at once (as autoplay still deals): the longest frame, the frames over 50 ms, the mean and longest time from the start
// to the deal laid out, the 99th percentile of the frames, and the deals that held the game for
// over 500 ms in one frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/scene_main.h"
#include "deal_frames.h"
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

// How a level start's deal is spread over frames.
enum Spread : int { kAtOnce = 0, kInSlices = 1, kTryAFrame = 2 };

GameController* LoadMainScene(HeadlessPlatform& hp, Spread spread) {
  hp.assets().SetCatalogue(ArtCatalogue());
  RegisterMainScene(hp.engine(), spread != kAtOnce);
  hp.engine().LoadScene(kMainSceneName);
  hp.RunFrame();
  GameController* game = hp.engine().Find<GameController>();
  if (spread == kTryAFrame) game->gameBoard->dealSliceWork = 0;
  return game;
}

// range(0): the day of December 2026.
void BM_DailyDeal(benchmark::State& state) {
  HeadlessPlatform hp(1);
  GameController* game = LoadMainScene(hp, kAtOnce);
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

// The daily of 2027-04-18, level 5: the longest of the year. range(0): the Spread.
void BM_DailyLongLevel(benchmark::State& state) {
  HeadlessPlatform hp(1);
  GameController* game = LoadMainScene(hp, static_cast<Spread>(state.range(0)));
  DealFrames dealt;
  DealCost cost;
  for (auto _ : state) {
    game->NewDailyGame("2027-04-18");
    game->gameBoard->FinishDeal();
    hp.log().Clear();
    dealt = TimeLevelStart(hp, *game, 5);
    cost = CostOf(hp.log());
  }
  state.counters["draws"] = cost.draws;
  state.counters["work"] = cost.work;
  state.counters["frames"] = dealt.frames;
  state.counters["longest_frame_ms"] = dealt.longestMs;
  state.counters["deal_ms"] = dealt.totalMs;
}
BENCHMARK(BM_DailyLongLevel)
    ->Name("DailyDeal/2027_04_18_level_5/spread")
    ->Arg(kAtOnce)
    ->Arg(kInSlices)
    ->Arg(kTryAFrame)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// range(0): the Spread; in slices is how a player's window and page deal.
void BM_DailyYear(benchmark::State& state) {
  constexpr int kYear = 2027;
  HeadlessPlatform hp(1);
  GameController* game = LoadMainScene(hp, static_cast<Spread>(state.range(0)));
  double longest = 0;
  double longestTotal = 0;
  double sumTotal = 0;
  int deals = 0;
  int framesOver50 = 0;
  int heldOver500 = 0;
  int frames = 0;
  std::string longestAt;
  std::vector<double> frameMs;
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysIn(kYear, month); ++day) {
        const std::string date = IsoDate(kYear, month, day);
        game->NewDailyGame(date);
        game->gameBoard->FinishDeal();
        for (const int level : {3, 5}) {
          // Each level start waits for the one before it, as a player's would.
          const double before = longest;
          const DealFrames dealt = TimeLevelStart(hp, *game, level);
          longest = std::max(longest, dealt.longestMs);
          if (longest > before) longestAt = date + " level " + std::to_string(level);
          longestTotal = std::max(longestTotal, dealt.totalMs);
          sumTotal += dealt.totalMs;
          frames += dealt.frames;
          framesOver50 += dealt.over50Ms;
          frameMs.insert(frameMs.end(), dealt.frameMs.begin(), dealt.frameMs.end());
          ++deals;
          if (dealt.longestMs > 500.0) ++heldOver500;
        }
      }
    }
  }
  state.counters["longest_frame_ms"] = longest;
  std::sort(frameMs.begin(), frameMs.end());
  state.counters["p99_frame_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() * 99 / 100];
  state.counters["frames_over_50ms"] = framesOver50;
  state.counters["frames_per_deal"] = deals > 0 ? static_cast<double>(frames) / deals : 0;
  state.counters["mean_deal_ms"] = deals > 0 ? sumTotal / deals : 0;
  state.counters["longest_deal_ms"] = longestTotal;
  state.counters["deals_holding_500ms"] = heldOver500;
  state.SetLabel("longest frame: " + longestAt);
}
BENCHMARK(BM_DailyYear)->Name("DailyYear/2027_levels_3_5/in_slices")->Arg(kInSlices)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DailyYear)->Name("DailyYear/2027_levels_3_5/try_a_frame")->Arg(kTryAFrame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DailyYear)->Name("DailyYear/2027_levels_3_5/at_once")->Arg(kAtOnce)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
