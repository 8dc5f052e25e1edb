#pragma once

#include "board/board_state.h"
#include "platform/seeded_random.h"

namespace twinpath::testing {

// A deal drawn with the platform's seed, as the game deals a level: 8 x 15, 30 pictures, shuffled
// until a pair connects.
inline BoardState PlainDeal(unsigned seed) {
  SeededRandom random(seed);
  BoardState board = BoardState::Deal(8, 15, 30, 30, random);
  board.Shuffle(random, ShuffleOrder::Reading);
  return board;
}

}  // namespace twinpath::testing
