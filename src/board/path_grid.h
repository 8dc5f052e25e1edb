#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/point.h"

namespace twinpath {

class Board;

// The grid the connection search runs on: collumCount x rowCount cells indexed [column, row] in grid
// coordinates (board coordinates + 2), each EMPTY, TARGET or BARRIER. The outer ring is a wall, the
// inner ring is free space around the playing area, and every tile is a barrier.
//
// The cells live in a fixed array, so building and searching a grid never touches the heap. Playing
// areas are at most kMaxPlaySide cells on a side.
class PathGrid {
 public:
  static constexpr int EMPTY = 0;
  static constexpr int TARGET = 1;
  static constexpr int BARRIER = 2;
  static constexpr int kMaxPlaySide = 64;
  static constexpr int kMaxSide = kMaxPlaySide + 4;

  // Two tiles of a search marked TARGET; the cells get their old codes back when this goes away, so
  // no mark from one pair leaks into the next.
  class [[nodiscard]] TargetMarks {
   public:
    TargetMarks(const TargetMarks&) = delete;
    TargetMarks& operator=(const TargetMarks&) = delete;
    ~TargetMarks();

   private:
    friend class PathGrid;
    TargetMarks(PathGrid& grid, Point p1, Point p2);
    PathGrid& grid_;
    int index1_;
    int index2_;
    std::uint8_t old1_;
    std::uint8_t old2_;
  };

  // Lays out an empty grid (walls and free ring only) of the given size. False, leaving the grid
  // without cells, when the size is outside 5..kMaxSide on either side.
  bool Reset(int collumCount, int rowCount);
  // The grid of a board: the walls, the free ring, and a barrier on every cell that holds a tile.
  // False when the board is larger than the grid can hold.
  bool ConvertBoardToData(const Board& board);
  // Builds from any record of occupied playing cells: occupied(column, row) in board coordinates.
  template <class Occupied>
  bool ConvertToData(int collumCount, int rowCount, Occupied occupied) {
    if (!Reset(collumCount, rowCount)) return false;
    for (int x = 2; x <= collumCount - 3; ++x) {
      for (int y = 2; y <= rowCount - 3; ++y) {
        if (occupied(x - 2, y - 2)) Set(x, y, BARRIER);
      }
    }
    return true;
  }

  int collumCount() const { return collumCount_; }
  int rowCount() const { return rowCount_; }
  int At(int x, int y) const { return cells_[Index(x, y)]; }
  void Set(int x, int y, int code) { cells_[Index(x, y)] = static_cast<std::uint8_t>(code); }

  // Marks the cells of two tiles (board coordinates) as TARGET until the marks go away.
  TargetMarks SetTargetInData(Point p1, Point p2) { return TargetMarks(*this, p1, p2); }

  // The connection between two tiles given in board coordinates, as turning points in grid
  // coordinates; none when they do not connect. The tiles' own cells must not be BARRIER for a
  // connection to be found (mark them first).
  std::optional<Line> CheckTwoPoint(Point point1, Point point2) const;

  // No cell of column x from row y1 to row y2 (both included, either order) is BARRIER.
  bool CheckLineX(int y1, int y2, int x) const;
  // No cell of row y from column x1 to column x2 (both included, either order) is BARRIER.
  bool CheckLineY(int x1, int x2, int y) const;
  // Z paths with a horizontal middle between the tiles (grid coordinates): the topmost middle row,
  // or -1.
  int CheckRectX(Point p1, Point p2) const;
  // Z paths with a vertical middle between the tiles: the leftmost middle column, or -1.
  int CheckRectY(Point p1, Point p2) const;
  // L and U paths turning on a row at or beyond the tiles' rows, searched downwards (type 1) or
  // upwards (type -1): the nearest such row, or -1.
  int CheckMoreLineX(Point p1, Point p2, int type) const;
  // L and U paths turning on a column at or beyond the tiles' columns, searched rightwards (type 1)
  // or leftwards (type -1): the nearest such column, or -1.
  int CheckMoreLineY(Point p1, Point p2, int type) const;

  // One line per row, each cell as "<code> ", each row followed by two line breaks.
  std::string ToText() const;

 private:
  int Index(int x, int y) const { return x * rowCount_ + y; }
  bool IsBarrier(int x, int y) const { return cells_[Index(x, y)] == BARRIER; }
  // All four neighbours of a playing cell (grid coordinates) are barriers.
  bool IsWalledIn(Point p) const;

  int collumCount_ = 0;
  int rowCount_ = 0;
  // Only the first collumCount x rowCount entries are in use; Reset writes all of them.
  std::array<std::uint8_t, kMaxSide * kMaxSide> cells_;
};

}  // namespace twinpath
