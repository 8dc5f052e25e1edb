#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board_state.h"
#include "board/lane_map.h"
#include "board/quarter_zones.h"

namespace twinpath {

// Which matches a depth-first search need not try at a board because trying them is known to lead
// into a dead end: the search's sleep sets, one per depth.
//
// Write q-a for the board q with a's two tiles taken off and slid by the level's rule. A pair a
// sleeps at a board p only when p-a is a dead end (no order of matches empties it); then trying a
// at p is needless, and p is a dead end as soon as every match awake at p leads into one.
//
// Why a sleeps there. At the search's board q, a match b is entered after the matches tried
// before it, each shown to lead to a dead end (searched out, found in the table of dead ends, or
// asleep), and after the pairs asleep at q, whose boards q-a are dead ends too. Each such a goes
// on sleeping at q-b when (1) q-a-b and q-b-a are the same board and (2) b is a match on q-a:
// then q-a-b is one match beyond the dead end q-a, so a dead end, and it is q-b-a. Whether a
// itself connects at q-b does not matter: a sleeping pair that is no match there is never tried,
// and it may become one further down, still leading into a dead end.
//
// (1) Under one rule (or none) a tile never leaves its lane and the lanes stay closed up in the
// order their tiles had, so a board below the top depends only on which tiles were taken off.
// (2) Taking a off a closed-up board empties only the last cells of a's lanes; the tiles behind
// a's move one place on (two behind both). When neither of b's tiles moves, b's connection on q
// still runs through empty cells; otherwise b's tiles are tried where they come to stand, with
// those last cells empty.
//
// Under two rules, half-rows then half-columns (levels 12 and 13), no tile leaves its quarter of
// the board and every slide leaves each quarter closed up both ways (its rows and its columns
// run from the middle, or from the edges, without a gap), so a quarter no match touched stays as
// it is, and one a match touched only loses cells. So when a's tiles and b's lie in different
// quarters, each order changes each quarter by one of them alone (1), and b's tiles stay where
// they were with only more cells empty around them (2). In a quarter both touch, it is enough
// that each takes its tiles off there without moving any (nothing behind them in their half-row
// or half-column but the partner): the quarter then just loses those cells in either order, and
// on the smaller quarter that q-a leaves nothing stands behind b's tiles either (1, 2). Where
// tiles do move, it is enough that the cells each pair's going can change do not meet (see
// QuarterZone): then each order moves the same tiles the same way and b's tiles stay put (1, 2).
//
// That argument never asks how the dead ends were found, so a board stored as a dead end after a
// search with sleeping pairs is a dead end indeed, a restart may begin with nothing asleep, and the
// sleep sets and the table never contradict each other. A board at the top that is not closed up
// puts nothing to sleep (its first slide moves tiles from anywhere).
//
// A pair is kept by its tiles' places in their picture's list, which taking a pair off shifts
// only within that pair's picture.
class SleepSets {
 public:
  // Gets ready for a search of `board` under `level` down to `depths` boards; false when sleep
  // sets do not hold there (two rules other than half-rows then half-columns) or would cost too
  // much (very long lists).
  bool Prepare(const BoardState& board, int level, std::size_t depths);
  // Whether the board at the top was closed up under the rule (below it every board is).
  bool TopClosed() const { return topClosed_; }
  // Whether every tile keeps its lane (one rule or none), so that a board depends only on which
  // tiles were taken off.
  bool LanesKept() const { return !quarters_; }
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
  // Two rules: whether taking off the tiles on `p` and `partner` moves no tile that stood behind
  // `p`, in its half-row or its half-column. Its quarter is closed up both ways, so only the next
  // cell behind it in each needs to be empty or the partner's (whose own cells behind are asked
  // by calling this for it); a board that loses these cells moving none is its quarter less them.
  bool Still(const BoardState& board, Point p, Point partner) const {
    return Last(board, p, partner) && Free(board, columns_.Behind(columns_.CellIndex(p)), partner);
  }
  // One rule: the lanes, and the cell of the tile of `lane` farthest from its end (false when it
  // holds none), on a board closed up under the rule.
  int LaneCount() const { return lanes_.count(); }
  bool LastTile(const BoardState& board, int lane, Point& at) const {
    const LaneMap::Lane& l = lanes_.lane(lane);
    const int n = LaneMap::TilesIn(board, l);
    if (n == 0) return false;
    at = lanes_.PointAt(l, n - 1);
    return true;
  }
  // Whether the tile on `p` lies in a lane and no tile stands behind it there.
  bool LastOfLane(const BoardState& board, Point p) const {
    const int cell = lanes_.CellIndex(p);
    if (lanes_.PlaceAt(cell).lane < 0) return false;
    const int behind = lanes_.Behind(cell);
    return behind < 0 || !board.IsOccupied(Point(behind % cols_, behind / cols_));
  }
  // Whether taking off the tile on `p` moves no tile but the one on `partner`: none stands behind it
  // in its lane.
  bool Last(const BoardState& board, Point p, Point partner) const {
    return Free(board, lanes_.Behind(lanes_.CellIndex(p)), partner);
  }

 private:
  std::size_t Key(const TilePair& move) const {
    return (static_cast<std::size_t>(move.picture) << (2 * placeBits_)) |
           (static_cast<std::size_t>(move.first) << placeBits_) | static_cast<std::size_t>(move.second);
  }
  // Whether the cell `cell` (-1: none) is empty or the partner's.
  bool Free(const BoardState& board, int cell, Point partner) const {
    return cell < 0 || cell == lanes_.CellIndex(partner) || !board.IsOccupied(Point(cell % cols_, cell / cols_));
  }
  // Two rules: the quarter of the board the cell lies in.
  int QuarterOf(Point p) const { return static_cast<int>(p.x >= cols_ / 2) + 2 * static_cast<int>(p.y >= rows_ / 2); }
  // Whether q-`sleeper`-`entered` is q-`entered`-`sleeper`, with `entered` a match on q-`sleeper`;
  // false for a pair sharing a tile. When neither of its tiles moves it is a match there (its
  // connection runs through cells that stay empty); else its moved tiles are tried against the
  // cells that become empty (one rule). Under two rules the pairs must stand apart (see Still and
  // QuarterZone); `enteredZone` keeps the entered pair's once it has been worked out.
  bool StillAMatch(const BoardState& board, const TilePair& sleeper, const TilePair& entered,
                   std::optional<QuarterZone>& enteredZone, PairTests& tests) const;

  int cols_ = 0;
  int rows_ = 0;
  int placeBits_ = 0;           // bits of a place in a list
  std::size_t words_ = 0;       // per depth
  bool topClosed_ = false;      // the board at the top is closed up under the rule
  bool quarters_ = false;       // two rules, each lane within a quarter of the board
  // One rule: its lanes. Two: the first rule's (half-rows), and in `columns_` the second's.
  LaneMap lanes_;
  LaneMap columns_;
  std::vector<std::uint64_t> asleep_;  // depth by depth, a bit per key
  std::vector<int> counts_;     // how many sleep at each depth
};

}  // namespace twinpath
