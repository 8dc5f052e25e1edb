/*
 * Decides whether two tiles can be joined through free cells by a path of at most three straight
 * segments, and finds the first such pair on a board. A board becomes a grid of integers in which
 * only BARRIER stops a path, and the pair's own cells are marked TARGET so that they do not block
 * themselves. CheckTwoPoint then tries the path shapes in a fixed order and returns the first that
 * fits as a Line in grid coordinates. These lie 2 above a tile's pos on both axes, because two
 * border rings surround the playing cells.
 */
#pragma once

// The connection search written the plain way: a fresh nested-vector grid per call and a fresh copy
// of it, with the two tiles marked, per candidate pair. Kept only as the yardstick for the fast
// finder: the benchmark times both, and the board tests check that both give the same answers.

#include <algorithm>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/box.h"
#include "board/point.h"

namespace twinpath::baseline {

using Grid = std::vector<std::vector<int>>;  // [column][row]

constexpr int EMPTY = 0;
constexpr int TARGET = 1;
constexpr int BARRIER = 2;

// The path grid for a record of occupied playing cells: occupied(column, row) in board coordinates.
template <class Occupied>
Grid ConvertToData(int collumCount, int rowCount, Occupied occupied) {
  // Both counts include the two rings on each side, so 19 by 12 holds a 15 by 8 board. Below 4 the
  // rings would overlap.
  Grid input(static_cast<std::size_t>(collumCount), std::vector<int>(static_cast<std::size_t>(rowCount)));
  for (int x = 0; x < collumCount; ++x) {
    input[x][0] = BARRIER;
    input[x][rowCount - 1] = BARRIER;
    input[x][1] = EMPTY;
    input[x][rowCount - 2] = EMPTY;
  }
  // Runs after the first loop because that one leaves the side cells of rows 1 and rowCount - 2
  // EMPTY; here they become BARRIER, which closes the outer ring.
  for (int y = 1; y <= rowCount - 2; ++y) {
    input[0][y] = BARRIER;
    input[collumCount - 1][y] = BARRIER;
    input[1][y] = EMPTY;
    input[collumCount - 2][y] = EMPTY;
  }
  for (int x = 2; x <= collumCount - 3; ++x) {
    for (int y = 2; y <= rowCount - 3; ++y) input[x][y] = occupied(x - 2, y - 2) ? BARRIER : EMPTY;
  }
  return input;
}

inline Grid ConvertBoardToData(const Board& board) {
  // ConvertToData hands over playing coordinates from 0, while board.data counts the rings too,
  // hence the 2 added back.
  return ConvertToData(board.collumCount, board.rowCount,
                       [&board](int x, int y) { return board.data.HasTile(x + 2, y + 2); });
}

inline Grid SetTargetInData(const Grid& input, Point p1, Point p2) {
  Grid copy = input;
  copy[p1.x + 2][p1.y + 2] = TARGET;
  copy[p2.x + 2][p2.y + 2] = TARGET;
  return copy;
}

// Walks along y in the fixed column x, both ends included, so a tile's cell passes only once it is
// marked TARGET.
inline bool CheckLineX(const Grid& input, int y1, int y2, int x) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    if (input[x][y] == BARRIER) return false;
  }
  return true;
}

inline bool CheckLineY(const Grid& input, int x1, int x2, int y) {
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    if (input[x][y] == BARRIER) return false;
  }
  return true;
}

// Looks for a bend row strictly between the two tiles: down, across, down. Returns the topmost
// one, or -1, also when the tiles share a row or sit in adjacent rows.
inline int CheckRectX(const Grid& input, Point p1, Point p2) {
  const Point upper = p2.y < p1.y ? p2 : p1;
  const Point lower = p2.y < p1.y ? p1 : p2;
  for (int r = upper.y + 1; r < lower.y; ++r) {
    if (CheckLineX(input, upper.y, r, upper.x) && CheckLineY(input, upper.x, lower.x, r) &&
        CheckLineX(input, r, lower.y, lower.x)) {
      return r;
    }
  }
  return -1;
}

inline int CheckRectY(const Grid& input, Point p1, Point p2) {
  const Point left = p2.x < p1.x ? p2 : p1;
  const Point right = p2.x < p1.x ? p1 : p2;
  for (int c = left.x + 1; c < right.x; ++c) {
    if (CheckLineY(input, left.x, c, left.y) && CheckLineX(input, left.y, right.y, c) &&
        CheckLineY(input, c, right.x, right.y)) {
      return c;
    }
  }
  return -1;
}

