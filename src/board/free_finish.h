#pragma once

#include <optional>
#include <vector>

#include "board/board_state.h"
#include "board/sleep_sets.h"

namespace twinpath {

// A match that can go first: the last two tiles of a picture that connect, when taking them off
// moves no other tile (under a level of one rule or none, none stands behind either in its lane).
// Every order of matches that empties the board takes that pair at some point; taking it first
// instead only empties its two cells earlier, for the tiles it would have stopped never move and
// stay the last in their lanes, so every later board is the same but for two more empty cells and
// every connection made later still runs. So the board can be emptied if and only if it can after
// this match, and a search need try no other match here.
//
// Of several such pairs, the one of the first picture. For a board closed up under the rule of the
// level `lanes` was prepared for. What the listing of the pictures of two tiles costs is counted in
// `tests`, and a pair test for each looked at; a search that would pass the limit stops before, as
// ListMoves does.
std::optional<TilePair> FindFreeFinish(const BoardState& board, const SleepSets& lanes, PairTests& tests);
// The same pair, found among the board's matches [first, last) as ListMoves gives them (those of
// the pictures of two tiles at least, in its order, from the first picture on or on from the
// pictures already looked at): a search that lists them anyway tries no connection twice.
std::optional<TilePair> FreeFinishAmong(const BoardState& board, const SleepSets& lanes, const TilePair* first,
                                        const TilePair* last, PairTests& tests);

}  // namespace twinpath
