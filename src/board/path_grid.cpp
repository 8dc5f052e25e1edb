#include "board/path_grid.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "board/board.h"
#include "board/box.h"

namespace twinpath {

PathGrid::TargetMarks::TargetMarks(PathGrid& grid, Point p1, Point p2)
    : grid_(grid),
      index1_(grid.Index(p1.x + 2, p1.y + 2)),
      index2_(grid.Index(p2.x + 2, p2.y + 2)),
      old1_(grid.cells_[index1_]),
      old2_(0) {
  grid_.cells_[index1_] = TARGET;
  // Read after the first mark so that one tile given twice still gets its own code back.
  old2_ = grid_.cells_[index2_];
  grid_.cells_[index2_] = TARGET;
}

PathGrid::TargetMarks::~TargetMarks() {
  grid_.cells_[index2_] = old2_;
  grid_.cells_[index1_] = old1_;
}

bool PathGrid::Reset(int collumCount, int rowCount) {
  if (collumCount < 5 || rowCount < 5 || collumCount > kMaxSide || rowCount > kMaxSide) {
    collumCount_ = 0;
    rowCount_ = 0;
    return false;
  }
  collumCount_ = collumCount;
  rowCount_ = rowCount;
  const int lastColumn = collumCount - 1;
  const int lastRow = rowCount - 1;
  std::memset(cells_.data(), EMPTY, static_cast<std::size_t>(collumCount) * rowCount);
  for (int x = 0; x <= lastColumn; ++x) {
    Set(x, 0, BARRIER);
    Set(x, lastRow, BARRIER);
  }
  for (int y = 1; y < lastRow; ++y) {
    Set(0, y, BARRIER);
    Set(lastColumn, y, BARRIER);
  }
  return true;
}

bool PathGrid::ConvertBoardToData(const Board& board) {
  const TileGrid& tiles = board.data;
  const int columns = board.collumCount;
  const int rows = board.rowCount;
  if (tiles.collumCount() != columns || tiles.rowCount() != rows || columns < 5 || rows < 5 ||
      columns > kMaxSide || rows > kMaxSide) {
    Reset(0, 0);
    return false;
  }
  // The tile grid keeps this very layout up to date as tiles come and go.
  collumCount_ = columns;
  rowCount_ = rows;
  std::memcpy(cells_.data(), tiles.pathCells(),
              static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  return true;
}

bool PathGrid::CheckLineX(int y1, int y2, int x) const {
  const auto [low, high] = std::minmax(y1, y2);
  // A column is contiguous in memory; the stretches are short, so a plain loop beats memchr.
  const std::uint8_t* column = cells_.data() + Index(x, 0);
  for (int y = low; y <= high; ++y) {
    if (column[y] == BARRIER) return false;
  }
  return true;
}

bool PathGrid::CheckLineY(int x1, int x2, int y) const {
  const auto [low, high] = std::minmax(x1, x2);
  const std::uint8_t* cell = cells_.data() + Index(low, y);
  for (int x = low; x <= high; ++x, cell += rowCount_) {
    if (*cell == BARRIER) return false;
  }
  return true;
}

int PathGrid::CheckRectX(Point p1, Point p2) const {
  Point upper = p1;
  Point lower = p2;
  if (p2.y < p1.y) std::swap(upper, lower);
  if (lower.y - upper.y < 2) return -1;
  // Both vertical legs include the tiles' own cells.
  if (IsBarrier(upper.x, upper.y) || IsBarrier(lower.x, lower.y)) return -1;
  // The lower tile's column is clear from row r down to its own row exactly when r >= lowerReach.
  int lowerReach = lower.y;
  while (lowerReach - 1 > upper.y && !IsBarrier(lower.x, lowerReach - 1)) --lowerReach;
  for (int r = upper.y + 1; r < lower.y; ++r) {
    // Once the upper tile's column is blocked, no row further down can be reached from it.
    if (IsBarrier(upper.x, r)) return -1;
    if (r >= lowerReach && CheckLineY(upper.x, lower.x, r)) return r;
  }
  return -1;
}

int PathGrid::CheckRectY(Point p1, Point p2) const {
  Point left = p1;
  Point right = p2;
  if (p2.x < p1.x) std::swap(left, right);
  if (right.x - left.x < 2) return -1;
  if (IsBarrier(left.x, left.y) || IsBarrier(right.x, right.y)) return -1;
  // The right tile's row is clear from column c to its own column exactly when c >= rightReach.
  int rightReach = right.x;
  while (rightReach - 1 > left.x && !IsBarrier(rightReach - 1, right.y)) --rightReach;
  for (int c = left.x + 1; c < right.x; ++c) {
    if (IsBarrier(c, left.y)) return -1;
    if (c >= rightReach && CheckLineX(left.y, right.y, c)) return c;
  }
  return -1;
}

int PathGrid::CheckMoreLineX(Point p1, Point p2, int type) const {
  Point upper = p1;
  Point lower = p2;
  if (p2.y < p1.y) std::swap(upper, lower);
  const bool legClear = type == -1 ? CheckLineX(upper.y, lower.y, lower.x)
                                   : CheckLineX(upper.y, lower.y, upper.x);
  if (!legClear) return -1;
  // Both legs grow by one cell per row; the outer ring stops the walk at the latest.
  for (int r = type == 1 ? lower.y : upper.y; r >= 0 && r < rowCount_; r += type) {
    if (IsBarrier(upper.x, r) || IsBarrier(lower.x, r)) return -1;
    if (CheckLineY(upper.x, lower.x, r)) return r;
  }
  return -1;
}

int PathGrid::CheckMoreLineY(Point p1, Point p2, int type) const {
  Point left = p1;
  Point right = p2;
  if (p2.x < p1.x) std::swap(left, right);
  const bool legClear = type == -1 ? CheckLineY(left.x, right.x, right.y)
                                   : CheckLineY(left.x, right.x, left.y);
  if (!legClear) return -1;
  for (int c = type == 1 ? right.x : left.x; c >= 0 && c < collumCount_; c += type) {
    if (IsBarrier(c, left.y) || IsBarrier(c, right.y)) return -1;
    if (CheckLineX(left.y, right.y, c)) return c;
  }
  return -1;
}

bool PathGrid::IsWalledIn(Point p) const {
  return IsBarrier(p.x - 1, p.y) && IsBarrier(p.x + 1, p.y) && IsBarrier(p.x, p.y - 1) &&
         IsBarrier(p.x, p.y + 1);
}

std::optional<Line> PathGrid::CheckTwoPoint(Point point1, Point point2) const {
  const Point a(point1.x + 2, point1.y + 2);
  const Point b(point2.x + 2, point2.y + 2);
  // Every path the steps below can return leaves each tile through a free neighbour (the other tile
  // counts as free), so a tile with barriers on all four sides connects to nothing. This settles
  // most pairs of a full board at once.
  if (!a.Equals(b) && (IsWalledIn(a) || IsWalledIn(b))) return std::nullopt;
  if (a.x == b.x && CheckLineX(a.y, b.y, a.x)) return Line{a, b};
  if (a.y == b.y && CheckLineY(a.x, b.x, a.y)) return Line{a, b};
  const auto onRow = [&](int r) { return Line{Point(a.x, r), Point(b.x, r)}; };
  const auto onColumn = [&](int c) { return Line{Point(c, a.y), Point(c, b.y)}; };
  if (const int r = CheckRectX(a, b); r != -1) return onRow(r);
  if (const int c = CheckRectY(a, b); c != -1) return onColumn(c);
  if (const int r = CheckMoreLineX(a, b, 1); r != -1) return onRow(r);
  if (const int r = CheckMoreLineX(a, b, -1); r != -1) return onRow(r);
  if (const int c = CheckMoreLineY(a, b, 1); c != -1) return onColumn(c);
  if (const int c = CheckMoreLineY(a, b, -1); c != -1) return onColumn(c);
  return std::nullopt;
}

std::string PathGrid::ToText() const {
  std::string text;
  text.reserve(static_cast<std::size_t>(rowCount_) * (collumCount_ * 2 + 2));
  for (int y = 0; y < rowCount_; ++y) {
    for (int x = 0; x < collumCount_; ++x) {
      text += std::to_string(At(x, y));
      text += ' ';
    }
    text += "\n\n";
  }
  return text;
}

}  // namespace twinpath
