/*
 * Answers which tiles connect by at most three straight segments, takes pairs off and slides the
 * remaining tiles by level. For a connection query, Board lays its occupied cells out on a fresh
 * PathGrid with a margin of two cells per side, and Finder tries routes on it. Removing a pair
 * does not slide anything: the caller runs UpdateLevel afterwards. Slides change tile positions
 * but not list order, so a tile's place in its picture's list holds until a pair of that picture
 * is removed.
 */
#pragma once

// The board's searches and slides as they were before the board became a plain model: the path
// finder over a cell grid (free runs walked cell by cell), the move search over the per-picture
// lists, and the level rules over a grid of tile numbers. Frozen here as the reference the model is
// compared with, board by board; do not speed it up or share code with the model.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "board/path_grid.h"
#include "board/point.h"

namespace twinpath::reference {

// ---- The path finder, on a grid laid out by PathGrid (walls, free ring, tiles as barriers) ----

class Finder {
 public:
  // Keeps a reference, so the grid must outlive the finder. Connect writes to it but restores it,
  // which lets one grid serve many searches.
  explicit Finder(PathGrid& grid) : g_(grid) {}

  // The connection between two tiles in board coordinates, their cells marked TARGET for the
  // search and given their old codes back afterwards.
  std::optional<Line> Connect(Point p1, Point p2) {
    // Saving and restoring run in opposite orders. If both points are the same cell, old2 is
    // already TARGET, and only the last write, old1, brings the original code back.
    const int old1 = g_.At(p1.x + 2, p1.y + 2);
    g_.Set(p1.x + 2, p1.y + 2, PathGrid::TARGET);
    const int old2 = g_.At(p2.x + 2, p2.y + 2);
    g_.Set(p2.x + 2, p2.y + 2, PathGrid::TARGET);
    std::optional<Line> line = CheckTwoPoint(p1, p2);
    g_.Set(p2.x + 2, p2.y + 2, old2);
    g_.Set(p1.x + 2, p1.y + 2, old1);
    return line;
  }

 private:
  bool IsBarrier(int x, int y) const { return g_.At(x, y) == PathGrid::BARRIER; }

  // Vertical run in column x, both ends included, in either order. Tile ends pass because they are
  // marked TARGET, not BARRIER.
  bool CheckLineX(int y1, int y2, int x) const {
    const auto [low, high] = std::minmax(y1, y2);
    for (int y = low; y <= high; ++y) {
      if (IsBarrier(x, y)) return false;
    }
    return true;
  }

  bool CheckLineY(int x1, int x2, int y) const {
    const auto [low, high] = std::minmax(x1, x2);
    for (int x = low; x <= high; ++x) {
      if (IsBarrier(x, y)) return false;
    }
    return true;
  }

  // Looks for a crossing row strictly between the points and returns the topmost, or -1. With rows
  // 2 and 6 and a barrier at row 4 of the lower point's column, lowerReach stops at 5, so only row
  // 5 can be the crossing, and only if the upper column is free down to it.
  int CheckRectX(Point p1, Point p2) const {
    Point upper = p1;
    Point lower = p2;
    if (p2.y < p1.y) std::swap(upper, lower);
    if (lower.y - upper.y < 2) return -1;
    if (IsBarrier(upper.x, upper.y) || IsBarrier(lower.x, lower.y)) return -1;
    int lowerReach = lower.y;
    while (lowerReach - 1 > upper.y && !IsBarrier(lower.x, lowerReach - 1)) --lowerReach;
    for (int r = upper.y + 1; r < lower.y; ++r) {
      if (IsBarrier(upper.x, r)) return -1;
      if (r >= lowerReach && CheckLineY(upper.x, lower.x, r)) return r;
    }
    return -1;
  }

