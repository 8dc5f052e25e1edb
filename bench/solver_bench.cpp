// The solver's pace in nodes per second on fresh deals, what a budget costs on boards far larger
// than a game's, and (with --table) what it proves per level within a budget of nodes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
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
    const SolveResult result = solver.Solve(deals[next], level, SolveBudget{20'000});
    nodes += result.nodes;
    benchmark::DoNotOptimize(result.answer);
    next = (next + 1) % deals.size();
  }
  state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverNodes)->Name("Solver/nodes")->DenseRange(1, 13)->Unit(benchmark::kMillisecond);

// Boards the model accepts but no game deals: 64 x 64 cells of range(0) pictures (a saved record
// may hold one), where a picture's listing makes thousands of pair tests and a slide moves long
// rows. Each search gets the smart hint's budget; the time per search against the game's board
// (range(0) = 0) shows what a unit of work costs there.
void BM_SolverBudget(benchmark::State& state) {
  const int pictures = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  SeededRandom random(5);
  BoardState board;
  if (pictures == 0) {
    board = FreshDeal(random);
  } else {
    board = BoardState::Deal(64, 64, pictures, BoardState::kPictureCount, random);
    board.Shuffle(random, ShuffleOrder::Reading);
  }
  Solver solver;
  std::uint64_t work = 0;
  for (auto _ : state) {
    const SolveResult result = solver.Solve(board, level, SolveBudget{100'000});
    work += result.work;
    benchmark::DoNotOptimize(result.answer);
  }
  state.counters["work_per_second"] = benchmark::Counter(static_cast<double>(work), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverBudget)
    ->Name("Solver/budget")
    ->ArgNames({"pictures", "level"})
    ->Args({0, 3})
    ->Args({1, 1})
    ->Args({1, 3})
    ->Args({2, 3})
    ->Args({3, 1})
    ->Args({3, 3})
    ->Args({3, 12})
    ->Args({30, 1})
    ->Args({30, 3})
    ->Args({30, 12})
    ->Unit(benchmark::kMillisecond);

// Whether the matches, played in order, each connect when made and together empty the board.
bool LineClears(BoardState board, int level, const std::vector<TilePair>& moves) {
  for (const TilePair& move : moves) {
    if (move.first >= board.CountOf(move.picture) || move.second >= board.CountOf(move.picture)) return false;
    if (!board.Connects(board.TileAt(move.picture, move.first), board.TileAt(move.picture, move.second))) return false;
    board.RemovePair(move);
    if (board.tileCount() > 0) board.Slide(level);
  }
  return board.tileCount() == 0;
}

// One deal's line of --each: its level, index, answer, nodes, work and a hash of its line, so that
// two builds' runs can be compared deal by deal.
void PrintDeal(int level, int index, const SolveResult& result) {
  static const char* const kAnswers[] = {"clearable", "not_clearable", "unknown"};
  std::uint64_t line = 0;
  for (const TilePair& move : result.moves) {
    line = (line ^ static_cast<std::uint64_t>(move.picture * 4096 + move.first * 64 + move.second)) * 0x100000001B3ULL;
  }
  std::printf("deal %d %d %s %llu %llu %016llx\n", level, index, kAnswers[static_cast<int>(result.answer)],
              static_cast<unsigned long long>(result.nodes), static_cast<unsigned long long>(result.work),
              static_cast<unsigned long long>(line));
}

struct TableOptions {
  std::uint64_t budget = 500'000;
  int deals = 200;
  int level = 0;  // 0: every level
  bool each = false;  // a line per deal: its level, index, answer and nodes
  const char* set = nullptr;  // a file of "level index" lines: only those deals
};

// Per level over fresh deals, each searched within the budget: the shares proven clearable without
// a shuffle, proven not clearable and left unknown, and the nodes a decided deal took (mean and 99th
// percentile), the processor time per deal, and how many of the lines given failed to clear their
// board when replayed (any is a fault).
int PrintTable(const TableOptions& options) {
  Solver solver;
  std::printf("budget %llu nodes, %d deals per level\n", static_cast<unsigned long long>(options.budget),
              options.deals);
  std::printf("level  clearable  not_clearable  unknown  decided  mean_nodes  p99_nodes  ms_per_deal  bad_lines  deals(clearable/not/unknown)\n");
  for (int level = 1; level <= 13; ++level) {
    if (options.level != 0 && level != options.level) continue;
    SeededRandom random(1000u + static_cast<unsigned>(level));
    int counts[3] = {0, 0, 0};
    std::vector<std::uint64_t> decided;
    int badLines = 0;  // lines that do not clear their board: a fault, never a figure
    // Processor time, so that other work on the machine does not count.
    const std::clock_t start = std::clock();
    for (int n = 0; n < options.deals; ++n) {
      const BoardState deal = FreshDeal(random);
      const SolveResult result = solver.Solve(deal, level, SolveBudget{options.budget});
      ++counts[static_cast<int>(result.answer)];
      if (result.answer == SolveAnswer::Clearable && !LineClears(deal, level, result.moves)) ++badLines;
      if (result.answer != SolveAnswer::Unknown) decided.push_back(result.nodes);
      if (options.each) PrintDeal(level, n, result);
    }
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / options.deals;
    std::sort(decided.begin(), decided.end());
    double mean = 0;
    for (const std::uint64_t nodes : decided) mean += static_cast<double>(nodes);
    if (!decided.empty()) mean /= static_cast<double>(decided.size());
    // The nearest rank: the smallest count that at least 99 % of the decided deals stay within.
    const std::uint64_t p99 =
        decided.empty() ? 0 : decided[(decided.size() * 99 + 99) / 100 - 1];
    const double share = 100.0 / options.deals;
    std::printf("%5d  %8.1f%%  %12.1f%%  %6.1f%%  %6.1f%%  %10.0f  %9llu  %11.2f  %9d  %d/%d/%d\n", level,
                share * counts[0], share * counts[1], share * counts[2], share * static_cast<double>(decided.size()),
                mean, static_cast<unsigned long long>(p99), ms, badLines, counts[0], counts[1], counts[2]);
    std::fflush(stdout);
  }
  return 0;
}

// The deals a file names ("level index" per line, index k being the table's k-th deal of that
// level), each searched within the budget: per level how many were proven clearable and the nodes
// they took, and the nodes spent on all of them.
int PrintSet(const TableOptions& options) {
  std::FILE* file = std::fopen(options.set, "r");
  if (file == nullptr) {
    std::fprintf(stderr, "cannot read %s\n", options.set);
    return 1;
  }
  std::vector<std::vector<int>> wanted(14);
  int level = 0;
  int index = 0;
  while (std::fscanf(file, "%d %d", &level, &index) == 2) {
    if (level >= 1 && level <= 13 && index >= 0) wanted[static_cast<std::size_t>(level)].push_back(index);
  }
  std::fclose(file);
  Solver solver;
  std::printf("budget %llu nodes\n", static_cast<unsigned long long>(options.budget));
  std::printf("level  deals  clearable  not_clearable  unknown  mean_nodes_clearable  all_nodes  bad_lines\n");
  for (level = 1; level <= 13; ++level) {
    std::vector<int>& indices = wanted[static_cast<std::size_t>(level)];
    if (indices.empty()) continue;
    std::sort(indices.begin(), indices.end());
    SeededRandom random(1000u + static_cast<unsigned>(level));
    int counts[3] = {0, 0, 0};
    int badLines = 0;
    double clearedNodes = 0;
    double allNodes = 0;
    int n = 0;
    for (const int k : indices) {
      BoardState deal;
      while (n <= k) {
        deal = FreshDeal(random);
        ++n;
      }
      const SolveResult result = solver.Solve(deal, level, SolveBudget{options.budget});
      ++counts[static_cast<int>(result.answer)];
      allNodes += static_cast<double>(result.nodes);
      if (result.answer == SolveAnswer::Clearable) {
        clearedNodes += static_cast<double>(result.nodes);
        if (!LineClears(deal, level, result.moves)) ++badLines;
      }
      if (options.each) PrintDeal(level, k, result);
    }
    std::printf("%5d  %5zu  %9d  %13d  %7d  %20.0f  %9.0f  %9d\n", level, indices.size(), counts[0], counts[1],
                counts[2], counts[0] > 0 ? clearedNodes / counts[0] : 0.0, allNodes, badLines);
    std::fflush(stdout);
  }
  return 0;
}

// Takes half of each picture's tiles off (in pairs, at random): a board with gaps, as play leaves
// it, where many pairs connect.
void TakeHalfOff(BoardState& board, SeededRandom& random) {
  for (int t = 0; t < board.pictures(); ++t) {
    for (int gone = board.CountOf(t) / 4 * 2; gone > 0; --gone) board.RemoveTile(t, random.Range(board.CountOf(t)));
  }
}

// What a unit of work costs in processor time by board size: per board (a game's, and larger ones
// a saved record may hold; full, and with half the tiles taken off), dealt boards searched within
// the budget under levels 1, 3 and 12, the microseconds per unit spent and how far the work passed
// the budget at most (0 expected).
int PrintUnits(std::uint64_t budget) {
  struct Size {
    int cols;
    int rows;
    int pictures;
  };
  static constexpr Size kSizes[] = {{15, 8, 30}, {16, 16, 16}, {32, 32, 16}, {32, 32, 256},
                                    {64, 64, 1}, {64, 64, 16}, {64, 64, 256}, {64, 64, 1024}};
  static constexpr int kLevels[] = {1, 3, 12};
  std::printf("budget %llu units; microseconds of processor time per unit, and the most work past the budget\n",
              static_cast<unsigned long long>(budget));
  std::printf("board              pictures  level 1  level 3  level 12  over\n");
  Solver solver;
  for (int sized = 0; sized < 2 * static_cast<int>(std::size(kSizes)); ++sized) {
    const Size& size = kSizes[sized / 2];
    const bool half = sized % 2 == 1;
    std::printf("%2d x %-2d %-10s %8d", size.cols, size.rows, half ? "half full" : "full", size.pictures);
    std::uint64_t over = 0;
    for (const int level : kLevels) {
      SeededRandom random(7);
      std::uint64_t work = 0;
      // Only the searches are timed, not the dealing.
      std::clock_t searching = 0;
      // Enough searches for a tenth of a second, and at least a few boards.
      for (int n = 0; n < 4 || (searching < CLOCKS_PER_SEC / 10 && n < 10'000); ++n) {
        const int types = std::min(size.pictures, size.cols * size.rows / 2);
        BoardState board = BoardState::Deal(size.rows, size.cols, types, size.pictures, random);
        board.Shuffle(random, ShuffleOrder::Reading);
        if (half) TakeHalfOff(board, random);
        const std::clock_t start = std::clock();
        const SolveResult result = solver.Solve(board, level, SolveBudget{budget});
        searching += std::clock() - start;
        work += result.work;
        over = std::max(over, result.work > budget ? result.work - budget : 0);
      }
      const double us = 1e6 * static_cast<double>(searching) / CLOCKS_PER_SEC;
      std::printf("  %7.3f", work > 0 ? us / static_cast<double>(work) : 0.0);
    }
    std::printf("  %4llu\n", static_cast<unsigned long long>(over));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace twinpath

int main(int argc, char** argv) {
  // --table [--budget NODES] [--deals N] [--level L] [--each]: the table instead of the benchmarks;
  // --set FILE [--budget NODES] [--each]: only the deals the file names; --units [--budget UNITS]:
  // microseconds per unit of work by board size.
  bool table = false;
  bool units = false;
  twinpath::TableOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table") == 0) {
      table = true;
    } else if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc) {
      options.budget = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--deals") == 0 && i + 1 < argc) {
      options.deals = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
      options.level = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--units") == 0) {
      units = true;
    } else if (std::strcmp(argv[i], "--each") == 0) {
      options.each = true;
    } else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc) {
      options.set = argv[++i];
    }
  }
  if (options.set != nullptr) return twinpath::PrintSet(options);
  if (table) return twinpath::PrintTable(options);
  if (units) return twinpath::PrintUnits(options.budget);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
