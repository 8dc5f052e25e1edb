#include "board/free_finish.h"

#include "board/test_costs.h"

namespace twinpath {

namespace {

// A picture of two tiles costs about as much to look at as this many lanes.
constexpr int kPictureCostInLanes = 2;

// Whether the tile on `p` has a free neighbour (the ring counts as free): a path leaves a tile
// through one, so two tiles that are not neighbours connect only when both have one.
bool Exposed(const BoardState& board, Point p) {
  const std::uint64_t row = board.RowMask(p.y);
  const std::uint64_t bit = std::uint64_t{1} << p.x;
  const bool left = p.x > 0 && ((row >> (p.x - 1)) & 1) != 0;
  const bool right = p.x + 1 < board.cols() && ((row >> (p.x + 1)) & 1) != 0;
  const bool up = p.y > 0 && (board.RowMask(p.y - 1) & bit) != 0;
  const bool down = p.y + 1 < board.rows() && (board.RowMask(p.y + 1) & bit) != 0;
  return !(left && right && up && down);
}

// Board.Connects(a, b), answered at once for the pairs that cannot connect.
bool Connects(const BoardState& board, Point a, Point b) {
  const bool neighbours = (a.x == b.x && (a.y - b.y == 1 || b.y - a.y == 1)) ||
                          (a.y == b.y && (a.x - b.x == 1 || b.x - a.x == 1));
  return (neighbours || (Exposed(board, a) && Exposed(board, b))) && board.Connects(a, b);
}

}  // namespace

std::optional<TilePair> FindFreeFinish(const BoardState& board, const SleepSets& lanes, PairTests& tests) {
  // Where tiles change lanes, which tiles a match moves later depends on the order.
  if (!lanes.LanesKept()) return std::nullopt;
  const std::uint64_t connection = TestsPerConnection(board.cols(), board.rows());
  const auto spend = [&tests](std::uint64_t cost) {
    if (tests.made + cost > tests.limit) {
      tests.stopped = true;
      return false;
    }
    tests.made += cost;
    return true;
  };
  // Where no tile moves, every picture of two tiles is free: the first whose pair connects.
  // Else a free pair has a tile that is the last of its lane, and the other is the last of its
  // own or stands just before it. Whichever are fewer are walked: the pictures of two tiles, the
  // first free one taken, or the lanes' last tiles, the free pair of the first picture taken.
  const bool still = lanes.LaneCount() == 0;
  if (still || kPictureCostInLanes * board.FinishingCount() < lanes.LaneCount()) {
    for (int t = board.NextFinishing(0); t < board.pictures(); t = board.NextFinishing(t + 1)) {
      if (!spend(kTestsPerPair)) return std::nullopt;
      const Point a = board.TileAt(t, 0);
      const Point b = board.TileAt(t, 1);
      if (!still && !(lanes.Last(board, a, b) && lanes.Last(board, b, a) &&
                      (lanes.LastOfLane(board, a) || lanes.LastOfLane(board, b)))) {
        continue;
      }
      if (!spend(connection)) return std::nullopt;
      if (Connects(board, a, b)) return TilePair{t, 0, 1};
    }
    return std::nullopt;
  }
  int best = board.pictures();
  for (int lane = 0; lane < lanes.LaneCount(); ++lane) {
    if (!spend(kTestsPerPair)) return std::nullopt;
    Point last;
    if (!lanes.LastTile(board, lane, last)) continue;
    const int t = board.PictureAt(last);
    if (t >= best || board.CountOf(t) != 2) continue;
    const Point a = board.TileAt(t, 0);
    const Point b = board.TileAt(t, 1);
    if (!lanes.Last(board, a, b) || !lanes.Last(board, b, a)) continue;
    if (!spend(connection)) return std::nullopt;
    if (Connects(board, a, b)) best = t;
  }
  if (best == board.pictures()) return std::nullopt;
  return TilePair{best, 0, 1};
}

}  // namespace twinpath
