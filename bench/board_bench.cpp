// The connection search against the plain one it replaced, on dealt, randomly filled and
// half-cleared 15 x 8 boards; and whole shuffles. Both searches are checked to agree on every board
// before anything is timed, and the fast search is checked not to touch the heap.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../tools/twinpath-board/lab_board.h"
#include "baseline_path_finder.h"
#include "../tests/board/reference/reference_board.h"
#include "board/board.h"
#include "board/board_state.h"
#include "board/box.h"
#include "board/move_calculator.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"

// Every allocation of the process goes through here, so a benchmark can count those of its calls.
namespace {
// Counts calls and orders no other data, so relaxed increments are enough. It covers the whole
// process: a difference between two loads includes whatever any thread allocated in between.
std::atomic<std::uint64_t> allocations{0};

// Out of line, so that the compiler does not pair an inlined free() with operator new.
[[gnu::noinline]] void* Acquire(std::size_t size) {
  // A zero-size request still has to yield a non-null pointer, which malloc(0) does not promise,
  // so one byte is asked for instead.
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) { return Acquire(size); }
void* operator new[](std::size_t size) { return Acquire(size); }
// Memory from Acquire comes from malloc, so each of these delete forms has to end in free; the
// sized ones ignore the size.
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace twinpath {
namespace {

constexpr int kRows = 8;
constexpr int kCols = 15;
constexpr int kPictures = 30;
constexpr int kBoardsPerSet = 32;

// Borrowed pointers: the boxes must stay on their board for as long as the pair is used, so pairs
// are collected only after the last tiles have been taken off.
struct Pair {
  Board* board;
  Box* first;
  Box* second;
};

struct BenchBoards {
  // Hands out the boards that the pointers below refer to, so it has to live as long as they are
  // used.
  lab::LabBoard lab{kPictures, 2024};
  std::vector<Board*> dealt;        // Initialize(8, 15, 30): shuffled until a move exists
  std::vector<Board*> randomFull;   // one random arrangement each, with or without a move
  std::vector<Board*> halfCleared;  // dealt, then 30 random pairs of one picture taken off
  std::vector<Pair> pairs;          // tiles of one picture on the boards above
  Board* shuffled = nullptr;        // reshuffled again and again
};

// Set by main before the benchmarks run and deleted after them; Set and the benchmark bodies read
// it without a null check.
BenchBoards* boards = nullptr;

// The same three kinds of board as plain models, many of each, so that a run over them meets boards
// that are not in the cache; and the reference copy of the search the model replaced.
struct ModelBoards {
  // The index is the same kind number that Set and SetName take. Entry n of a set and entry n of
  // the matching reference list hold the same cells.
  std::vector<BoardState> sets[3];  // dealt, random full, half cleared
  std::vector<reference::Board> reference[3];
  struct ModelPair {
    const BoardState* board;
    Point a;
    Point b;
  };
  // Points into the vectors in sets, so it may be filled only once those have stopped growing; a
  // later push_back could move the boards.
  std::vector<ModelPair> pairs;
};

ModelBoards* models = nullptr;
// The benchmarks on models run over either kBoardsPerSet or this many boards, which shows how much
// the search slows down when its data has to come from further away in memory.
constexpr int kDistinctBoards = 4096;

// Aborts the process, so a run whose searches disagree ends before it prints any timing.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "board_bench: %s\n", message.c_str());
  std::abort();
}

// Picks evenly among the pictures that still have two tiles, not among tiles, and does not ask
// whether the two connect. It stops early when no picture has a pair left.
void TakeOffRandomPairs(Board& board, int pairs, std::mt19937& rng) {
  for (int n = 0; n < pairs; ++n) {
    std::vector<int> candidates;
    for (int t = 0; t < static_cast<int>(board.quickSameTypeList.size()); ++t) {
      if (board.quickSameTypeList[t].size() >= 2) candidates.push_back(t);
    }
    if (candidates.empty()) return;
    auto& list = board.quickSameTypeList[candidates[rng() % candidates.size()]];
    const std::size_t i = rng() % list.size();
    // Draws from one fewer than the list holds and steps over i, which gives two different tiles
    // with equal chances. With 4 tiles and i = 1, the draws 0, 1, 2 become 0, 2, 3.
    std::size_t j = rng() % (list.size() - 1);
    if (j >= i) ++j;
    // Both boxes are looked up before either is deleted, so index j cannot come to mean another
    // tile if the first deletion changes the list.
    Box& a = *list[i];
    Box& b = *list[j];
    board.DeleteBox(a);
    board.DeleteBox(b);
  }
}

void FillRandomly(Board& board, std::mt19937& rng) {
  std::vector<int> cells;
  // The 120 cells get each of the 30 pictures four times: k = 0 to 3 gives picture 0, and k = 116
  // to 119 gives picture 29.
  for (int k = 0; k < kRows * kCols; ++k) cells.push_back(k / 4 % kPictures);
  std::shuffle(cells.begin(), cells.end(), rng);
  board.SetUpGrid(kRows, kCols);
  board.LoadFromList(cells);
}

// Gives text such as (2,1)-(5,1) in grid coordinates, or none when there is no connection.
std::string Describe(const std::optional<Line>& line) {
  if (!line) return "none";
  std::string text;
  for (const Point& p : {line->point1, line->point2}) {
    text.append(text.empty() ? "(" : "-(").append(std::to_string(p.x)).append(",");
    text.append(std::to_string(p.y)).append(")");
  }
  return text;
}

// Both searches must give the same hint pair and the same Line for every pair of one picture; the
// fast one must not allocate.
void CheckAgreement(Board& board, const char* set, int index) {
  // Built before the counter is first read, because joining strings may itself allocate and would
  // be blamed on the search.
  const std::string where = std::string(set) + " board " + std::to_string(index);
  // The baseline leaves the hints alone when it finds nothing, so old ones are cleared before each
  // search; otherwise a leftover pair could pass for an answer.
  board.hint1 = nullptr;
  board.hint2 = nullptr;
  const std::uint64_t before = allocations.load();
  const bool fast = MoveCalculator::CheckMoveAvailable(board);
  if (allocations.load() != before) Fail("CheckMoveAvailable allocated on " + where);
  // Keeps the fast search's pair, since the baseline writes into the same two fields.
  const Ref<Box> fast1 = board.hint1;
  const Ref<Box> fast2 = board.hint2;
  board.hint1 = nullptr;
  board.hint2 = nullptr;
  const bool slow = baseline::CheckMoveAvailable(board);
  if (fast != slow || !(fast1 == board.hint1) || !(fast2 == board.hint2)) {
    Fail("the searches disagree on the move of " + where);
  }
  for (const auto& list : board.quickSameTypeList) {
    // Goes through ordered pairs, so every two tiles are compared both ways round: the order of a
    // Line's points follows the order of the arguments.
    for (const Ref<Box>& a : list) {
      for (const Ref<Box>& b : list) {
        if (a == b) continue;
        const std::uint64_t start = allocations.load();
        const std::optional<Line> line = MoveCalculator::CheckBoxMatch(board, *a, *b);
        if (allocations.load() != start) Fail("CheckBoxMatch allocated on " + where);
        const std::optional<Line> plain = baseline::CheckBoxMatch(board, *a, *b);
        // Equal means that both found nothing or that both gave the same two points in the same
        // order. Another equally valid path counts as a disagreement.
        if (line != plain) {
          Fail("the searches disagree on " + a->ToString() + " and " + b->ToString() + " of " + where +
               ": " + Describe(line) + " against " + Describe(plain));
        }
      }
    }
  }
}

// Builds the boards from fixed seeds, samples the pairs and then compares the searches. The
// addresses of earlier boards are kept while later ones are added, so AddBoard must not move the
// boards it has already handed out.
BenchBoards& SetUp() {
  auto* set = new BenchBoards();
  std::mt19937 rng(7);
  for (int i = 0; i < kBoardsPerSet; ++i) {
    Board& dealt = set->lab.AddBoard();
    dealt.Initialize(kRows, kCols, kPictures);
    set->dealt.push_back(&dealt);

    Board& full = set->lab.AddBoard();
    FillRandomly(full, rng);
    set->randomFull.push_back(&full);

    Board& half = set->lab.AddBoard();
    half.Initialize(kRows, kCols, kPictures);
    TakeOffRandomPairs(half, 30, rng);
    set->halfCleared.push_back(&half);
  }
  for (const auto* list : {&set->dealt, &set->randomFull, &set->halfCleared}) {
    for (Board* board : *list) {
      for (const auto& tiles : board->quickSameTypeList) {
        // tiles[1] needs a second tile; half-cleared boards can have pictures with fewer.
        if (tiles.size() < 2) continue;
        set->pairs.push_back({board, tiles[0].get(), tiles[1].get()});
        // Takes the far end of the list, with the later tile first. For a list of two this is the
        // previous pair the other way round.
        set->pairs.push_back({board, tiles.back().get(), tiles.front().get()});
      }
    }
  }
  // Mixes the kinds of board, so that neighbouring calls do not all work on the same one.
  std::shuffle(set->pairs.begin(), set->pairs.end(), rng);
  set->shuffled = &set->lab.AddBoard();
  set->shuffled->Initialize(kRows, kCols, kPictures);

  int index = 0;
  for (Board* board : set->dealt) CheckAgreement(*board, "dealt", index++);
  index = 0;
  for (Board* board : set->randomFull) CheckAgreement(*board, "random full", index++);
  index = 0;
  for (Board* board : set->halfCleared) CheckAgreement(*board, "half-cleared", index++);
  CheckAgreement(*set->shuffled, "shuffle", 0);
  return *set;
}

// Must keep the same numbering as SetName, or results would carry the wrong label; 2 falls to the
// default case.
const std::vector<Board*>& Set(int which) {
  switch (which) {
    case 0: return boards->dealt;
    case 1: return boards->randomFull;
    default: return boards->halfCleared;
  }
}

const char* SetName(int which) {
  switch (which) {
    case 0: return "dealt";
    case 1: return "random_full";
    default: return "half_cleared";
  }
}

// One iteration searches all 32 boards of the set, so the time shown covers 32 calls, while the
// items rate and allocs_per_call are per single call.
template <bool kFast>
void BM_CheckMoveAvailable(benchmark::State& state) {
  const std::vector<Board*>& set = Set(static_cast<int>(state.range(0)));
  state.SetLabel(SetName(static_cast<int>(state.range(0))));
  std::uint64_t calls = 0;
  // Read after the label is set, so that the strings made for it are not counted.
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    for (Board* board : set) {
      const bool found = kFast ? MoveCalculator::CheckMoveAvailable(*board) : baseline::CheckMoveAvailable(*board);
      benchmark::DoNotOptimize(found);
    }
    calls += set.size();
  }
  state.counters["allocs_per_call"] =
      calls == 0 ? 0.0 : static_cast<double>(allocations.load() - before) / static_cast<double>(calls);
  state.SetItemsProcessed(static_cast<std::int64_t>(calls));
}
BENCHMARK(BM_CheckMoveAvailable<true>)->Name("CheckMoveAvailable/fast")->DenseRange(0, 2);
BENCHMARK(BM_CheckMoveAvailable<false>)->Name("CheckMoveAvailable/baseline")->DenseRange(0, 2);

// Fills the three sets, rebuilds each model from its cells, makes the matching reference board,
// and only then takes pointers for the pairs. The closing check runs over every board, not just
// the sampled ones.
ModelBoards& SetUpModels() {
  auto* set = new ModelBoards();
  SeededRandom random(4242);
  std::mt19937 rng(11);
  for (int n = 0; n < kDistinctBoards; ++n) {
    BoardState dealt = BoardState::Deal(kRows, kCols, kPictures, kPictures, random);
    dealt.Shuffle(random, ShuffleOrder::Reading);
    set->sets[0].push_back(dealt);

    std::vector<int> cells;
    for (int k = 0; k < kRows * kCols; ++k) cells.push_back(k / 4 % kPictures);
    std::shuffle(cells.begin(), cells.end(), rng);
    set->sets[1].push_back(BoardState::FromCells(kCols, kRows, cells, kPictures));

    // Starts from a copy of the dealt board, so entry n of the half-cleared set is entry n of the
    // dealt set with 30 pairs fewer.
    BoardState half = dealt;
    for (int k = 0; k < 30; ++k) {
      std::vector<int> pictures;
      // Collected anew for each removal because the counts change. Before the thirtieth, 62 of the
      // 120 tiles are left over 30 pictures, so at least one picture has two and the modulo below
      // cannot divide by zero.
      for (int t = 0; t < kPictures; ++t) {
        if (half.CountOf(t) >= 2) pictures.push_back(t);
      }
      const int t = pictures[rng() % pictures.size()];
      const int count = half.CountOf(t);
      const int i = static_cast<int>(rng() % static_cast<unsigned>(count));
      int j = static_cast<int>(rng() % static_cast<unsigned>(count - 1));
      if (j >= i) ++j;
      // The two indices were drawn in either order; min and max put the smaller one first.
      half.RemovePair(TilePair{t, std::min(i, j), std::max(i, j)});
    }
    set->sets[2].push_back(half);
  }
  for (int which = 0; which < 3; ++which) {
    for (BoardState& board : set->sets[which]) {
      // The reference keeps its lists in reading order: give the model the same lists.
      board = BoardState::FromCells(kCols, kRows, board.Cells(), kPictures);
      set->reference[which].push_back(reference::Board::FromCells(kCols, kRows, board.Cells(), kPictures));
    }
  }
  for (int which = 0; which < 3; ++which) {
    // Only the first 64 boards of each kind supply pairs, at most two per picture, which bounds
    // the list at 3 * 64 * 30 * 2 = 11520.
    for (std::size_t n = 0; n < 64; ++n) {
      const BoardState& board = set->sets[which][n];
      for (int t = 0; t < kPictures; ++t) {
        if (board.CountOf(t) < 2) continue;
        set->pairs.push_back({&board, board.TileAt(t, 0), board.TileAt(t, 1)});
        set->pairs.push_back({&board, board.TileAt(t, board.CountOf(t) - 1), board.TileAt(t, 0)});
      }
    }
  }
  std::shuffle(set->pairs.begin(), set->pairs.end(), rng);
  // The model must give the reference's hint pair on every board before anything is timed.
  for (int which = 0; which < 3; ++which) {
    for (std::size_t n = 0; n < set->sets[which].size(); ++n) {
      const std::uint64_t before = allocations.load();
      const std::optional<TilePair> move = set->sets[which][n].FindFirstMove();
      // Tested before the reference runs, because the reference answers with a vector, which
      // allocates.
      if (allocations.load() != before) Fail("the model's move search allocated");
      const auto expected = set->reference[which][n].CheckMoveAvailable();
      // The reference gives picture, first index and second index as a vector. A move must match
      // all three numbers, and finding none must be matched by finding none.
      const bool same = move ? expected && *expected == std::vector<int>{move->picture, move->first, move->second}
                             : !expected;
      if (!same) Fail(std::string("the model and the reference disagree on ") + SetName(which) + " board " +
                      std::to_string(n));
    }
  }
  return *set;
}

// The model's whole move search; range(0) is the kind of board, range(1) how many distinct ones.
void BM_ModelFindFirstMove(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  // Must not exceed the size of the set, since next runs from 0 to count - 1 without another
  // bounds check.
  const std::size_t count = static_cast<std::size_t>(state.range(1));
  const std::vector<BoardState>& set = models->sets[which];
  state.SetLabel(std::string(SetName(which)) + "/" + std::to_string(count) + "_boards");
  std::uint64_t calls = 0;
  std::size_t next = 0;
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    const std::optional<TilePair> move = set[next].FindFirstMove();
    benchmark::DoNotOptimize(move);
    // Wraps by comparing, which keeps a division out of the timed loop.
    next = next + 1 == count ? 0 : next + 1;
    ++calls;
  }
  state.counters["allocs_per_call"] =
      calls == 0 ? 0.0 : static_cast<double>(allocations.load() - before) / static_cast<double>(calls);
  state.SetItemsProcessed(static_cast<std::int64_t>(calls));
}
BENCHMARK(BM_ModelFindFirstMove)
    ->Name("CheckMoveAvailable/model")
    ->ArgsProduct({{0, 1, 2}, {kBoardsPerSet, kDistinctBoards}});

