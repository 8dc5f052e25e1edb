#include "board/solver.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace twinpath {

namespace {

constexpr std::size_t kDeadEndSlots = std::size_t{1} << 21;
// A search starts on this many slots (128 KB) and grows the table as it fills a quarter of them.
constexpr std::size_t kFirstDeadEndSlots = std::size_t{1} << 14;
// What work costs. A listing may make this many pair tests per node for free: a game's board
// never makes more (30 pictures of at most four tiles, six pairs each), so there a unit is a node.
constexpr std::uint64_t kFreeTestsPerNode = 180;
// Beyond that, this many pair tests cost a unit; a connection tried in a long list counts as a
// few tests.
constexpr std::uint64_t kTestsPerUnit = 200;
// A board copy costs a unit per this many cells beyond the first, and a slide a unit per this
// many steps of finding its moved tiles in their lists.
constexpr std::uint64_t kCellsPerUnit = 512;
constexpr std::uint64_t kScanStepsPerUnit = 256;
// Once an eighth of the budget is spent without an answer, a beam takes half of it; its width is
// what that share allows at about this many matches per board.
constexpr std::uint64_t kBeamAfter = 8;
constexpr std::uint64_t kBeamShare = 2;
constexpr std::uint64_t kBeamMatchesPerBoard = 20;
constexpr std::size_t kNarrowestBeam = 8;
// Budgets beyond this are as good as none; it keeps the sums below from overflowing.
constexpr std::uint64_t kMostWork = std::uint64_t{1} << 48;
// Nodes of the first round of the search; each restart gets twice as many.
constexpr std::uint64_t kFirstRestartNodes = 2000;

}  // namespace

Solver::Solver() : deadEnds_(kDeadEndSlots, 0), slots_(kFirstDeadEndSlots) { filled_.reserve(kDeadEndSlots / 2); }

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
  for (const std::uint64_t hash : hashes) Remember(hash);
}

bool Solver::Seen(std::uint64_t hash) const {
  const std::size_t mask = slots_ - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (deadEnds_[slot] == hash) return true;
    if (deadEnds_[slot] == 0) return false;
  }
}

void Solver::Remember(std::uint64_t hash) {
  const std::size_t mask = slots_ - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (deadEnds_[slot] == 0) {
      deadEnds_[slot] = hash;
      filled_.push_back(static_cast<std::uint32_t>(slot));
      if (slots_ < kDeadEndSlots && filled_.size() > slots_ / 4) GrowDeadEnds();
      return;
    }
    if (deadEnds_[slot] == hash) return;
  }
}