  // The same search turned sideways: a crossing column strictly between the points, leftmost
  // first.
  int CheckRectY(Point p1, Point p2) const {
    Point left = p1;
    Point right = p2;
    if (p2.x < p1.x) std::swap(left, right);
    if (right.x - left.x < 2) return -1;
    if (IsBarrier(left.x, left.y) || IsBarrier(right.x, right.y)) return -1;
    int rightReach = right.x;
    while (rightReach - 1 > left.x && !IsBarrier(rightReach - 1, right.y)) --rightReach;
    for (int c = left.x + 1; c < right.x; ++c) {
      if (IsBarrier(c, left.y)) return -1;
      if (c >= rightReach && CheckLineX(left.y, right.y, c)) return c;
    }
    return -1;
  }

  // Looks for a crossing row at or beyond one end: type -1 goes up from the upper point, type 1
  // down from the lower. The farther point must first reach the starting row, hence the leg check.
  // Row one tried is the point's own, which gives a route with a single corner; later rows give a
  // U shape.
  int CheckMoreLineX(Point p1, Point p2, int type) const {
    Point upper = p1;
    Point lower = p2;
    if (p2.y < p1.y) std::swap(upper, lower);
    const bool legClear = type == -1 ? CheckLineX(upper.y, lower.y, lower.x)
                                     : CheckLineX(upper.y, lower.y, upper.x);
    if (!legClear) return -1;
    for (int r = type == 1 ? lower.y : upper.y; r >= 0 && r < g_.rowCount(); r += type) {
      if (IsBarrier(upper.x, r) || IsBarrier(lower.x, r)) return -1;
      if (CheckLineY(upper.x, lower.x, r)) return r;
    }
    return -1;
  }

  // Column version: type -1 goes left from the left point, type 1 right from the right point.
  int CheckMoreLineY(Point p1, Point p2, int type) const {
    Point left = p1;
    Point right = p2;
    if (p2.x < p1.x) std::swap(left, right);
    const bool legClear = type == -1 ? CheckLineY(left.x, right.x, right.y)
                                     : CheckLineY(left.x, right.x, left.y);
    if (!legClear) return -1;
    for (int c = type == 1 ? right.x : left.x; c >= 0 && c < g_.collumCount(); c += type) {
      if (IsBarrier(c, left.y) || IsBarrier(c, right.y)) return -1;
      if (CheckLineX(left.y, right.y, c)) return c;
    }
    return -1;
  }

  bool IsWalledIn(Point p) const {
    return IsBarrier(p.x - 1, p.y) && IsBarrier(p.x + 1, p.y) && IsBarrier(p.x, p.y - 1) &&
           IsBarrier(p.x, p.y + 1);
  }

  std::optional<Line> CheckTwoPoint(Point point1, Point point2) const {
    const Point a(point1.x + 2, point1.y + 2);
    const Point b(point2.x + 2, point2.y + 2);
    // A walled-in tile has no way out, so the remaining checks are skipped. Identical points are
    // exempt, since they connect as a line of one cell.
    if (!a.Equals(b) && (IsWalledIn(a) || IsWalledIn(b))) return std::nullopt;
    if (a.x == b.x && CheckLineX(a.y, b.y, a.x)) return Line{a, b};
    if (a.y == b.y && CheckLineY(a.x, b.x, a.y)) return Line{a, b};
    const auto onRow = [&](int r) { return Line{Point(a.x, r), Point(b.x, r)}; };
    const auto onColumn = [&](int c) { return Line{Point(c, a.y), Point(c, b.y)}; };
    // The order of these checks decides which line is returned when several exist. The result is
    // the middle segment, in grid coordinates, two more than board coordinates on both axes.
    if (const int r = CheckRectX(a, b); r != -1) return onRow(r);
    if (const int c = CheckRectY(a, b); c != -1) return onColumn(c);
    if (const int r = CheckMoreLineX(a, b, 1); r != -1) return onRow(r);
    if (const int r = CheckMoreLineX(a, b, -1); r != -1) return onRow(r);
    if (const int c = CheckMoreLineY(a, b, 1); c != -1) return onColumn(c);
    if (const int c = CheckMoreLineY(a, b, -1); c != -1) return onColumn(c);
    return std::nullopt;
  }

