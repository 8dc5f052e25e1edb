// The solver's pace in nodes per second on fresh deals, and (with --table) what it proves per
// level: over 200 fresh deals each at 100 ms per deal, the shares proven clearable without a
// shuffle, proven not clearable, and left unknown.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "board/board_state.h"
#include "board/solver.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

BoardState FreshDeal(SeededRandom& random) {
  BoardState board = BoardState::Deal(8, 15, BoardState::kPictureCount, BoardState::kPictureCount, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  return board;
}

// range(0) is the level; each iteration searches one fresh deal for up to 20,000 nodes.
void BM_SolverNodes(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  SeededRandom random(17);
  std::vector<BoardState> deals;
  for (int n = 0; n < 64; ++n) deals.push_back(FreshDeal(random));
  Solver solver;
  std::uint64_t nodes = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const SolveResult result = solver.Solve(deals[next], level, SolveBudget{20'000, 10.0});
    nodes += result.nodes;
    benchmark::DoNotOptimize(result.answer);
    next = (next + 1) % deals.size();
  }
  state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverNodes)
    ->Name("Solver/nodes")
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Arg(8)
    ->Arg(9)
    ->Arg(12)
    ->Arg(13)
    ->Unit(benchmark::kMillisecond);

int PrintTable() {
  constexpr int kDeals = 200;
  Solver solver;
  std::printf("level  clearable  not_clearable  unknown  mean_nodes\n");
  for (int level = 1; level <= 13; ++level) {
    SeededRandom random(1000u + static_cast<unsigned>(level));
    int counts[3] = {0, 0, 0};
    double nodes = 0;
    for (int n = 0; n < kDeals; ++n) {
      const SolveResult result = solver.Solve(FreshDeal(random), level, SolveBudget{~std::uint64_t{0}, 0.1});
      ++counts[static_cast<int>(result.answer)];
      nodes += static_cast<double>(result.nodes);
    }
    std::printf("%5d  %8.1f%%  %12.1f%%  %6.1f%%  %10.0f\n", level, 100.0 * counts[0] / kDeals,
                100.0 * counts[1] / kDeals, 100.0 * counts[2] / kDeals, nodes / kDeals);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace twinpath

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table") == 0) return twinpath::PrintTable();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
