#include "board/blocked_route.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>

namespace twinpath {

namespace {

// Drops repeated corners and corners that do not turn, so a route's size tells its turns.
std::vector<Point> Simplified(const std::vector<Point>& corners) {
  std::vector<Point> out;
  for (const Point& p : corners) {
    if (!out.empty() && out.back() == p) continue;
    if (out.size() >= 2) {
      const Point& a = out[out.size() - 2];
      const Point& m = out.back();
      if ((a.x == m.x && m.x == p.x) || (a.y == m.y && m.y == p.y)) out.pop_back();
    }
    out.push_back(p);
  }
  return out;
}

int Sign(int v) { return (v > 0) - (v < 0); }

// The tiles on the route's cells, its two ends left out, each once, in order from the first end.
std::vector<Point> TilesOn(const BoardState& board, const std::vector<Point>& route) {
  std::vector<Point> tiles;
  const Point from = route.front();
  const Point to = route.back();
  for (std::size_t k = 0; k + 1 < route.size(); ++k) {
    const Point s = route[k];
    const Point e = route[k + 1];
    const int dx = Sign(e.x - s.x);
    const int dy = Sign(e.y - s.y);
    for (Point p = s;; p = Point(p.x + dx, p.y + dy)) {
      if (p != from && p != to && board.Inside(p) && board.IsOccupied(p) &&
          std::find(tiles.begin(), tiles.end(), p) == tiles.end()) {
        tiles.push_back(p);
      }
      if (p == e) break;
    }
  }
  return tiles;
}

// The fewest turns of a free route from a to b through the playing area and its ring, up to three,
// by a breadth-first search over (cell, heading) with one more turn per layer; its corners, or none.
std::optional<std::vector<Point>> FreeRouteWithThreeTurns(const BoardState& board, Point a, Point b) {
  const int w = board.cols() + 2;
  const int h = board.rows() + 2;
  const auto index = [w](Point p) { return (p.y + 1) * w + (p.x + 1); };
  const auto free = [&](Point p) {
    if (p.x < -1 || p.y < -1 || p.x > board.cols() || p.y > board.rows()) return false;
    return p == b || !board.Inside(p) || !board.IsOccupied(p);
  };
  constexpr std::array<Point, 4> kHeadings = {Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1)};
  constexpr int kUnseen = std::numeric_limits<int>::max();
  std::vector<int> turnsAt(static_cast<std::size_t>(w * h * 4), kUnseen);
  std::vector<int> cameFrom(static_cast<std::size_t>(w * h * 4), -1);
  std::deque<int> queue;
  const auto state = [&](Point p, int heading) { return index(p) * 4 + heading; };
  // Every heading out of a starts at no turn; a step ahead keeps the turns, a new heading adds one.
  for (int d = 0; d < 4; ++d) {
    const Point next(a.x + kHeadings[d].x, a.y + kHeadings[d].y);
    if (!free(next)) continue;
    const int s = state(next, d);
    turnsAt[static_cast<std::size_t>(s)] = 0;
    queue.push_back(s);
  }
  int found = -1;
  while (!queue.empty()) {
    const int s = queue.front();
    queue.pop_front();
    const int cell = s / 4;
    const int heading = s % 4;
    const Point p(cell % w - 1, cell / w - 1);
    const int turns = turnsAt[static_cast<std::size_t>(s)];
    if (p == b) {
      found = s;
      break;
    }
    for (int d = 0; d < 4; ++d) {
      const int more = turns + (d == heading ? 0 : 1);
      if (more > 3) continue;
      const Point next(p.x + kHeadings[d].x, p.y + kHeadings[d].y);
      if (!free(next)) continue;
      const int n = state(next, d);
      if (turnsAt[static_cast<std::size_t>(n)] <= more) continue;
      turnsAt[static_cast<std::size_t>(n)] = more;
      cameFrom[static_cast<std::size_t>(n)] = s;
      // 0-1 breadth first: a straight step stays in this layer.
      if (d == heading) {
        queue.push_front(n);
      } else {
        queue.push_back(n);
      }
    }
  }
  if (found < 0) return std::nullopt;
  std::vector<Point> cells;
  for (int s = found; s >= 0; s = cameFrom[static_cast<std::size_t>(s)]) {
    cells.emplace_back(s / 4 % w - 1, s / 4 / w - 1);
  }
  cells.push_back(a);
  std::reverse(cells.begin(), cells.end());
  return Simplified(cells);
}

}  // namespace

std::optional<BlockedRoute> FindBlockedRoute(const BoardState& board, Point a, Point b) {
  if (a == b || !board.Inside(a) || !board.Inside(b) || board.Connects(a, b)) return std::nullopt;

  if (std::optional<std::vector<Point>> free = FreeRouteWithThreeTurns(board, a, b)) {
    BlockedRoute route;
    route.points = std::move(*free);
    route.needsThreeTurns = true;
    return route;
  }

  std::optional<BlockedRoute> best;
  const auto consider = [&](const std::vector<Point>& corners) {
    BlockedRoute candidate;
    candidate.points = Simplified(corners);
    if (best && candidate.turns() > best->turns()) return;
    candidate.blockers = TilesOn(board, candidate.points);
    if (best && candidate.turns() == best->turns() && candidate.blockers.size() >= best->blockers.size()) return;
    best = std::move(candidate);
  };
  // Every route of at most two turns runs across, along a turning column, and across again, or down,
  // along a turning row, and down again; a turning line through a tile gives the shorter routes.
  for (int x = -1; x <= board.cols(); ++x) consider({a, Point(x, a.y), Point(x, b.y), b});
  for (int y = -1; y <= board.rows(); ++y) consider({a, Point(a.x, y), Point(b.x, y), b});
  return best;
}

}  // namespace twinpath
