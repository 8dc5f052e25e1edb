// What the smart hint's search costs the frame it runs in: it runs after every match with the
// hint's budget, so its worst case is a stall the player feels. The boards are those a player
// meets: each game of a level starts from a fresh deal and plays random matches until no match is
// left; every board on the way is searched. Counters: the mean and the worst milliseconds per
// search, and the share of searches that ended undecided (the budget spent); with a slice, the
// search is taken in slices of that many units and worst_slice_ms is the longest slice (a frame's
// share of it), mean_ms and worst_ms still the whole search's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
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

// range(0) is the level, range(1) the budget (0: the hint's own), range(2) the slice (0: a whole
// solve); each iteration searches every board of 8 games once.
void BM_SmartHint(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::uint64_t budget = state.range(1) > 0 ? static_cast<std::uint64_t>(state.range(1)) : Board::kSmartHintWork;
  const std::uint64_t slice = static_cast<std::uint64_t>(state.range(2));
  const std::vector<BoardState> boards = PlayedBoards(level, 8);
  Solver solver;
  double worstSlice = 0;
  double worst = 0;
  double total = 0;
  std::size_t searches = 0;
  std::size_t undecided = 0;
  for (auto _ : state) {
    for (const BoardState& board : boards) {
      using Clock = std::chrono::steady_clock;
      const auto start = Clock::now();
      SolveResult result;
      if (slice == 0) {
        result = solver.Solve(board, level, SolveBudget{budget});
      } else {
        solver.Start(board, level, SolveBudget{budget});
        for (;;) {
          const auto sliceStart = Clock::now();
          std::optional<SolveResult> ended = solver.Continue(slice);
          worstSlice = std::max(worstSlice, std::chrono::duration<double, std::milli>(Clock::now() - sliceStart).count());
          if (ended) {
            result = std::move(*ended);
            break;
          }
        }
      }
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
      ++searches;
      if (result.answer == SolveAnswer::Unknown) ++undecided;
    }
  }
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["mean_ms"] = total / static_cast<double>(searches);
  state.counters["worst_ms"] = worst;
  if (slice > 0) state.counters["worst_slice_ms"] = worstSlice;
  state.counters["undecided"] = static_cast<double>(undecided) / static_cast<double>(searches);
}
BENCHMARK(BM_SmartHint)
    ->Name("SmartHint/search")
    ->ArgNames({"level", "budget", "slice"})
    ->ArgsProduct({{1, 3, 5, 8, 9, 12}, {0}, {0, static_cast<std::int64_t>(Board::kDealSliceWork)}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinpath

BENCHMARK_MAIN();
