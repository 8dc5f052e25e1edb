#include "board/free_finish.h"

#include "board/test_costs.h"

namespace twinpath {

std::optional<TilePair> FreeFinishAmong(const BoardState& board, const SleepSets& lanes, const TilePair* first,
                                        const TilePair* last, PairTests& tests) {
  // Where tiles change lanes, which tiles a match moves later depends on the order.
  if (!lanes.LanesKept()) return std::nullopt;
  const bool still = lanes.LaneCount() == 0;
  for (; first != last; ++first) {
    const TilePair& move = *first;
    if (board.CountOf(move.picture) != 2) continue;
    if (tests.made + kTestsPerPair > tests.limit) {
      tests.stopped = true;
      return std::nullopt;
    }
    tests.made += kTestsPerPair;
    // Where no tile moves, every pair of a picture's last two tiles is free. Else a free pair has
    // a tile that is the last of its lane, and the other is the last of its own or stands just
    // before it.
    if (still) return move;
    const Point a = board.TileAt(move.picture, move.first);
    const Point b = board.TileAt(move.picture, move.second);
    if (lanes.Last(board, a, b) && lanes.Last(board, b, a) && (lanes.LastOfLane(board, a) || lanes.LastOfLane(board, b))) {
      return move;
    }
  }
  return std::nullopt;
}

std::optional<TilePair> FindFreeFinish(const BoardState& board, const SleepSets& lanes, PairTests& tests) {
  if (!lanes.LanesKept()) return std::nullopt;
  std::vector<TilePair> finishing;
  board.ListMovesFrom(0, BoardState::MoveGroup::Finishing, false, finishing, &tests);
  if (tests.stopped) return std::nullopt;
  return FreeFinishAmong(board, lanes, finishing.data(), finishing.data() + finishing.size(), tests);
}

}  // namespace twinpath