// Today's search before the model, from the frozen reference copy (grid built per call).
void BM_ReferenceCheckMoveAvailable(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::size_t count = static_cast<std::size_t>(state.range(1));
  const std::vector<reference::Board>& set = models->reference[which];
  state.SetLabel(std::string(SetName(which)) + "/" + std::to_string(count) + "_boards");
  std::size_t next = 0;
  for (auto _ : state) {
    auto move = set[next].CheckMoveAvailable();
    benchmark::DoNotOptimize(move);
    next = next + 1 == count ? 0 : next + 1;
  }
  // One search per iteration here, so iterations and calls are the same number.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReferenceCheckMoveAvailable)
    ->Name("CheckMoveAvailable/reference")
    ->ArgsProduct({{0, 1, 2}, {kBoardsPerSet, kDistinctBoards}});

// One connection with its turning points, on the model.
void BM_ModelFindLine(benchmark::State& state) {
  // Holds pairs that connect as well as pairs that do not, so the time is an average over
  // successes and failed searches.
  const auto& pairs = models->pairs;
  std::size_t next = 0;
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    const auto& p = pairs[next];
    const std::optional<Line> line = p.board->FindLine(p.a, p.b);
    benchmark::DoNotOptimize(line);
    next = next + 1 == pairs.size() ? 0 : next + 1;
  }
  // The lower bound of 1 keeps the division defined even if no iteration ran.
  state.counters["allocs_per_call"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModelFindLine)->Name("CheckBoxMatch/model");

template <bool kFast>
void BM_CheckBoxMatch(benchmark::State& state) {
  const std::vector<Pair>& pairs = boards->pairs;
  std::uint64_t calls = 0;
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    for (const Pair& p : pairs) {
      // The baseline's share includes building the grid and copying it for every pair, since its
      // CheckBoxMatch starts from the board each time.
      auto line = kFast ? MoveCalculator::CheckBoxMatch(*p.board, *p.first, *p.second)
                        : baseline::CheckBoxMatch(*p.board, *p.first, *p.second);
      benchmark::DoNotOptimize(line);
    }
    calls += pairs.size();
  }
  state.counters["allocs_per_call"] =
      calls == 0 ? 0.0 : static_cast<double>(allocations.load() - before) / static_cast<double>(calls);
  state.SetItemsProcessed(static_cast<std::int64_t>(calls));
}
BENCHMARK(BM_CheckBoxMatch<true>)->Name("CheckBoxMatch/fast");
BENCHMARK(BM_CheckBoxMatch<false>)->Name("CheckBoxMatch/baseline");

