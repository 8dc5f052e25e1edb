#pragma once

#include <optional>
#include <vector>

#include "board/board_state.h"
#include "board/point.h"

namespace twinpath {

// Why two tiles of one picture do not connect, for showing the player: the way between them with
// the fewest turns, drawn as it would run, and the tiles that stand on it. When the two are joined
// by free cells only with a third turn, that way is the answer instead and nothing blocks it.
struct BlockedRoute {
  // The route's corners in board coordinates, from the first tile to the second; the ring around
  // the playing area (x = -1 or cols, y = -1 or rows) counts as free and may be on it.
  std::vector<Point> points;
  // Tiles on the route, in order from the first tile; empty when `needsThreeTurns`.
  std::vector<Point> blockers;
  // The tiles would connect by a free route of three turns, one more than the rules allow.
  bool needsThreeTurns = false;

  int turns() const { return points.size() < 2 ? 0 : static_cast<int>(points.size()) - 2; }
};

// The reason the tiles on `a` and `b` do not connect. Among the routes of at most two turns through
// the playing area and its ring: the fewest turns, then the fewest tiles in the way, then the first
// in the order of tries (turning column from the left, then turning row from the top). None when the
// two connect, are the same cell or lie outside the playing area.
std::optional<BlockedRoute> FindBlockedRoute(const BoardState& board, Point a, Point b);

}  // namespace twinpath
