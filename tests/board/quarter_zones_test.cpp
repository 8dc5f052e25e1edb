#include "board/quarter_zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "closed_board.h"
#include "board/slide_lanes.h"

namespace twinpath {
namespace {

using testing::ClosedBoard;
using testing::Renamed;
using testing::Without;

bool ShareATile(const TilePair& a, const TilePair& b) {
  return a.picture == b.picture &&
         (a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second);
}

// Whether taking `pair` off and sliding moves any tile.
bool MovesTiles(const BoardState& q, const TilePair& pair, int level) {
  BoardState taken = q;
  taken.RemovePair(pair);
  return Without(q, pair, level).Cells() != taken.Cells();
}

// Two pairs whose zones do not meet pass each other: either order leaves the same board, neither
// moves the other's tiles, and a pair that connects still does after the other. Tried on boards
// of every fill under both two-rule levels, on the game's size and on odd halves, and on pairs
// that do move tiles in a quarter they share, which is what the zones add to sleeping.
TEST(QuarterZonesTest, PairsWhoseZonesDoNotMeetPassEachOther) {
  struct Size {
    int cols;
    int rows;
    int pictures;
  };
  std::mt19937 rng(23);
  for (const int level : {12, 13}) {
    const LevelRules rules = RulesOf(level);
    int apart = 0;
    int apartMoving = 0;
    int meeting = 0;
    for (const Size size : {Size{15, 8, 30}, Size{7, 5, 5}, Size{9, 7, 8}}) {
      LaneMap halfRows;
      LaneMap halfColumns;
      halfRows.Build(rules.rules[0], size.cols, size.rows);
      halfColumns.Build(rules.rules[1], size.cols, size.rows);
      for (int round = 0; round < 30; ++round) {
        const BoardState q = ClosedBoard(rng, size.cols, size.rows, size.pictures, 2 + static_cast<unsigned>(round % 7), level);
        std::vector<TilePair> pairs;
        for (int t = 0; t < q.pictures(); ++t) {
          for (int i = 0; i < q.CountOf(t); ++i) {
            for (int j = i + 1; j < q.CountOf(t); ++j) pairs.push_back(TilePair{t, i, j});
          }
        }
        for (const TilePair& a : pairs) {
          const BoardState qa = Without(q, a, level);
          for (const TilePair& b : pairs) {
            if (ShareATile(a, b)) continue;
            if (!QuarterZone(q, halfRows, halfColumns, a).Apart(QuarterZone(q, halfRows, halfColumns, b))) {
              ++meeting;
              continue;
            }
            ++apart;
            const std::string where = "level " + std::to_string(level) + " " + std::to_string(size.cols) + "x" +
                                      std::to_string(size.rows) + " round " + std::to_string(round);
            const TilePair bAfterA = Renamed(b, a);
            const TilePair aAfterB = Renamed(a, b);
            const BoardState qb = Without(q, b, level);
            ASSERT_EQ(Without(qa, bAfterA, level).Cells(), Without(qb, aAfterB, level).Cells()) << where;
            ASSERT_EQ(qa.TileAt(bAfterA.picture, bAfterA.first), q.TileAt(b.picture, b.first)) << where;
            ASSERT_EQ(qa.TileAt(bAfterA.picture, bAfterA.second), q.TileAt(b.picture, b.second)) << where;
            const Point b1 = q.TileAt(b.picture, b.first);
            const Point b2 = q.TileAt(b.picture, b.second);
            if (q.Connects(b1, b2)) {
              ASSERT_TRUE(qa.Connects(b1, b2)) << where;
            }
            // Pairs in one quarter, either of which moves tiles there.
            if (MovesTiles(q, a, level) || MovesTiles(q, b, level)) {
              const auto quarter = [&q](Point p) { return (p.x >= q.cols() / 2) + 2 * (p.y >= q.rows() / 2); };
              const int qa1 = quarter(q.TileAt(a.picture, a.first));
              const int qa2 = quarter(q.TileAt(a.picture, a.second));
              const int qb1 = quarter(b1);
              const int qb2 = quarter(b2);
              if (qa1 == qb1 || qa1 == qb2 || qa2 == qb1 || qa2 == qb2) ++apartMoving;
            }
          }
        }
      }
    }
    EXPECT_GT(apart, 1000) << "level " << level;
    EXPECT_GT(apartMoving, 100) << "level " << level;
    EXPECT_GT(meeting, 1000) << "level " << level;
  }
}

}  // namespace
}  // namespace twinpath
