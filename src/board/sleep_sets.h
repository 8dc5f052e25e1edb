#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/board_state.h"

namespace twinpath {

// Which matches a depth-first search need not try at a board because trying them is known to lead
// into a dead end: the search's sleep sets, one per depth.
//
// Under a level of one rule (or none) a tile never leaves its lane and the lanes stay closed up in
// the order their tiles had, so every board below the first match depends only on WHICH tiles
// were taken off, not on the order. Write q-a for q with a's tiles taken off and slid. A match a
// sleeps at a board p only when p-a is a dead end (no order of matches empties it); then trying a
// at p is needless, and the board p is a dead end as soon as every match awake at p has been
// shown to lead into one.
//
// Why a sleeps there. At the search's board q, a match b is entered after the matches tried
// before it, each shown to lead to a dead end (searched out, found in the table of dead ends, or
// asleep), and after the sleeping ones, whose boards q-a are dead ends too. Each such a goes on
// sleeping at q-b when its tiles are not b's and neither of b's tiles stands behind one of a's
// in its lane: then taking a off q moves neither of b's tiles, and it empties only cells (the
// closed-up lanes lose their last cells; a tile behind a's moves into a's), so b's connection on
// q still runs through empty cells on q-a and b is a match there. Hence q-a-b is a board one
// match beyond the dead end q-a, so a dead end as well; and it holds the same tiles as q-b-a,
// the board a leads to from q-b. Whether a connects at q-b is not needed: a sleeping match that
// is no match there is never tried, and it may wake up later as a match that still sleeps.
//
// That argument never asks how the dead ends were found, so a board stored as a dead end after a
// search with sleeping matches is a dead end indeed, a restart may begin with nothing asleep, and
// the sleep sets and the table never contradict each other. Levels whose tiles change lanes (two
// rules) are left out: there the order matters. At the top the board may not be closed up, so its
// matches put nothing to sleep unless it is.
//
// A match is kept by its tiles' places in their picture's list, which taking a pair off shifts
// only within that pair's picture.
class SleepSets {
 public:
  // Gets ready for a search of `board` under `level` down to `depths` boards; false when sleep
  // sets do not hold there (two rules) or would cost too much (very long lists).
  bool Prepare(const BoardState& board, int level, std::size_t depths);
  // Whether the board at the top was closed up under the rule (below it every board is).
  bool TopClosed() const { return topClosed_; }
  // Nothing sleeps at this depth (the top of a round).
  void Clear(std::size_t depth);
  bool Asleep(std::size_t depth, const TilePair& move) const {
    const std::size_t key = Key(move);
    return ((asleep_[depth * words_ + key / 64] >> (key % 64)) & 1) != 0;
  }
  // The matches asleep at depth + 1 after `entered` is taken off `board` at `depth`, where
  // tried[0..count) were tried before it and each led into a dead end. Each pair looked at costs a
  // pair test and each connection tried a few more, counted in `tests`; when they would pass its
  // limit it stops, says so there, and the depth below is left half done.
  void PutToSleep(std::size_t depth, const BoardState& board, const TilePair* tried, std::size_t count,
                  const TilePair& entered, PairTests& tests);
  // Whether taking off the tile on `p` moves no tile but the one on `partner`: none stands behind it
  // in its lane.
  bool Last(const BoardState& board, Point p, Point partner) const {
    const int cell = behind_[static_cast<std::size_t>(p.y * cols_ + p.x)];
    return cell < 0 || cell == partner.y * cols_ + partner.x || !board.IsOccupied(Point(cell % cols_, cell / cols_));
  }

 private:
  // One lane of the rule: the cells of one row (or column) mask that close up towards one end.
  struct Lane {
    bool alongRow = true;
    int line = 0;
    std::uint64_t cells = 0;
    int first = 0;  // its cells from the end on in `order_`
  };
  // Where a cell lies: its lane (-1: its tile never moves) and its place counted from the lane's end.
  struct Place {
    int lane = -1;
    int fromEnd = 0;
  };

  std::size_t Key(const TilePair& move) const {
    return (static_cast<std::size_t>(move.picture) << (2 * placeBits_)) |
           (static_cast<std::size_t>(move.first) << placeBits_) | static_cast<std::size_t>(move.second);
  }
  const Place& PlaceOf(Point p) const { return places_[static_cast<std::size_t>(p.y * cols_ + p.x)]; }
  int TilesIn(const BoardState& board, int lane) const;
  // Whether `entered` is still a match on board q-`sleeper`; false for a pair sharing a tile.
  // When neither of its tiles moves it is (its connection runs through cells that stay empty);
  // else its moved tiles are tried against the cells that become empty.
  bool StillAMatch(const BoardState& board, const TilePair& sleeper, const TilePair& entered, PairTests& tests) const;

  int cols_ = 0;
  int placeBits_ = 0;           // bits of a place in a list
  std::size_t words_ = 0;       // per depth
  bool topClosed_ = false;      // the board at the top is closed up under the rule
  std::vector<Lane> lanes_;
  std::vector<Point> order_;    // each lane's cells from its end on
  std::vector<Place> places_;   // by cell
  std::vector<int> behind_;     // by cell: the next cell of its lane away from the end, or -1
  std::vector<std::uint64_t> asleep_;  // depth by depth, a bit per key
  std::vector<int> counts_;     // how many sleep at each depth
};

}  // namespace twinpath
