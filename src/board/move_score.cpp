#include "board/move_score.h"

#include <algorithm>
#include <cstdlib>

#include "board/slide_lanes.h"

namespace twinpath {

namespace {

constexpr int kTop = 1;
constexpr int kBottom = 2;
constexpr int kLeft = 4;
constexpr int kRight = 8;

// The model's weights, a point being about a tenth of the log-odds that one match of a board
// leads to a clearable board and another does not (pairwise logistic fits). Levels 3, 5 and 9 share
// one fit, which told 68 % of such pairs of held-out deals apart. Level 12's second rule takes tiles
// off the first one's lanes, so it has its own, fitted on level 12 alone: neighbours there matter
// less, the tiles behind a match more.
constexpr MoveWeights kRowKeeping{4, 1, 3, 1, 1, 2};
constexpr MoveWeights kHalfRowsThenHalfColumns{2, 0, 4, 1, 1, 1};

int EdgesOf(const BoardState& board, Point p) {
  int edges = 0;
  if (p.y == 0) edges |= kTop;
  if (p.y == board.rows() - 1) edges |= kBottom;
  if (p.x == 0) edges |= kLeft;
  if (p.x == board.cols() - 1) edges |= kRight;
  return edges;
}

}  // namespace

MoveWeights MoveScore::WeightsFor(int level) {
  switch (level) {
    case 3:
    case 5:
    case 9:
      return kRowKeeping;
    case 12:
      return kHalfRowsThenHalfColumns;
    default:
      return MoveWeights{};
  }
}

void MoveScore::Prepare(const BoardState& board, int level) {
  const LevelRules rules = RulesOf(level);
  rules_ = rules.count;
  weights_ = WeightsFor(level);
  const MoveWeights& w = weights_;
  weighted_ = (w.adjacent | w.joinedForEver | w.fewerBehind | w.moreBehind | w.nearerEnd | w.fartherEnd) != 0;
  lanes_.Build(rules.count > 0 ? rules.rules[0] : 0, board.cols(), board.rows());
}

int MoveScore::EdgesKept(const BoardState& board, Point p) const {
  const int edges = EdgesOf(board, p);
  if (rules_ == 0) return edges;  // nothing moves
  if (rules_ > 1) return 0;
  const LaneMap::Place& place = lanes_.PlaceOf(p);
  if (place.lane < 0) return edges;
  // A tile keeps to its lane, and the one at the lane's end does not move at all.
  const int along = lanes_.lane(place.lane).alongRow ? kTop | kBottom : kLeft | kRight;
  return place.fromEnd == 0 ? edges : edges & along;
}

MoveFeatures MoveScore::Features(const BoardState& board, const TilePair& move) const {
  MoveFeatures f;
  const Point a = board.TileAt(move.picture, move.first);
  const Point b = board.TileAt(move.picture, move.second);
  f.finishing = board.CountOf(move.picture) == 2;
  f.adjacent = std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
  f.joinedForEver = (EdgesKept(board, a) & EdgesKept(board, b)) != 0;
  const LaneMap::Place& pa = lanes_.PlaceOf(a);
  const LaneMap::Place& pb = lanes_.PlaceOf(b);
  // On a closed-up lane the tiles beyond one stand on the places after it.
  const auto behind = [&](const LaneMap::Place& place) {
    return place.lane < 0 ? 0 : std::max(0, LaneMap::TilesIn(board, lanes_.lane(place.lane)) - 1 - place.fromEnd);
  };
  const int behindA = behind(pa);
  const int behindB = behind(pb);
  f.fewerBehind = std::min(behindA, behindB);
  f.moreBehind = std::max(behindA, behindB);
  f.nearerEnd = std::min(pa.fromEnd, pb.fromEnd);
  f.fartherEnd = std::max(pa.fromEnd, pb.fromEnd);
  return f;
}

int MoveScore::Score(const BoardState& board, const TilePair& move) const {
  const Point a = board.TileAt(move.picture, move.first);
  const Point b = board.TileAt(move.picture, move.second);
  const LaneMap::Place& pa = lanes_.PlaceOf(a);
  const LaneMap::Place& pb = lanes_.PlaceOf(b);
  const bool adjacent = std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
  const MoveWeights& w = weights_;
  int penalty = w.adjacent * static_cast<int>(adjacent);
  // Only under one rule can a pair be joined for ever; it then needs both tiles on one edge.
  if (w.joinedForEver != 0 && rules_ <= 1 && (EdgesOf(board, a) & EdgesOf(board, b)) != 0) {
    penalty += w.joinedForEver * static_cast<int>((EdgesKept(board, a) & EdgesKept(board, b)) != 0);
  }
  const auto behind = [&](const LaneMap::Place& place) {
    return place.lane < 0 ? 0 : std::max(0, LaneMap::TilesIn(board, lanes_.lane(place.lane)) - 1 - place.fromEnd);
  };
  const int behindA = behind(pa);
  const int behindB = behind(pb);
  penalty += w.fewerBehind * std::min(behindA, behindB) + w.moreBehind * std::max(behindA, behindB) +
             w.nearerEnd * std::min(pa.fromEnd, pb.fromEnd) + w.fartherEnd * std::max(pa.fromEnd, pb.fromEnd);
  return -penalty;
}

int MoveScore::Score(const MoveFeatures& f) const {
  const MoveWeights& w = weights_;
  return -(w.adjacent * f.adjacent + w.joinedForEver * f.joinedForEver + w.fewerBehind * f.fewerBehind +
           w.moreBehind * f.moreBehind + w.nearerEnd * f.nearerEnd + w.fartherEnd * f.fartherEnd);
}

}  // namespace twinpath