// The shuffle as the board runs it, with the plain search in place of the fast one.
void BaselineShuffle(Board& board) {
  Platform& platform = Platform::Current();
  for (;;) {
    // Logged once per pass, with the very text BM_ShuffleBoxes counts; changing it here would make
    // passes_per_shuffle wrong.
    platform.log().Debug("Shuffle!!!");
    // With no tiles there can be no move, and the loop would otherwise not end.
    if (board.remainingBoxes.empty()) return;
    const int count = static_cast<int>(board.remainingBoxes.size());
    for (int i = 0; i < count; ++i) {
      const int j = platform.random().Range(count);
      board.SwapBoxes(*board.remainingBoxes[i], *board.remainingBoxes[j]);
    }
    // A pass that leaves no move is thrown away and the tiles are mixed again, so the cost of a
    // shuffle depends on how many passes it takes.
    if (baseline::CheckMoveAvailable(board)) break;
  }
  board.UpdateBoxesPosition();
}

template <bool kFast>
void BM_ShuffleBoxes(benchmark::State& state) {
  // The same board is mixed on and on, each iteration starting from the arrangement the last one
  // left.
  Board& board = *boards->shuffled;
  std::uint64_t passes = 0;
  for (auto _ : state) {
    if (kFast) {
      board.ShuffleBoxes();
    } else {
      BaselineShuffle(board);
    }
    // Each pass logs once; reading and clearing the log is tiny next to a pass.
    passes += static_cast<std::uint64_t>(boards->lab.platform().log().CountDebug("Shuffle!!!"));
    // Without this the next iteration would count the same lines again.
    boards->lab.platform().log().Clear();
  }
  state.counters["passes_per_shuffle"] =
      static_cast<double>(passes) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ShuffleBoxes<true>)->Name("ShuffleBoxes/fast");
BENCHMARK(BM_ShuffleBoxes<false>)->Name("ShuffleBoxes/baseline");

}  // namespace
}  // namespace twinpath

int main(int argc, char** argv) {
  // Both sets are built and checked before the benchmark flags are read, so even a filtered run
  // pays for the full comparison.
  twinpath::boards = &twinpath::SetUp();
  twinpath::models = &twinpath::SetUpModels();
  // Goes to stderr, apart from results written to stdout. The board count is three sets of 32 plus
  // the one that gets reshuffled: 97.
  std::fprintf(stderr, "board_bench: both searches agree on %zu boards and %zu sampled pairs; the fast "
               "one made no allocation\n",
               twinpath::boards->dealt.size() * 3 + 1, twinpath::boards->pairs.size());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Comes after the last benchmark has run, since their bodies read both pointers.
  delete twinpath::boards;
  delete twinpath::models;
  return 0;
}
