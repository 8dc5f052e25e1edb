/*
 * Fills a new board with pairs of equal pictures, and scatters a board's tiles until a move
 * exists. Dealing does not shuffle; shuffling trades tiles only between occupied cells, so the
 * empty cells stay where they are.
 */
#include <cstddef>

#include "board/board_state.h"
#include "platform/random.h"

namespace twinpath {

BoardState BoardState::Deal(int rows, int cols, int types, int pictures, Random& random) {
  BoardState state(cols, rows, pictures);
  // An out-of-range type count yields the empty board without using up a random draw.
  if (types < 1 || types > pictures) return state;
  const int cellCount = state.rows_ * state.cols_;
  std::vector<int> cells(static_cast<std::size_t>(cellCount), kEmpty);
  // Pairs of consecutive pictures fill the cells in reading order; the shuffle scatters them.
  int picture = random.Range(types);
  // With 3 types and a draw of 2, the cells read 0 0 1 1 2 2 0 0; an odd last cell would stay
  // empty.
  for (int i = 0; i < cellCount - 1; i += 2) {
    picture = (picture + 1) % types;
    cells[static_cast<std::size_t>(i)] = picture;
    cells[static_cast<std::size_t>(i + 1)] = picture;
  }
  return FromCells(state.cols_, state.rows_, cells, pictures);
}

std::vector<Point> BoardState::TilesInOrder(ShuffleOrder order) const {
  std::vector<Point> cells;
  cells.reserve(static_cast<std::size_t>(tileCount_));
  const bool reading = order == ShuffleOrder::Reading;
  const int outer = reading ? rows_ : cols_;
  const int inner = reading ? cols_ : rows_;
  for (int o = 0; o < outer; ++o) {
    for (int i = 0; i < inner; ++i) {
      const Point p = reading ? Point(i, o) : Point(o, i);
      if (IsOccupied(p)) cells.push_back(p);
    }
  }
  return cells;
}

void BoardState::SwapRound(Random& random, std::vector<Point>& at) {
  // The board's list names tiles, not cells: `at` follows each tile as the swaps move it.
  const int count = static_cast<int>(at.size());
  for (int i = 0; i < count; ++i) {
    // Drawn from all tiles, so one tile can move several times in a pass or swap with itself.
    const int j = random.Range(count);
    const Point pi = at[static_cast<std::size_t>(i)];
    const Point pj = at[static_cast<std::size_t>(j)];
    SwapCells(pi, pj);
    at[static_cast<std::size_t>(i)] = pj;
    at[static_cast<std::size_t>(j)] = pi;
  }
}

int BoardState::Shuffle(Random& random, ShuffleOrder order) {
  if (tileCount_ == 0) return 1;
  std::vector<Point> at = TilesInOrder(order);
  for (int passes = 1;; ++passes) {
    // `at` carries over between passes, so its k-th entry keeps naming the same tile.
    SwapRound(random, at);
    if (FindFirstMove()) return passes;
  }
}

}  // namespace twinpath
