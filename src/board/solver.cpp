#include "board/solver.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>

#include "board/free_finish.h"
#include "board/test_costs.h"

namespace twinpath {

namespace {

// A search starts on this many slots (128 KB) and grows the table as it fills a quarter of them,
// up to the first size with a slot for twice its budget (every dead end is a node entered, so it
// never needs more) and never past the most (512 MB); each size is the first times a power of four.
constexpr std::size_t kFirstDeadEndSlots = std::size_t{1} << 14;
constexpr std::size_t kMostDeadEndSlots = std::size_t{1} << 26;
static_assert(kMostDeadEndSlots % kFirstDeadEndSlots == 0 &&
              std::has_single_bit(kMostDeadEndSlots / kFirstDeadEndSlots) &&
              std::countr_zero(kMostDeadEndSlots / kFirstDeadEndSlots) % 2 == 0);

// The slots a search of `work` may grow its table to.
std::size_t DeadEndSlotsFor(std::uint64_t work) {
  std::size_t slots = kFirstDeadEndSlots;
  while (slots < kMostDeadEndSlots && slots / 2 < work) slots *= 4;
  return slots;
}
// What work costs: a unit per node, and the pair tests (see test_costs.h) beyond this many per node,
// this many to a unit (about what a node on a game's board costs). A game's nodes make fewer on the
// whole (some 250 to 500 each on average), so there a unit is a node.
constexpr std::uint64_t kFreeTestsPerNode = 1200;
constexpr std::uint64_t kTestsPerUnit = 600;
// A game's first boards, full of tiles and matches, cost more than a unit each and its later ones
// less: a search starts with the free tests of this many nodes in hand (never more than this share
// of its budget), so that the first spend what the later save.
constexpr std::uint64_t kFirstFreeNodes = 4;
constexpr std::uint64_t kFirstFreeTests = kFirstFreeNodes * kFreeTestsPerNode;
constexpr std::uint64_t kFirstFreeShare = 8;
// More tiles than any board holds: a slide's bound that never binds.
constexpr std::uint64_t kMostMoved = std::uint64_t{BoardState::kMaxSide} * BoardState::kMaxSide;
// Budgets beyond this are as good as none; it keeps the sums below from overflowing.
constexpr std::uint64_t kMostWork = std::uint64_t{1} << 48;
// Nodes of the first round of the search; each restart gets a quarter more. Many short restarts,
// each in another order and all sharing the dead ends, find lines that a few long ones miss.
constexpr std::uint64_t kFirstRestartNodes = 2000;
constexpr std::uint64_t kRestartGrowthDivisor = 4;
// A restart's order raises each match's score by a draw of up to this many points (see MoveScore),
// in steps of a 1024th of a point: matches a few points apart change places often, those far apart
// seldom. Less keeps a restart too close to the last one's order, more loses what the score knows.
constexpr std::uint64_t kStepsPerPoint = 1024;
constexpr std::uint64_t kDrawPoints = 16;

// The work spent: the nodes, and the pair tests beyond the free share of the nodes entered.
std::uint64_t WorkOf(std::uint64_t nodes, const PairTests& tests, std::uint64_t freeTests) {
  const std::uint64_t extraTests = tests.made > freeTests ? tests.made - freeTests : 0;
  return nodes + extraTests / kTestsPerUnit;
}

}  // namespace

// The table takes its memory as a search fills it: most searches never need more than the first part.
Solver::Solver() : deadEnds_(kFirstDeadEndSlots, 0), slots_(kFirstDeadEndSlots) {}

void Solver::ForgetDeadEnds() {
  // A short search fills few slots: clearing just those spares writing the whole table.
  if (filled_.size() < slots_ / 16) {
    for (const std::uint32_t slot : filled_) deadEnds_[slot] = 0;
  } else {
    std::fill_n(deadEnds_.begin(), slots_, 0);
  }
  filled_.clear();
  slots_ = kFirstDeadEndSlots;
}

void Solver::GrowDeadEnds() {
  std::vector<std::uint64_t> hashes;
  hashes.reserve(filled_.size());
  for (const std::uint32_t slot : filled_) {
    hashes.push_back(deadEnds_[slot]);
    deadEnds_[slot] = 0;
  }
  filled_.clear();
  slots_ *= 4;
  if (deadEnds_.size() < slots_) deadEnds_.resize(slots_, 0);
  for (const std::uint64_t hash : hashes) Remember(hash);
}

bool Solver::Seen(std::uint64_t hash) const {
  const std::size_t mask = slots_ - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (deadEnds_[slot] == hash) return true;
    if (deadEnds_[slot] == 0) return false;
  }
}

