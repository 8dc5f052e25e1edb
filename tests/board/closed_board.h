#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "board/board_state.h"

namespace twinpath::testing {

// A board on about `fill` eighths of the cells, the pictures dealt in turn (so a picture holds
// few tiles, as in a game), closed up under the level.
inline BoardState ClosedBoard(std::mt19937& rng, int cols, int rows, int pictures, unsigned fill, int level) {
  std::vector<int> cells(static_cast<std::size_t>(cols * rows), BoardState::kEmpty);
  const int tiles = static_cast<int>(cells.size() * fill / 8);
  for (int k = 0; k < tiles; ++k) cells[static_cast<std::size_t>(k)] = k % pictures;
  std::shuffle(cells.begin(), cells.end(), rng);
  BoardState board = BoardState::FromCells(cols, rows, cells, pictures);
  board.Slide(level);
  return board;
}

// The board after the pair is taken off and the rest slid.
inline BoardState Without(BoardState board, const TilePair& pair, int level) {
  board.RemovePair(pair);
  board.Slide(level);
  return board;
}

// The match a pair is on the board after `taken` left its picture's list.
inline TilePair Renamed(TilePair pair, const TilePair& taken) {
  if (pair.picture != taken.picture) return pair;
  pair.first -= (pair.first > taken.first) + (pair.first > taken.second);
  pair.second -= (pair.second > taken.first) + (pair.second > taken.second);
  return pair;
}

}  // namespace twinpath::testing
