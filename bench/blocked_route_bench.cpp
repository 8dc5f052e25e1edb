// How long the reason a failed pair is given takes to find: FindBlockedRoute on pairs of one
// picture that do not connect, on fresh deals (full boards) and on half-cleared ones.

#include <benchmark/benchmark.h>

#include <vector>

#include "board/blocked_route.h"
#include "board/board_state.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

struct FailedPair {
  BoardState board;
  Point a;
  Point b;
};

// Pairs that fail on `deals` boards with `cleared` pairs taken off each (the first moves found).
std::vector<FailedPair> FailedPairs(int deals, int cleared) {
  SeededRandom random(23);
  std::vector<FailedPair> pairs;
  for (int d = 0; d < deals; ++d) {
    BoardState board = BoardState::Deal(8, 15, BoardState::kPictureCount, BoardState::kPictureCount, random);
    board.Shuffle(random, ShuffleOrder::Reading);
    for (int k = 0; k < cleared; ++k) {
      const std::optional<TilePair> move = board.FindFirstMove();
      if (!move) break;
      board.RemovePair(*move);
    }
    for (int t = 0; t < board.pictures(); ++t) {
      for (int i = 0; i < board.CountOf(t); ++i) {
        for (int j = i + 1; j < board.CountOf(t); ++j) {
          if (!board.Connects(board.TileAt(t, i), board.TileAt(t, j))) {
            pairs.push_back({board, board.TileAt(t, i), board.TileAt(t, j)});
          }
        }
      }
    }
  }
  return pairs;
}

// range(0): pairs cleared off each board before the failed pairs are taken.
void BM_BlockedRoute(benchmark::State& state) {
  const std::vector<FailedPair> pairs = FailedPairs(16, static_cast<int>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    const FailedPair& p = pairs[next];
    benchmark::DoNotOptimize(FindBlockedRoute(p.board, p.a, p.b));
    next = (next + 1) % pairs.size();
  }
}
BENCHMARK(BM_BlockedRoute)->Name("BlockedRoute/cleared_pairs")->Arg(0)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