void Solver::Prefetch(std::uint64_t hash) const { __builtin_prefetch(deadEnds_.data() + (hash & (slots_ - 1))); }

void Solver::Remember(std::uint64_t hash) {
  const std::size_t mask = slots_ - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (deadEnds_[slot] == 0) {
      deadEnds_[slot] = hash;
      filled_.push_back(static_cast<std::uint32_t>(slot));
      if (slots_ * 4 <= mostSlots_ && filled_.size() > slots_ / 4) GrowDeadEnds();
      return;
    }
    if (deadEnds_[slot] == hash) return;
  }
}

SolveResult Solver::Solve(const BoardState& board, int level, SolveBudget budget) {
  Start(board, level, budget);
  return *Continue(~std::uint64_t{0});
}

std::uint64_t Solver::Start(const BoardState& board, int level, SolveBudget budget) {
  Run& run = run_;
  run.board = board;
  run.level = level;
  run.result = SolveResult{};
  run.limit = std::min(budget.work, kMostWork);
  ForgetDeadEnds();
  mostSlots_ = DeadEndSlotsFor(budget.work);
  // A full table could no longer tell a free slot; past this many dead ends new ones are dropped.
  run.rememberLimit = mostSlots_ / 2;
  // A node's tests (see WorkOf) include its board copied and its slide's look along every lane, and each tile a
  // slide moves with the steps of finding it in its picture's list.
  run.copyTests =
      static_cast<std::uint64_t>(board.cols() * board.rows()) / kCellsPerTest + static_cast<std::uint64_t>(board.cols() + board.rows());
  run.movedTileTests = kTestsPerMovedTile + static_cast<std::uint64_t>(board.LongestList()) * kTestsPerScanStep;
  run.freeTests = std::min(kFirstFreeTests, run.limit * kTestsPerUnit / kFirstFreeShare);
  run.tests = PairTests{};
  run.forecasting = childHash_.Prepare(board, level);
  moveScore_.Prepare(board, level);
  const std::size_t depthLimit = static_cast<std::size_t>(board.tileCount() / 2) + 1;
  run.sleeping = sleepSets_.Prepare(board, level, depthLimit);
  if (boards_.size() < depthLimit) boards_.resize(depthLimit);
  if (moves_.size() < depthLimit) moves_.resize(depthLimit);
  if (next_.size() < depthLimit) {
    next_.resize(depthLimit);
    hashes_.resize(depthLimit);
    listed_.resize(depthLimit);
    from_.resize(depthLimit);
    ahead_.resize(depthLimit);
    aheadAt_.resize(depthLimit);
  }
  run.restartNodes = kFirstRestartNodes;
  run.shuffleSeed = 0;
  run.round = 0;
  run.roundEnd = 0;
  run.roundBegun = false;
  run.depth = 0;
  run.entering = true;
  running_ = true;
  return ++solveNumber_;
}

std::uint64_t Solver::workSpent() const {
  return running_ ? WorkOf(run_.result.nodes, run_.tests, run_.freeTests) : 0;
}