SolveResult Solver::Solve(const BoardState& board, int level, SolveBudget budget) {
  SolveResult result;
  ForgetDeadEnds();
  // A full table could no longer tell a free slot; past this many dead ends new ones are dropped.
  const std::size_t rememberLimit = kDeadEndSlots / 2;
  // The work spent: the nodes, what copies and slides of large boards cost beyond them, and the
  // pair tests beyond a game's share per node entered.
  const std::uint64_t limit = std::min(budget.work, kMostWork);
  const std::uint64_t copyCost = static_cast<std::uint64_t>(board.cols() * board.rows()) / kCellsPerUnit;
  const std::uint64_t longestList = static_cast<std::uint64_t>(board.LongestList());
  std::uint64_t surcharge = 0;
  std::uint64_t freeTests = 0;
  PairTests tests;
  const auto Work = [&] {
    const std::uint64_t extraTests = tests.made > freeTests ? tests.made - freeTests : 0;
    return result.nodes + surcharge + extraTests / kTestsPerUnit;
  };
  // A listing may make the tests that the budget has left room for.
  const auto AllowTests = [&] {
    const std::uint64_t spent = result.nodes + surcharge;
    tests.limit = freeTests + (limit > spent ? limit - spent : 0) * kTestsPerUnit;
  };
  const auto OutOfWork = [&] {
    result.work = Work();
    result.answer = SolveAnswer::Unknown;
    return result;
  };

  const bool forecasting = childHash_.Prepare(board, level);
  const std::size_t depthLimit = static_cast<std::size_t>(board.tileCount() / 2) + 1;
  if (boards_.size() < depthLimit) boards_.resize(depthLimit);
  if (moves_.size() < depthLimit) moves_.resize(depthLimit);
  if (next_.size() < depthLimit) {
    next_.resize(depthLimit);
    hashes_.resize(depthLimit);
    listed_.resize(depthLimit);
    from_.resize(depthLimit);
  }
  std::size_t* next = next_.data();
  std::uint64_t* hashes = hashes_.data();
  // The first round tries the matches in their plain order and lists them only as far as it gets:
  // the finishing ones up to the first picture that has any, then the rest of them, then the same
  // for the others. A search that goes straight down never lists most of them. `listed` counts the
  // steps taken and `from` is the picture the next one starts at.
  int* listed = listed_.data();
  int* from = from_.data();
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

  // A beam: the boards of each depth (matches made) that have the most matches open, `width` of
  // them, each tried with every match; the boards it finds without a match are dead ends for the
  // search that follows. Where the depth-first search sinks into one opening, the beam keeps many
  // side by side. Returns whether it cleared the board (and wrote the line).
  const auto Beam = [&](std::uint64_t until, std::size_t width) {
    struct Candidate {
      int score;
      std::uint32_t parent;
      TilePair move;
    };
    std::vector<BoardState> layer{board};
    std::vector<std::vector<TilePair>> layerMoves(1);
    AllowTests();
    board.ListMoves(layerMoves[0], &tests);
    if (tests.stopped) return false;
    // Per depth, for each board kept: the board it came from and the match that made it.
    std::vector<std::vector<Candidate>> kept;
    std::vector<Candidate> candidates;
    std::unordered_set<std::uint64_t> seenHere;
    BoardState child;
    // Each board made is a node, listed in full as a node the depth-first search enters is.
    const auto Make = [&](const BoardState& from, const TilePair& move) {
      ++result.nodes;
      freeTests += kFreeTestsPerNode;
      child = from;
      surcharge += copyCost;
      child.RemovePair(move);
      if (child.tileCount() > 0) {
        surcharge += static_cast<std::uint64_t>(child.Slide(level)) * longestList / kScanStepsPerUnit;
      }
    };
    while (!layer.empty()) {
      candidates.clear();
      seenHere.clear();
      for (std::uint32_t i = 0; i < layer.size(); ++i) {
        for (const TilePair& move : layerMoves[i]) {
          if (Work() + 1 + copyCost > until) return false;
          Make(layer[i], move);
          if (child.tileCount() == 0) {
            result.moves.assign(kept.size() + 1, TilePair{});
            result.moves.back() = move;
            std::uint32_t at = i;
            for (std::size_t d = kept.size(); d-- > 0;) {
              result.moves[d] = kept[d][at].move;
              at = kept[d][at].parent;
            }
            result.work = Work();
            result.answer = SolveAnswer::Clearable;
            return true;
          }
          const std::uint64_t hash = child.hash() | 1;
          if (Seen(hash) || !seenHere.insert(hash).second) continue;
          scratch_.clear();
          AllowTests();
          child.ListMoves(scratch_, &tests);
          if (tests.stopped) return false;
          if (scratch_.empty()) {
            if (filled_.size() < rememberLimit) Remember(hash);
            continue;
          }
          candidates.push_back(Candidate{static_cast<int>(scratch_.size()), i, move});
        }
      }
      std::stable_sort(candidates.begin(), candidates.end(),
                       [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
      if (candidates.size() > width) candidates.resize(width);
      std::vector<BoardState> nextLayer;
      std::vector<std::vector<TilePair>> nextMoves(candidates.size());
      nextLayer.reserve(candidates.size());
      for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (Work() + 1 + copyCost > until) return false;
        Make(layer[candidates[k].parent], candidates[k].move);
        AllowTests();
        child.ListMoves(nextMoves[k], &tests);
        if (tests.stopped) return false;
        nextLayer.push_back(child);
      }
      kept.push_back(candidates);
      layer = std::move(nextLayer);
      layerMoves = std::move(nextMoves);
    }
    return false;
  };
  bool beamed = false;

  // Restarts: a search that sinks into one bad opening is begun again with the matches of equal
  // rank tried in another order and twice the nodes, keeping every dead end it proved.
  std::uint64_t restartNodes = kFirstRestartNodes;
  std::uint64_t shuffleSeed = 0;
  int round = 0;
  // Every node a restart reaches takes the next seed, entered or not, so that a round's orders
  // depend only on the nodes it reaches; the first round keeps the plain order.
  const auto NextSeed = [&] { return round == 0 ? 0 : ++shuffleSeed; };
  for (;; ++round) {
    if (!beamed && Work() >= limit / kBeamAfter) {
      beamed = true;
      const std::uint64_t share = limit / kBeamShare;
      const std::uint64_t perBoard = static_cast<std::uint64_t>(board.tileCount() / 2) * kBeamMatchesPerBoard + 1;
      if (Beam(Work() + share, std::max(kNarrowestBeam, static_cast<std::size_t>(share / perBoard)))) return result;
      if (tests.stopped) return OutOfWork();
    }
    const std::uint64_t roundEnd = Work() + restartNodes;
    restartNodes *= 2;
    boards_[0] = board;
    std::size_t depth = 0;
    bool entering = true;
    bool cutOff = false;
    while (!cutOff) {
      BoardState& here = boards_[depth];
      if (entering) {
        entering = false;
        if (here.tileCount() == 0) {
          result.work = Work();
          result.answer = SolveAnswer::Clearable;
          result.moves.reserve(depth);
          for (std::size_t d = 0; d < depth; ++d) result.moves.push_back(moves_[d][next[d] - 1]);
          return result;
        }
        hashes[depth] = here.hash() | 1;  // 0 marks a free slot
        std::vector<TilePair>& moves = moves_[depth];
        moves.clear();
        next[depth] = 0;
        freeTests += kFreeTestsPerNode;
        const std::uint64_t seed = NextSeed();
        if (seed == 0) {
          listed[depth] = 0;
        } else {
          AllowTests();
          here.ListMoves(moves, &tests);
          if (tests.stopped) return OutOfWork();
          if (!moves.empty()) Order(here, moves, seed);
          listed[depth] = kAllListed;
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
          return result;
        }
        --depth;
        continue;
      }
      const std::uint64_t work = Work();
      if (work + 1 + copyCost > limit) return OutOfWork();
      if (work >= roundEnd) {
        cutOff = true;
        break;
      }
      ++result.nodes;
      const TilePair move = moves[next[depth]++];
      // A board already proven a dead end is not entered, nor its moves listed; below the top the
      // boards are closed up, so its hash can be told before it is made.
      const bool forecast = forecasting && depth > 0 && here.tileCount() > 2;
      if (forecast && Seen(childHash_.After(here, move) | 1)) {
        NextSeed();
        continue;
      }
      BoardState& child = boards_[depth + 1];
      child = here;
      surcharge += copyCost;
      child.RemovePair(move);
      if (child.tileCount() > 0) {
        surcharge += static_cast<std::uint64_t>(child.Slide(level)) * longestList / kScanStepsPerUnit;
        if (!forecast && Seen(child.hash() | 1)) {
          NextSeed();
          continue;
        }
      }
      ++depth;
      entering = true;
    }
  }
}

void Solver::Order(const BoardState& board, std::vector<TilePair>& moves, std::uint64_t seed) {
  // Finishing a picture first: the two tiles left of it can only get harder to join. Such a move is
  // rare (one per picture at most), so it is moved forward in place over the others, which keep
  // their order.
  const auto begin = moves.begin();
  std::ptrdiff_t kept = 0;
  for (std::ptrdiff_t i = 0; i < std::ssize(moves); ++i) {
    if (board.CountOf(begin[i].picture) == 2) std::rotate(begin + kept++, begin + i, begin + i + 1);
  }
  if (seed == 0) return;
  // Another order within each rank for a restart (a small xorshift: the same seed, the same order).
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + 1;
  const auto shuffle = [&x](auto first, auto last) {
    for (auto i = last - first; i > 1; --i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      std::iter_swap(first + (i - 1), first + static_cast<std::ptrdiff_t>(x % static_cast<std::uint64_t>(i)));
    }
  };
  shuffle(begin, begin + kept);
  shuffle(begin + kept, moves.end());
}

}  // namespace twinpath
