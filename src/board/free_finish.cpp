#include "board/free_finish.h"

namespace twinpath {

namespace {

// As a long list counts a connection tried.
constexpr std::uint64_t kTestsPerConnection = 4;

}  // namespace

std::optional<TilePair> FindFreeFinish(const BoardState& board, const SleepSets& lanes, PairTests& tests) {
  // Where tiles change lanes, which tiles a match moves later depends on the order.
  if (!lanes.LanesKept()) return std::nullopt;
  const auto spend = [&tests](std::uint64_t cost) {
    if (tests.made + cost > tests.limit) {
      tests.stopped = true;
      return false;
    }
    tests.made += cost;
    return true;
  };
  int best = board.pictures();
  // Where no tile moves, every picture of two tiles is free.
  if (lanes.LaneCount() == 0) {
    for (int t = 0; t < board.pictures(); ++t) {
      if (board.CountOf(t) != 2) continue;
      if (!spend(1 + kTestsPerConnection)) return std::nullopt;
      if (board.Connects(board.TileAt(t, 0), board.TileAt(t, 1))) return TilePair{t, 0, 1};
    }
    return std::nullopt;
  }
  // A free pair has a tile that is the last of its lane: the other is the last of its own, or
  // stands just before it. So only the lanes' last tiles are looked at (a board has far fewer
  // lanes than pictures), and of the free pairs that connect the one of the first picture is taken.
  for (int lane = 0; lane < lanes.LaneCount(); ++lane) {
    if (!spend(1)) return std::nullopt;
    Point last;
    if (!lanes.LastTile(board, lane, last)) continue;
    const int t = board.PictureAt(last);
    if (t >= best || board.CountOf(t) != 2) continue;
    const Point a = board.TileAt(t, 0);
    const Point b = board.TileAt(t, 1);
    if (!lanes.Last(board, a, b) || !lanes.Last(board, b, a)) continue;
    if (!spend(kTestsPerConnection)) return std::nullopt;
    if (board.Connects(a, b)) best = t;
  }
  if (best == board.pictures()) return std::nullopt;
  return TilePair{best, 0, 1};
}

}  // namespace twinpath