std::optional<SolveResult> Solver::Continue(std::uint64_t sliceWork) {
  if (!running_) return std::nullopt;
  // The hot state lives in locals for the slice and goes back to the run when it pauses.
  SolveResult& result = run_.result;
  const BoardState& board = run_.board;
  const int level = run_.level;
  const std::uint64_t limit = run_.limit;
  const std::size_t rememberLimit = run_.rememberLimit;
  const std::uint64_t copyTests = run_.copyTests;
  const std::uint64_t movedTileTests = run_.movedTileTests;
  const bool forecasting = run_.forecasting;
  const bool sleeping = run_.sleeping;
  std::uint64_t nodes = result.nodes;
  std::uint64_t freeTests = run_.freeTests;
  PairTests tests = run_.tests;
  std::uint64_t restartNodes = run_.restartNodes;
  std::uint64_t shuffleSeed = run_.shuffleSeed;
  int round = run_.round;
  std::uint64_t roundEnd = run_.roundEnd;
  bool roundBegun = run_.roundBegun;
  std::size_t depth = run_.depth;
  bool entering = run_.entering;
  const auto Pause = [&] {
    result.nodes = nodes;
    run_.freeTests = freeTests;
    run_.tests = tests;
    run_.restartNodes = restartNodes;
    run_.shuffleSeed = shuffleSeed;
    run_.round = round;
    run_.roundEnd = roundEnd;
    run_.roundBegun = roundBegun;
    run_.depth = depth;
    run_.entering = entering;
    return std::optional<SolveResult>{};
  };
  const auto Work = [&] { return WorkOf(nodes, tests, freeTests); };
  const std::uint64_t startWork = Work();
  const std::uint64_t sliceEnd = startWork + std::min(std::max<std::uint64_t>(sliceWork, 1), ~std::uint64_t{0} - startWork);
  // A whole solve never pauses: the test stays out of its loop.
  const bool sliced = sliceEnd < kMostWork;
  const auto End = [&] {
    result.nodes = nodes;
    running_ = false;
    return std::optional<SolveResult>{std::move(result)};
  };
  // Listings, rankings, sleep sets, copies and slides may make the tests the budget has room for.
  const auto AllowTests = [&] {
    const std::uint64_t spent = nodes;
    tests.limit = freeTests + (limit > spent ? limit - spent : 0) * kTestsPerUnit;
  };
  const auto OutOfWork = [&] {
    result.work = Work();
    result.answer = SolveAnswer::Unknown;
    return End();
  };

  std::size_t* next = next_.data();
  std::uint64_t* hashes = hashes_.data();
  // On a level without a fitted score the first round tries the matches in their plain order and
  // lists them only as far as it gets: the finishing ones up to the first picture that has any,
  // then the rest of them, then the same for the others. A search that goes straight down never
  // lists most of them. `listed` counts the steps taken and `from` is the picture the next one
  // starts at. Where a score is fitted, the first round takes its order without a draw: more
  // deals are decided within a few thousand nodes, which is what a fair deal's try has.
  int* listed = listed_.data();
  int* from = from_.data();
  std::uint64_t* ahead = ahead_.data();
  std::size_t* aheadAt = aheadAt_.data();
  constexpr std::size_t kNoneAhead = ~std::size_t{0};
  constexpr int kAllListed = 4;
  const auto ListMore = [&](std::size_t d) {
    const BoardState& at = boards_[d];
    while (next[d] == moves_[d].size() && listed[d] < kAllListed) {
      const int step = listed[d];
      const auto group = step < 2 ? BoardState::MoveGroup::Finishing : BoardState::MoveGroup::Others;
      const bool firstPictureOnly = step % 2 == 0;
      AllowTests();
      from[d] = at.ListMovesFrom(firstPictureOnly ? 0 : from[d], group, firstPictureOnly, moves_[d], &tests);
      if (tests.stopped) return;
      // A group whose first part reached the end has no rest to list.
      listed[d] = firstPictureOnly && from[d] == at.pictures() ? step + 2 : step + 1;
    }
  };

  // Restarts: a search that sinks into one bad opening is begun again with the matches of equal
  // rank tried in another order and a quarter more nodes, keeping every dead end it proved.
  // Every node a restart reaches takes the next seed, entered or not, so that a round's orders
  // depend only on the nodes it reaches; the first round takes no draw.
  const auto NextSeed = [&] { return round == 0 ? 0 : ++shuffleSeed; };
  for (;;) {
    if (!roundBegun) {
      roundBegun = true;
      roundEnd = Work() + restartNodes;
      restartNodes += restartNodes / kRestartGrowthDivisor;
      boards_[0] = board;
      if (sleeping) sleepSets_.Clear(0);
      depth = 0;
      entering = true;
    }
    for (;;) {
      // A slice pauses only here, between steps, where all the search holds is saved.
      if (sliced && Work() >= sliceEnd) return Pause();
      BoardState& here = boards_[depth];
      if (entering) {
        entering = false;
        if (here.tileCount() == 0) {
          result.work = Work();
          result.answer = SolveAnswer::Clearable;
          result.moves.reserve(depth);
          for (std::size_t d = 0; d < depth; ++d) result.moves.push_back(moves_[d][next[d] - 1]);
          return End();
        }
        hashes[depth] = here.hash() | 1;  // 0 marks a free slot
        std::vector<TilePair>& moves = moves_[depth];
        moves.clear();
        next[depth] = 0;
        aheadAt[depth] = kNoneAhead;
        freeTests += kFreeTestsPerNode;
        const std::uint64_t seed = NextSeed();
        const bool freeFinishing = sleeping && sleepSets_.LanesKept() && (depth > 0 || sleepSets_.TopClosed());
        const bool lazy = seed == 0 && !moveScore_.Weighted();
        AllowTests();
        // A lazy listing takes the finishing matches first anyway: a picture at a time, until one
        // is free (see FindFreeFinish), the one match worth trying here. A whole listing finds a
        // free one among all its matches (most boards have none, and the listing costs less in one
        // go).
        if (freeFinishing && lazy) {
          std::optional<TilePair> free;
          for (int picture = 0; !free && picture < here.pictures();) {
            const std::size_t listedBefore = moves.size();
            picture = here.ListMovesFrom(picture, BoardState::MoveGroup::Finishing, true, moves, &tests);
            if (tests.stopped) return OutOfWork();
            free = FreeFinishAmong(here, sleepSets_, moves.data() + listedBefore, moves.data() + moves.size(), tests);
            if (tests.stopped) return OutOfWork();
          }
          if (free) moves.assign(1, *free);
          listed[depth] = free ? kAllListed : 2;
        } else if (lazy) {
          listed[depth] = 0;
        } else {
          here.ListMoves(moves, &tests);
          if (tests.stopped) return OutOfWork();
          listed[depth] = kAllListed;
          const std::optional<TilePair> free =
              freeFinishing ? FreeFinishAmong(here, sleepSets_, moves.data(), moves.data() + moves.size(), tests)
                            : std::nullopt;
          if (tests.stopped) return OutOfWork();
          if (free) {
            moves.assign(1, *free);
          } else if (moves.size() > 1 && !Order(here, moves, seed, tests)) {
            return OutOfWork();
          }
        }
      }
      std::vector<TilePair>& moves = moves_[depth];
      ListMore(depth);
      if (tests.stopped) return OutOfWork();
      if (next[depth] == moves.size()) {
        // Every match from here leads into a dead end.
        if (filled_.size() < rememberLimit) Remember(hashes[depth]);
        if (depth == 0) {
          result.work = Work();
          result.answer = SolveAnswer::NotClearable;
          return End();
        }
        --depth;
        continue;
      }
      // A match asleep here leads into a dead end (see SleepSets): not tried, nor counted.
      if (sleeping && sleepSets_.Asleep(depth, moves[next[depth]])) {
        ++next[depth];
        continue;
      }
      const std::uint64_t work = Work();
      if (work + 1 > limit) return OutOfWork();
      if (work >= roundEnd) {
        ++round;
        roundBegun = false;
        break;
      }
      ++nodes;
      const TilePair move = moves[next[depth]++];
      // A board already proven a dead end is not entered, nor its moves listed; below the top the
      // boards are closed up, so its hash can be told before it is made.
      const bool forecast = forecasting && depth > 0 && here.tileCount() > 2;
      if (forecast) {
        const std::size_t at = next[depth] - 1;
        const std::uint64_t childHash = aheadAt[depth] == at ? ahead[depth] : childHash_.After(here, move) | 1;
        // Most forecasts are dead ends, the next match's likely too: its slot is fetched while
        // this one is looked up.
        std::size_t following = next[depth];
        while (sleeping && following < moves.size() && sleepSets_.Asleep(depth, moves[following])) ++following;
        if (following < moves.size()) {
          ahead[depth] = childHash_.After(here, moves[following]) | 1;
          aheadAt[depth] = following;
          Prefetch(ahead[depth]);
        }
        if (Seen(childHash)) {
          NextSeed();
          continue;
        }
      }
      BoardState& child = boards_[depth + 1];
      AllowTests();
      if (tests.made + copyTests > tests.limit) return OutOfWork();
      tests.made += copyTests;
      child = here;
      child.RemovePair(move);
      if (child.tileCount() > 0) {
        // The slide may move only the tiles the budget has left room to pay for.
        AllowTests();
        const std::uint64_t mostMoved = (tests.limit - tests.made) / movedTileTests;
        const int moved = child.SlideWithin(level, static_cast<int>(std::min<std::uint64_t>(mostMoved, kMostMoved)));
        if (moved < 0) return OutOfWork();
        tests.made += static_cast<std::uint64_t>(moved) * movedTileTests;
        if (!forecast && Seen(child.hash() | 1)) {
          NextSeed();
          continue;
        }
      }
      if (sleeping) {
        AllowTests();
        sleepSets_.PutToSleep(depth, here, moves.data(), next[depth] - 1, move, tests);
        if (tests.stopped) return OutOfWork();
      }
      ++depth;
      entering = true;
    }
  }
}

