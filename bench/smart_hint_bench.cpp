// What the smart hint's search costs the frame it runs in: it runs after every match with the
// hint's budget, so its worst case is a stall the player feels. The boards are those a player
// meets: each game of a level starts from a fresh deal and plays random matches until no match is
// left; every board on the way is searched. Counters: the mean and the worst milliseconds per
// search, and the share of searches that ended undecided (the budget spent).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/board_state.h"
#include "board/solver.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

// Every board of random play from `games` fresh deals of `level`.
std::vector<BoardState> PlayedBoards(int level, int games) {
  SeededRandom random(400u + static_cast<unsigned>(level));
  std::vector<BoardState> boards;
  std::vector<TilePair> moves;
  for (int game = 0; game < games; ++game) {
    BoardState board = BoardState::Deal(8, 15, BoardState::kPictureCount, BoardState::kPictureCount, random);
    board.Shuffle(random, ShuffleOrder::Reading);
    for (;;) {
      moves.clear();
      board.ListMoves(moves);
      if (moves.empty()) break;
      boards.push_back(board);
      board.RemovePair(moves[static_cast<std::size_t>(random.Range(static_cast<int>(moves.size())))]);
      if (board.tileCount() == 0) break;
      board.Slide(level);
    }
  }
  return boards;
}

// range(0) is the level, range(1) the budget (0: the hint's own); each iteration searches every
// board of 8 games once.
void BM_SmartHint(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::uint64_t budget = state.range(1) > 0 ? static_cast<std::uint64_t>(state.range(1)) : Board::kSmartHintWork;
  const std::vector<BoardState> boards = PlayedBoards(level, 8);
  Solver solver;
  double worst = 0;
  double total = 0;
  std::size_t searches = 0;
  std::size_t undecided = 0;
  for (auto _ : state) {
    for (const BoardState& board : boards) {
      const auto start = std::chrono::steady_clock::now();
      const SolveResult result = solver.Solve(board, level, SolveBudget{budget});
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
      ++searches;
      if (result.answer == SolveAnswer::Unknown) ++undecided;
    }
  }
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["mean_ms"] = total / static_cast<double>(searches);
  state.counters["worst_ms"] = worst;
  state.counters["undecided"] = static_cast<double>(undecided) / static_cast<double>(searches);
}
BENCHMARK(BM_SmartHint)
    ->Name("SmartHint/search")
    ->ArgNames({"level", "budget"})
    ->ArgsProduct({{1, 3, 5, 8, 9, 12}, {0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
