#pragma once

#include "board/board_state.h"
#include "board/lane_map.h"

namespace twinpath {

// What a match is, in the terms that best told a match leading on to a clearable board from one
// leading into a dead end on the boards of found lines: read off the board and the lanes of the
// level's first rule, without making the match. The board is taken as closed up under that rule.
struct MoveFeatures {
  bool finishing = false;  // the picture's last two tiles
  bool adjacent = false;   // side by side
  // Both tiles stay on one edge of the board whatever is taken later, so they stay joined through
  // the ring (only under one rule or none: a second rule moves tiles off the first one's lanes).
  bool joinedForEver = false;
  // Of the two tiles: the fewer and the more tiles that stand behind one in its lane (those the
  // slide moves), and the nearer and the farther place one stands from its lane's end.
  int fewerBehind = 0;
  int moreBehind = 0;
  int nearerEnd = 0;
  int fartherEnd = 0;
};

// How many points each feature takes off a match's score (finishing aside: the search ranks those
// first). All zero scores every match alike.
struct MoveWeights {
  int adjacent = 0;
  int joinedForEver = 0;
  int fewerBehind = 0;
  int moreBehind = 0;
  int nearerEnd = 0;
  int fartherEnd = 0;
};

// Scores matches for the search's order, higher first: a linear model fitted on which matches of
// boards along found lines (of deals no table or test uses) led to clearable boards. Its weights
// are integers, so every build ranks alike. A match that leaves the tiles behind it in place
// scores higher, one that takes two neighbours or a pair joined for ever scores lower.
class MoveScore {
 public:
  // The weights the search orders `level`'s matches by: the fitted ones on the levels whose slides
  // keep every tile in its row (3, 5, 9 and 12), none on the others, where most deals are decided
  // within a few thousand nodes and a seeded draw alone decides as many in fewer.
  static MoveWeights WeightsFor(int level);
  // Sets up the lanes of `level`'s first rule for boards of this one's size, and its weights.
  void Prepare(const BoardState& board, int level);
  // Whether the level's weights tell matches apart at all (else every score is 0).
  bool Weighted() const { return weighted_; }
  MoveFeatures Features(const BoardState& board, const TilePair& move) const;
  // What the level's weights make of a match's features.
  int Score(const MoveFeatures& features) const;
  // Score(Features(board, move)), read straight off the board: the search scores every match of
  // every board it ranks.
  int Score(const BoardState& board, const TilePair& move) const;

 private:
  // The edges of the board (bits: top, bottom, left, right) the tile on `p` stays on for ever.
  int EdgesKept(const BoardState& board, Point p) const;

  int rules_ = 0;
  MoveWeights weights_;
  bool weighted_ = false;
  LaneMap lanes_;
};

}  // namespace twinpath