bool Solver::Order(const BoardState& board, std::vector<TilePair>& moves, std::uint64_t seed, PairTests& tests) {
  // What ranking them costs: a draw (and a score) per match, and the sort's compares.
  const std::uint64_t count = moves.size();
  const std::uint64_t cost = count * (moveScore_.Weighted() ? kTestsPerScoredMove : kTestsPerDrawnMove) +
                             count * static_cast<std::uint64_t>(std::bit_width(count)) * kTestsPerCompare;
  if (tests.made + cost > tests.limit) {
    tests.stopped = true;
    return false;
  }
  tests.made += cost;
  // Finishing a picture first: the two tiles left of it can only get harder to join. The others by
  // score; the draws come from a small xorshift, so the same seed gives the same order.
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + 1;
  ranked_.clear();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const std::uint64_t draw = seed == 0 ? 0 : x % (kDrawPoints * kStepsPerPoint);
    // Unweighted levels need only whether a match finishes its picture, not its features.
    const bool finishing = board.CountOf(moves[i].picture) == 2;
    const int score = moveScore_.Weighted() ? moveScore_.Score(board, moves[i]) : 0;
    const std::int64_t key = static_cast<std::int64_t>(score) * static_cast<std::int64_t>(kStepsPerPoint) +
                             static_cast<std::int64_t>(draw);
    ranked_.push_back(RankedMove{finishing, key, i, moves[i]});
  }
  std::sort(ranked_.begin(), ranked_.end(), [](const RankedMove& a, const RankedMove& b) {
    if (a.finishing != b.finishing) return a.finishing;
    if (a.key != b.key) return a.key > b.key;
    return a.place < b.place;
  });
  for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = ranked_[i].move;
  return true;
}

}  // namespace twinpath