  PathGrid& g_;
};

// ---- A board of tiles: numbered tiles on a grid, per-picture lists of tile numbers ----

struct Tile {
  int picture = 0;
  Point pos;
};

// A tile's number is its index in tiles_. For a tile on the board, grid_ at its pos holds that
// number, and its picture's list contains it; every change of position must update both grid_ and
// pos.
class Board {
 public:
  Board(int cols, int rows, int pictures)
      : cols_(cols), rows_(rows), grid_(static_cast<std::size_t>(cols * rows), -1),
        lists_(static_cast<std::size_t>(pictures)) {}

  // Adds tiles in reading order, as a reload does.
  static Board FromCells(int cols, int rows, const std::vector<int>& cells, int pictures) {
    Board board(cols, rows, pictures);
    for (int k = 0; k < cols * rows; ++k) {
      // A value outside 0 to pictures - 1 leaves the cell empty. On a board 15 wide, k = 17 is
      // column 2, row 1.
      const int picture = cells[static_cast<std::size_t>(k)];
      if (picture >= 0 && picture < pictures) board.Add(picture, Point(k % cols, k / cols));
    }
    return board;
  }

  void Add(int picture, Point p) {
    const int id = static_cast<int>(tiles_.size());
    tiles_.push_back(Tile{picture, p});
    lists_[static_cast<std::size_t>(picture)].push_back(id);
    At(p) = id;
  }

  // Takes the tiles at places i and j of a picture's list off the board.
  void RemovePair(int picture, int i, int j) {
    // Both numbers are read before the erase, because i and j count places in the list as it
    // stands now. Taking places 0 and 2 from four tiles leaves the old 1 and 3 at 0 and 1.
    std::vector<int>& list = lists_[static_cast<std::size_t>(picture)];
    const int a = list[static_cast<std::size_t>(i)];
    const int b = list[static_cast<std::size_t>(j)];
    At(tiles_[static_cast<std::size_t>(a)].pos) = -1;
    At(tiles_[static_cast<std::size_t>(b)].pos) = -1;
    list.erase(std::remove_if(list.begin(), list.end(), [&](int id) { return id == a || id == b; }),
               list.end());
  }

  // Tests the route alone; whether the pictures match is not looked at.
  std::optional<Line> CheckBoxMatch(Point a, Point b) const {
    PathGrid grid = Grid();
    return Finder(grid).Connect(a, b);
  }

