#pragma once

namespace twinpath {

struct Vector2Int {
  int x = 0;
  int y = 0;
  friend bool operator==(Vector2Int, Vector2Int) = default;
};

// A board or grid position: x = column, y = row (rows grow downwards on screen). A value: a tile that
// moves gets a new Point.
struct Point {
  int x = 0;
  int y = 0;

  constexpr Point() = default;
  constexpr Point(int px, int py) : x(px), y(py) {}

  constexpr bool Equals(const Point& p) const { return x == p.x && y == p.y; }
  constexpr bool Equals(int px, int py) const { return x == px && y == py; }
  constexpr Vector2Int ToVector2() const { return {x, y}; }
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// The two turning points of a connection, in grid coordinates (board coordinates + 2): the path runs
// first tile -> point1 -> point2 -> second tile. No connection is an empty std::optional<Line>.
struct Line {
  Point point1;
  Point point2;

  friend constexpr bool operator==(const Line&, const Line&) = default;
};

}  // namespace twinpath
