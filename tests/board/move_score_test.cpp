#include "board/move_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "named_case.h"

namespace twinpath {

namespace {

using twinpath::PrintTo;

constexpr int E = BoardState::kEmpty;

struct FeatureCase {
  const char* name;
  int cols;
  int rows;
  std::vector<int> cells;  // row-major, closed up under the level's first rule
  int level;
  Point a;  // the match's two tiles
  Point b;
  MoveFeatures want;
};

class MoveFeatureCases : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(MoveFeatureCases, ReadsTheMatchOffTheBoardAndTheLanes) {
  const FeatureCase c = GetParam();
  const BoardState board = BoardState::FromCells(c.cols, c.rows, c.cells, 8);
  ASSERT_EQ(board.PictureAt(c.a), board.PictureAt(c.b));
  const TilePair move{board.PictureAt(c.a), board.IndexAt(c.a), board.IndexAt(c.b)};
  MoveScore score;
  score.Prepare(board, c.level);
  const MoveFeatures got = score.Features(board, move);
  EXPECT_EQ(got.finishing, c.want.finishing);
  EXPECT_EQ(got.adjacent, c.want.adjacent);
  EXPECT_EQ(got.joinedForEver, c.want.joinedForEver);
  EXPECT_EQ(got.fewerBehind, c.want.fewerBehind);
  EXPECT_EQ(got.moreBehind, c.want.moreBehind);
  EXPECT_EQ(got.nearerEnd, c.want.nearerEnd);
  EXPECT_EQ(got.fartherEnd, c.want.fartherEnd);
  EXPECT_EQ(score.Score(board, move), score.Score(got));
}

// Level 3 closes the rows to the right, level 5 to the left, level 2 the columns upwards; level 1
// moves nothing and level 12 closes half-rows, then half-columns, towards the middle.
const std::vector<int> kRowsRight = {
    E, 0, 1, 2, 0,  //
    E, E, 5, 5, 2,  //
    E, 3, 4, 1, 3,  //
    E, E, 4, 6, 3,  //
};
// Full rows: their first tiles stand on the left edge, as far from the lanes' end as can be.
const std::vector<int> kFullRowsRight = {
    E, E, E, 2, 1,  //
    E, E, E, E, E,  //
    0, 3, 4, 5, 1,  //
    0, 5, 4, 3, 2,  //
};
const std::vector<int> kRowsLeft = {
    0, 2, 1, 0, E,  //
    2, 5, 5, E, E,  //
    3, 1, 4, 3, E,  //
    3, 6, 4, E, E,  //
};
const std::vector<int> kColumnsUp = {
    0, 1, 2, 3, 4,  //
    5, 1, 6, 3, E,  //
    0, E, 6, 2, E,  //
    E, E, E, E, E,  //
};

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveFeatureCases,
    ::testing::Values(
        // The top row's first and last tile: both stay in it, whatever slides; three tiles stand
        // behind the one at the lane's end.
        FeatureCase{"TopRowEndsUnderRowsRight", 5, 4, kRowsRight, 3, Point(1, 0), Point(4, 0),
                    {true, false, true, 0, 3, 0, 3}},
        // Neighbours in a middle row, one behind the other: the nearer has the farther behind it.
        FeatureCase{"NeighboursInAMiddleRow", 5, 4, kRowsRight, 3, Point(2, 1), Point(3, 1),
                    {true, true, false, 0, 1, 1, 2}},
        // Lanes' end tiles on the closed edge never move: joined for ever through the ring.
        FeatureCase{"LaneEndsOnTheClosedEdge", 5, 4, kFullRowsRight, 3, Point(4, 0), Point(4, 2),
                    {true, false, true, 1, 4, 0, 0}},
        // On the open edge now, but the first match in either row slides them off it.
        FeatureCase{"TheOpenEdgeIsNotKept", 5, 4, kFullRowsRight, 3, Point(0, 2), Point(0, 3),
                    {true, true, false, 0, 0, 4, 4}},
        // The same pictures mirrored under the rule that closes rows to the left.
        FeatureCase{"TopRowEndsUnderRowsLeft", 5, 4, kRowsLeft, 5, Point(0, 0), Point(3, 0),
                    {true, false, true, 0, 3, 0, 3}},
        FeatureCase{"NeighboursUnderRowsLeft", 5, 4, kRowsLeft, 5, Point(1, 1), Point(2, 1),
                    {true, true, false, 0, 1, 1, 2}},
        // Columns close upwards: the left column keeps its tiles, the top row only the lanes' ends.
        FeatureCase{"LeftColumnUnderColumnsUp", 5, 4, kColumnsUp, 2, Point(0, 0), Point(0, 2),
                    {true, false, true, 0, 2, 0, 2}},
        FeatureCase{"TopRowLaneEndsUnderColumnsUp", 5, 4, kColumnsUp, 2, Point(1, 0), Point(1, 1),
                    {true, true, false, 0, 1, 0, 1}},
        // Without a rule nothing moves: every tile on an edge stays there, none stands behind another.
        FeatureCase{"TopRowWithoutARule", 5, 4, kRowsRight, 1, Point(1, 0), Point(4, 0),
                    {true, false, true, 0, 0, 0, 0}},
        // Under two rules the second takes tiles off the first one's lanes: nothing is joined for ever.
        // (Its first rule closes the half-rows towards the middle: the two tiles end their halves.)
        FeatureCase{"TopRowUnderTwoRules", 5, 4, kRowsLeft, 12, Point(0, 0), Point(3, 0),
                    {true, false, false, 0, 0, 1, 1}}),
    [](const ::testing::TestParamInfo<FeatureCase>& info) { return std::string(info.param.name); });

// A score prepared for `level` on a board of the feature cases' size.
MoveScore ScoreFor(int level) {
  MoveScore score;
  score.Prepare(BoardState::FromCells(5, 4, kRowsRight, 8), level);
  return score;
}

// The model's leanings, each against the same match without the one feature.
TEST(MoveScoreTest, PrefersMatchesThatMoveLessAndAreNotNeighbours) {
  const MoveScore score = ScoreFor(3);
  const MoveFeatures plain{false, false, false, 1, 2, 1, 3};
  MoveFeatures neighbours = plain;
  neighbours.adjacent = true;
  MoveFeatures forEver = plain;
  forEver.joinedForEver = true;
  MoveFeatures nothingBehind = plain;
  nothingBehind.fewerBehind = 0;
  MoveFeatures nearerTheEnd = plain;
  nearerTheEnd.fartherEnd = 1;
  EXPECT_LT(score.Score(neighbours), score.Score(plain));
  EXPECT_LT(score.Score(forEver), score.Score(plain));
  EXPECT_GT(score.Score(nothingBehind), score.Score(plain));
  EXPECT_GT(score.Score(nearerTheEnd), score.Score(plain));
  // Finishing is ranked by the search, not scored.
  MoveFeatures finishing = plain;
  finishing.finishing = true;
  EXPECT_EQ(score.Score(finishing), score.Score(plain));
}

// Level 12 has its own fit: of two matches that trade a neighbour pair for a tile more behind
// them, it takes the neighbours, where the fit of the one-rule levels takes the other.
TEST(MoveScoreTest, HalfRowsThenHalfColumnsWeighsTilesBehindAboveNeighbours) {
  const MoveFeatures neighbours{false, true, false, 0, 1, 0, 1};
  const MoveFeatures apartOneMoreBehind{false, false, false, 1, 1, 0, 1};
  EXPECT_GT(ScoreFor(12).Score(neighbours), ScoreFor(12).Score(apartOneMoreBehind));
  EXPECT_LT(ScoreFor(3).Score(neighbours), ScoreFor(3).Score(apartOneMoreBehind));
}

// The score read straight off the board is the weights applied to the features, for every match of
// boards slid by each level, on a game's board, small odd ones and long rows.
TEST(MoveScoreTest, ScoresEveryMatchAsItsFeaturesSay) {
  std::mt19937 rng(23);
  int scored = 0;
  for (int level = 1; level <= 13; ++level) {
    for (int n = 0; n < 30; ++n) {
      const int cols = n % 3 == 0 ? 15 : n % 3 == 1 ? 7 : 40;
      const int rows = n % 3 == 0 ? 8 : n % 3 == 1 ? 5 : 3;
      const int pictures = cols * rows / 4;
      std::vector<int> cells(static_cast<std::size_t>(cols * rows), E);
      const int tiles = cols * rows - 2 * static_cast<int>(rng() % static_cast<unsigned>(cols * rows / 2));
      for (int k = 0; k < tiles; ++k) cells[static_cast<std::size_t>(k)] = k / 4;
      std::shuffle(cells.begin(), cells.end(), rng);
      BoardState board = BoardState::FromCells(cols, rows, cells, pictures);
      board.Slide(level);
      MoveScore score;
      score.Prepare(board, level);
      std::vector<TilePair> moves;
      board.ListMoves(moves);
      for (const TilePair& move : moves) {
        ASSERT_EQ(score.Score(board, move), score.Score(score.Features(board, move)))
            << "level " << level << " board " << n << " picture " << move.picture;
        scored += static_cast<int>(score.Weighted());
      }
    }
  }
  EXPECT_GT(scored, 1000);
}

struct LevelWeightsCase {
  const char* name;
  int level;
  bool ranks;  // whether the level's matches are ranked by the model at all
};

class LevelWeightsCases : public ::testing::TestWithParam<LevelWeightsCase> {};

// The levels that keep every tile in its row rank by the model; on the others every match scores
// alike, whatever its features, and the search's draw alone orders them.
TEST_P(LevelWeightsCases, RanksOnlyWhereTheModelWasFitted) {
  const LevelWeightsCase c = GetParam();
  const MoveScore score = ScoreFor(c.level);
  const MoveFeatures plain{false, false, false, 0, 0, 0, 0};
  const std::vector<MoveFeatures> others = {
      {false, true, false, 0, 0, 0, 0}, {false, false, false, 2, 3, 1, 4}, {false, true, true, 1, 1, 0, 0}};
  for (const MoveFeatures& other : others) {
    if (c.ranks) {
      EXPECT_LT(score.Score(other), score.Score(plain));
    } else {
      EXPECT_EQ(score.Score(other), score.Score(plain));
    }
  }
  const MoveWeights w = MoveScore::WeightsFor(c.level);
  const bool anyWeight =
      w.adjacent || w.joinedForEver || w.fewerBehind || w.moreBehind || w.nearerEnd || w.fartherEnd;
  EXPECT_EQ(anyWeight, c.ranks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelWeightsCases,
    ::testing::Values(LevelWeightsCase{"NoRule", 1, false}, LevelWeightsCase{"ColumnsUp", 2, false},
                      LevelWeightsCase{"RowsRight", 3, true}, LevelWeightsCase{"ColumnsDown", 4, false},
                      LevelWeightsCase{"RowsLeft", 5, true}, LevelWeightsCase{"HalvesApartSideways", 6, false},
                      LevelWeightsCase{"HalvesApartVertically", 7, false},
                      LevelWeightsCase{"HalvesTogetherVertically", 8, false},
                      LevelWeightsCase{"HalfRowsTogether", 9, true}, LevelWeightsCase{"TopRightBottomLeft", 10, false},
                      LevelWeightsCase{"LeftUpRightDown", 11, false},
                      LevelWeightsCase{"HalfRowsThenHalfColumns", 12, true},
                      LevelWeightsCase{"HalvesApartBothWays", 13, false}),
    [](const ::testing::TestParamInfo<LevelWeightsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