// Handles paths with one corner and paths that swing outside the pair. With type 1 the upper
// tile's column must be clear down to the lower tile's row, and the search goes on downwards from
// there; with -1 the lower tile's column must be clear and the search goes upwards.
inline int CheckMoreLineX(const Grid& input, Point p1, Point p2, int type) {
  const Point upper = p2.y < p1.y ? p2 : p1;
  const Point lower = p2.y < p1.y ? p1 : p2;
  if (type == -1) {
    if (!CheckLineX(input, upper.y, lower.y, lower.x)) return -1;
  } else if (!CheckLineX(input, upper.y, lower.y, upper.x)) {
    return -1;
  }
  int r = type == 1 ? lower.y : upper.y;
  while (true) {
    // Both columns must stay open while r moves outwards; the outer ring ends the search before r
    // leaves the grid.
    if (input[upper.x][r] == BARRIER || input[lower.x][r] == BARRIER) return -1;
    if (CheckLineY(input, upper.x, lower.x, r)) return r;
    r += type;
  }
}

inline int CheckMoreLineY(const Grid& input, Point p1, Point p2, int type) {
  const Point left = p2.x < p1.x ? p2 : p1;
  const Point right = p2.x < p1.x ? p1 : p2;
  if (type == -1) {
    if (!CheckLineY(input, left.x, right.x, right.y)) return -1;
  } else if (!CheckLineY(input, left.x, right.x, left.y)) {
    return -1;
  }
  int c = type == 1 ? right.x : left.x;
  while (true) {
    if (input[c][left.y] == BARRIER || input[c][right.y] == BARRIER) return -1;
    if (CheckLineX(input, left.y, right.y, c)) return c;
    c += type;
  }
}

// The order of the attempts decides which Line is reported when several paths exist. Example:
// tiles at (0,0) and (3,0) with (1,0) and (0,1) filled become (2,2) and (5,2). The straight line,
// both rectangles and the downward search fail, and the upward search finds row 1 free, giving
// (2,1)-(5,1).
inline std::optional<Line> CheckTwoPoint(const Grid& input, Point point1, Point point2) {
  const Point a(point1.x + 2, point1.y + 2);
  const Point b(point2.x + 2, point2.y + 2);
  if (a.x == b.x && CheckLineX(input, a.y, b.y, a.x)) return Line{a, b};
  if (a.y == b.y && CheckLineY(input, a.x, b.x, a.y)) return Line{a, b};
  int r = CheckRectX(input, a, b);
  if (r != -1) return Line{Point(a.x, r), Point(b.x, r)};
  int c = CheckRectY(input, a, b);
  if (c != -1) return Line{Point(c, a.y), Point(c, b.y)};
  r = CheckMoreLineX(input, a, b, 1);
  if (r != -1) return Line{Point(a.x, r), Point(b.x, r)};
  r = CheckMoreLineX(input, a, b, -1);
  if (r != -1) return Line{Point(a.x, r), Point(b.x, r)};
  c = CheckMoreLineY(input, a, b, 1);
  if (c != -1) return Line{Point(c, a.y), Point(c, b.y)};
  c = CheckMoreLineY(input, a, b, -1);
  if (c != -1) return Line{Point(c, a.y), Point(c, b.y)};
  return std::nullopt;
}

inline std::optional<Line> CheckBoxMatch(const Board& board, const Box& b1, const Box& b2) {
  const Grid input = ConvertBoardToData(board);
  return CheckTwoPoint(SetTargetInData(input, b1.pos, b2.pos), b1.pos, b2.pos);
}

// The first connectable pair by picture, then by list order; writes the hint pair when it finds one.
inline bool CheckMoveAvailable(Board& board) {
  const Grid input = ConvertBoardToData(board);
  for (const auto& tiles : board.quickSameTypeList) {
    // Writing i + 1 < size keeps an empty list from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
      for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        if (!tiles[i] || !tiles[j]) continue;
        const Box& first = *tiles[i];
        const Box& second = *tiles[j];
        if (CheckTwoPoint(SetTargetInData(input, first.pos, second.pos), first.pos, second.pos)) {
          board.hint1 = tiles[i];
          board.hint2 = tiles[j];
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace twinpath::baseline