  // The first connectable pair as (picture, first place, second place).
  std::optional<std::vector<int>> CheckMoveAvailable() const {
    PathGrid grid = Grid();
    Finder finder(grid);
    for (std::size_t t = 0; t < lists_.size(); ++t) {
      const std::vector<int>& list = lists_[t];
      // Writing i + 1 < size keeps an empty list from underflowing the unsigned size. Pairs are
      // tried by picture, then first place, then second, so the earliest in that order wins.
      for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
          const Point a = tiles_[static_cast<std::size_t>(list[i])].pos;
          const Point b = tiles_[static_cast<std::size_t>(list[j])].pos;
          if (finder.Connect(a, b)) {
            return std::vector<int>{static_cast<int>(t), static_cast<int>(i), static_cast<int>(j)};
          }
        }
      }
    }
    return std::nullopt;
  }

  // A lane starts at the end where tiles gather, and its step points away from it. Level 2 starts
  // at row 0 and steps down, so tiles move up. Levels without a case move nothing.
  void UpdateLevel(int level) {
    const int c = cols_;
    const int r = rows_;
    switch (level) {
      case 2: for (int x = 0; x < c; ++x) SlideLane(x, 0, 0, 1, r); break;
      case 3: for (int y = 0; y < r; ++y) SlideLane(c - 1, y, -1, 0, c); break;
      case 4: for (int x = 0; x < c; ++x) SlideLane(x, r - 1, 0, -1, r); break;
      case 5: for (int y = 0; y < r; ++y) SlideLane(0, y, 1, 0, c); break;
      case 6:
        // Halves slide apart. An odd size gives the extra line to the second half: 15 columns
        // split into 7 and 8.
        for (int y = 0; y < r; ++y) {
          SlideLane(0, y, 1, 0, c / 2);
          SlideLane(c - 1, y, -1, 0, c - c / 2);
        }
        break;
      case 7:
        for (int x = 0; x < c; ++x) {
          SlideLane(x, 0, 0, 1, r / 2);
          SlideLane(x, r - 1, 0, -1, r - r / 2);
        }
        break;
      case 8:
        // Halves slide towards the middle. With one row the first lane would start at row -1, but
        // its length is 0, so nothing is read.
        for (int x = 0; x < c; ++x) {
          SlideLane(x, r / 2 - 1, 0, -1, r / 2);
          SlideLane(x, r / 2, 0, 1, r - r / 2);
        }
        break;
      case 9:
        for (int y = 0; y < r; ++y) {
          SlideLane(c / 2 - 1, y, -1, 0, c / 2);
          SlideLane(c / 2, y, 1, 0, c - c / 2);
        }
        break;
      case 10:
        for (int y = 0; y < r / 2; ++y) SlideLane(c - 1, y, -1, 0, c);
        for (int y = r / 2; y < r; ++y) SlideLane(0, y, 1, 0, c);
        break;
      case 11:
        for (int x = 0; x < c / 2; ++x) SlideLane(x, 0, 0, 1, r);
        for (int x = c / 2; x < c; ++x) SlideLane(x, r - 1, 0, -1, r);
        break;
      // The second slide works on the result of the first, so the order matters. In a 4 x 4 board
      // with tiles at (0,0) and (1,1), this order ends with (1,0) and (1,1); the reverse would end
      // with (0,1) and (1,1).
      case 12: UpdateLevel(9); UpdateLevel(8); break;
      case 13: UpdateLevel(6); UpdateLevel(7); break;
      default: break;
    }
  }

  // Row-major picture numbers, -1 for an empty cell.
  std::vector<int> Cells() const {
    std::vector<int> cells;
    for (int id : grid_) cells.push_back(id < 0 ? -1 : tiles_[static_cast<std::size_t>(id)].picture);
    return cells;
  }
  // Each picture's list as the cells its tiles are on, list order.
  std::vector<std::vector<Point>> Lists() const {
    std::vector<std::vector<Point>> lists;
    for (const std::vector<int>& list : lists_) {
      // Added even for an empty list, so the index stays the picture number.
      lists.emplace_back();
      for (int id : list) lists.back().push_back(tiles_[static_cast<std::size_t>(id)].pos);
    }
    return lists;
  }

 private:
  int& At(Point p) { return grid_[static_cast<std::size_t>(p.y * cols_ + p.x)]; }
  int At(Point p) const { return grid_[static_cast<std::size_t>(p.y * cols_ + p.x)]; }

  PathGrid Grid() const {
    PathGrid grid;
    // The extra 4 is two cells per side, matching the + 2 shift in Finder. The callback reads
    // grid_ without a bounds check.
    grid.ConvertToData(cols_ + 4, rows_ + 4, [this](int x, int y) { return At(Point(x, y)) >= 0; });
    return grid;
  }

  // Walks from the gathering end while the free cell trails behind, so no tile is overwritten and
  // their order is kept. For A, gap, B, gap, C, A stays, B moves to the second cell and C to the
  // third.
  void SlideLane(int x, int y, int dx, int dy, int length) {
    int freeX = x;
    int freeY = y;
    for (int k = 0; k < length; ++k) {
      const Point cell(x + k * dx, y + k * dy);
      const int id = At(cell);
      if (id < 0) continue;
      if (cell.x != freeX || cell.y != freeY) {
        At(cell) = -1;
        tiles_[static_cast<std::size_t>(id)].pos = Point(freeX, freeY);
        At(Point(freeX, freeY)) = id;
      }
      freeX += dx;
      freeY += dy;
    }
  }

  int cols_;
  int rows_;
  std::vector<int> grid_;
  // Removed tiles stay here with their last pos, so the numbers of the others do not shift.
  std::vector<Tile> tiles_;
  std::vector<std::vector<int>> lists_;
};

}  // namespace twinpath::reference
