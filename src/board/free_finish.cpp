#include "board/free_finish.h"

namespace twinpath {

namespace {

// As a long list counts a connection tried.
constexpr std::uint64_t kTestsPerConnection = 4;

}  // namespace

std::optional<TilePair> FindFreeFinish(const BoardState& board, const SleepSets& lanes, PairTests& tests) {
  // Where tiles change lanes, which tiles a match moves later depends on the order.
  if (!lanes.LanesKept()) return std::nullopt;
  for (int t = 0; t < board.pictures(); ++t) {
    if (board.CountOf(t) != 2) continue;
    const Point a = board.TileAt(t, 0);
    const Point b = board.TileAt(t, 1);
    const bool free = lanes.Last(board, a, b) && lanes.Last(board, b, a);
    const std::uint64_t cost = 1 + (free ? kTestsPerConnection : 0);
    if (tests.made + cost > tests.limit) {
      tests.stopped = true;
      return std::nullopt;
    }
    tests.made += cost;
    if (free && board.Connects(a, b)) return TilePair{t, 0, 1};
  }
  return std::nullopt;
}

}  // namespace twinpath
