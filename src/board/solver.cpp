#include "board/solver.h"

#include <algorithm>
#include <chrono>

namespace twinpath {

namespace {

constexpr std::size_t kDeadEndSlots = std::size_t{1} << 18;
// The clock is read once per this many nodes.
constexpr std::uint64_t kClockEvery = 256;
// Nodes of the first round of the search; each restart gets twice as many.
constexpr std::uint64_t kFirstRestartNodes = 2000;

}  // namespace

Solver::Solver() : deadEnds_(kDeadEndSlots, 0) {}

bool Solver::Seen(std::uint64_t hash) const {
  for (std::size_t slot = hash & (kDeadEndSlots - 1);; slot = (slot + 1) & (kDeadEndSlots - 1)) {
    if (deadEnds_[slot] == hash) return true;
    if (deadEnds_[slot] == 0) return false;
  }
}

void Solver::Remember(std::uint64_t hash) {
  for (std::size_t slot = hash & (kDeadEndSlots - 1);; slot = (slot + 1) & (kDeadEndSlots - 1)) {
    if (deadEnds_[slot] == 0) {
      deadEnds_[slot] = hash;
      return;
    }
    if (deadEnds_[slot] == hash) return;
  }
}

SolveResult Solver::Solve(const BoardState& board, int level, SolveBudget budget) {
  SolveResult result;
  std::fill(deadEnds_.begin(), deadEnds_.end(), 0);
  // A full table could no longer tell a free slot; past this many dead ends new ones are dropped.
  std::size_t remembered = 0;
  const std::size_t rememberLimit = kDeadEndSlots / 2;
  const auto start = std::chrono::steady_clock::now();
  const auto outOfTime = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budget.seconds;
  };

  const std::size_t depthLimit = static_cast<std::size_t>(board.tileCount() / 2) + 1;
  if (boards_.size() < depthLimit) boards_.resize(depthLimit);
  if (moves_.size() < depthLimit) moves_.resize(depthLimit);
  std::vector<std::size_t> next(depthLimit, 0);
  std::vector<std::uint64_t> hashes(depthLimit, 0);

  // Restarts: a search that sinks into one bad opening is begun again with the matches of equal
  // rank tried in another order and twice the nodes, keeping every dead end it proved.
  std::uint64_t restartNodes = kFirstRestartNodes;
  std::uint64_t shuffleSeed = 0;
  for (int round = 0;; ++round) {
    const std::uint64_t roundEnd = result.nodes + restartNodes;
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
          result.answer = SolveAnswer::Clearable;
          for (std::size_t d = 0; d < depth; ++d) result.moves.push_back(moves_[d][next[d] - 1]);
          return result;
        }
        hashes[depth] = here.hash() | 1;  // 0 marks a free slot
        std::vector<TilePair>& moves = moves_[depth];
        moves.clear();
        if (depth == 0 || !Seen(hashes[depth])) here.ListMoves(moves);
        Order(here, moves, round == 0 ? 0 : ++shuffleSeed);
        next[depth] = 0;
      }
      std::vector<TilePair>& moves = moves_[depth];
      if (next[depth] == moves.size()) {
        // Every match from here leads into a dead end.
        if (remembered < rememberLimit) {
          Remember(hashes[depth]);
          ++remembered;
        }
        if (depth == 0) {
          result.answer = SolveAnswer::NotClearable;
          return result;
        }
        --depth;
        continue;
      }
      if (result.nodes >= budget.nodes || (result.nodes % kClockEvery == 0 && result.nodes > 0 && outOfTime())) {
        result.answer = SolveAnswer::Unknown;
        return result;
      }
      if (result.nodes >= roundEnd) {
        cutOff = true;
        break;
      }
      ++result.nodes;
      const TilePair move = moves[next[depth]++];
      BoardState& child = boards_[depth + 1];
      child = here;
      child.RemovePair(move);
      if (child.tileCount() > 0) child.Slide(level);
      ++depth;
      entering = true;
    }
  }
}

void Solver::Order(const BoardState& board, std::vector<TilePair>& moves, std::uint64_t seed) {
  // Finishing a picture first: the two tiles left of it can only get harder to join.
  later_.clear();
  std::size_t kept = 0;
  for (const TilePair& m : moves) {
    if (board.CountOf(m.picture) == 2) {
      moves[kept++] = m;
    } else {
      later_.push_back(m);
    }
  }
  std::copy(later_.begin(), later_.end(), moves.begin() + static_cast<std::ptrdiff_t>(kept));
  if (seed == 0) return;
  // Another order within each rank for a restart (a small xorshift: the same seed, the same order).
  std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + 1;
  const auto shuffle = [&x](auto begin, auto end) {
    for (auto i = end - begin; i > 1; --i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      std::iter_swap(begin + (i - 1), begin + static_cast<std::ptrdiff_t>(x % static_cast<std::uint64_t>(i)));
    }
  };
  shuffle(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(kept));
  shuffle(moves.begin() + static_cast<std::ptrdiff_t>(kept), moves.end());
}

}  // namespace twinpath
