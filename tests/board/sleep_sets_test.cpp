#include "board/sleep_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "closed_board.h"
#include "named_case.h"

namespace twinpath {
namespace {

using testing::ClosedBoard;
using testing::Renamed;
using testing::Without;

using twinpath::PrintTo;

std::vector<TilePair> EveryPair(const BoardState& board) {
  std::vector<TilePair> pairs;
  for (int t = 0; t < board.pictures(); ++t) {
    for (int i = 0; i < board.CountOf(t); ++i) {
      for (int j = i + 1; j < board.CountOf(t); ++j) pairs.push_back(TilePair{t, i, j});
    }
  }
  return pairs;
}

// What lets a pair sleep after a match b is entered at board q, under every rule: b is still a
// match on q-s, so q-s-b is one match beyond q-s (a dead end stays a dead end), and the boards
// q-b-s and q-s-b hold the same tiles. Under one rule every pair that shares no tile with b and
// leaves it a match sleeps, whether taking it off moves b's tiles or not. Tried on boards of
// every fill, on the game's size and on odd halves.
// Whether a tile of `s` and one of `b` lie in one quarter of the board.
bool SharesAQuarter(const BoardState& q, const TilePair& s, const TilePair& b) {
  const auto quarter = [&q](Point p) { return (p.x >= q.cols() / 2) + 2 * (p.y >= q.rows() / 2); };
  for (const int i : {s.first, s.second}) {
    for (const int j : {b.first, b.second}) {
      if (quarter(q.TileAt(s.picture, i)) == quarter(q.TileAt(b.picture, j))) return true;
    }
  }
  return false;
}

// Whether taking `pair` off moves a tile in a quarter where a tile of `other` lies.
bool MovesTilesInASharedQuarter(const BoardState& q, const TilePair& pair, const TilePair& other, int level) {
  const auto quarter = [&q](Point p) { return (p.x >= q.cols() / 2) + 2 * (p.y >= q.rows() / 2); };
  BoardState bare = q;
  bare.RemovePair(pair);
  const BoardState slid = Without(q, pair, level);
  for (int y = 0; y < q.rows(); ++y) {
    for (int x = 0; x < q.cols(); ++x) {
      const Point p(x, y);
      if (slid.PictureAt(p) == bare.PictureAt(p)) continue;
      if (quarter(p) == quarter(q.TileAt(other.picture, other.first)) ||
          quarter(p) == quarter(q.TileAt(other.picture, other.second))) {
        return true;
      }
    }
  }
  return false;
}

TEST(SleepSetsTest, APairSleepsExactlyWhereTheOtherOrderMakesTheSameBoardByAMatch) {
  std::mt19937 rng(7);
  int asleep = 0;
  int asleepMoved = 0;
  int asleepTwoRules = 0;
  int asleepOneQuarter = 0;
  int asleepOneQuarterMoving = 0;
  int awake = 0;
  for (int level = 1; level <= 13; ++level) {
    for (int round = 0; round < 24; ++round) {
      const bool game = round % 2 == 1;
      const BoardState q = ClosedBoard(rng, game ? 15 : 7, game ? 8 : 5, game ? 30 : 5,
                                       3 + static_cast<unsigned>(round % 6), level);
      SleepSets sleep;
      ASSERT_TRUE(sleep.Prepare(q, level, 3));
      ASSERT_TRUE(sleep.TopClosed());
      const std::vector<TilePair> pairs = EveryPair(q);
      std::vector<TilePair> moves;
      q.ListMoves(moves);
      for (const TilePair& b : moves) {
        // Every pair of the board is put up for sleep at once, as tried matches.
        sleep.Clear(0);
        PairTests tests;
        sleep.PutToSleep(0, q, pairs.data(), pairs.size(), b, tests);
        ASSERT_FALSE(tests.stopped);
        const BoardState qb = Without(q, b, level);
        for (const TilePair& s : pairs) {
          const bool shares = s.picture == b.picture &&
                              (s.first == b.first || s.first == b.second || s.second == b.first || s.second == b.second);
          if (shares) continue;
          const TilePair renamed = Renamed(s, b);
          const BoardState qs = Without(q, s, level);
          const TilePair bAfterS = Renamed(b, s);
          const Point b1 = qs.TileAt(bAfterS.picture, bAfterS.first);
          const Point b2 = qs.TileAt(bAfterS.picture, bAfterS.second);
          const std::string where = "level " + std::to_string(level) + " round " + std::to_string(round);
          // Under one rule every pair that may sleep does; under two, only pairs in other quarters
          // or whose changes in a shared quarter keep apart.
          if (level < 12) {
            ASSERT_EQ(sleep.Asleep(1, renamed), qs.Connects(b1, b2)) << where;
          }
          if (sleep.Asleep(1, renamed)) {
            ASSERT_TRUE(qs.Connects(b1, b2)) << where;
          }
          if (!sleep.Asleep(1, renamed)) {
            ++awake;
            continue;
          }
          ++asleep;
          if (b1 != q.TileAt(b.picture, b.first) || b2 != q.TileAt(b.picture, b.second)) ++asleepMoved;
          if (level >= 12) ++asleepTwoRules;
          if (level >= 12 && SharesAQuarter(q, s, b)) {
            ++asleepOneQuarter;
            if (MovesTilesInASharedQuarter(q, s, b, level) || MovesTilesInASharedQuarter(q, b, s, level)) {
              ++asleepOneQuarterMoving;
            }
          }
          ASSERT_EQ(Without(qs, bAfterS, level).Cells(), Without(qb, renamed, level).Cells()) << where;
        }
      }
    }
  }
  EXPECT_GT(asleep, 1000);
  EXPECT_GT(asleepMoved, 100);
  EXPECT_GT(asleepTwoRules, 100);
  EXPECT_GT(asleepOneQuarter, 20);
  EXPECT_GT(asleepOneQuarterMoving, 20);
  EXPECT_GT(awake, 100);
}

// Sleeping pairs are handed down a level as tried ones are: what sleeps two levels down after
// b then c were entered is what passes the test at both steps, and its board there is the board
// of a dead end followed by b and c as matches. Under one rule and under two.
TEST(SleepSetsTest, SleepersAreHandedDownWhileTheEnteredMatchesLeaveThemStill) {
  std::mt19937 rng(11);
  for (const int level : {3, 9, 12, 13}) {
    int handedDown = 0;
    for (int round = 0; round < 40; ++round) {
      const BoardState q = ClosedBoard(rng, 15, 8, 30, 5, level);
      std::vector<TilePair> moves;
      q.ListMoves(moves);
      if (moves.size() < 2) continue;
      SleepSets sleep;
      ASSERT_TRUE(sleep.Prepare(q, level, 3));
      ASSERT_TRUE(sleep.TopClosed());
      PairTests tests;
      const TilePair b = moves.back();
      sleep.Clear(0);
      sleep.PutToSleep(0, q, moves.data(), moves.size() - 1, b, tests);
      const BoardState qb = Without(q, b, level);
      std::vector<TilePair> next;
      qb.ListMoves(next);
      if (next.empty()) continue;
      const TilePair c = next.front();
      sleep.PutToSleep(1, qb, nullptr, 0, c, tests);
      const BoardState qbc = Without(qb, c, level);
      for (std::size_t k = 0; k + 1 < moves.size(); ++k) {
        const TilePair s = moves[k];
        if (s.picture == b.picture &&
            (s.first == b.first || s.first == b.second || s.second == b.first || s.second == b.second)) {
          continue;
        }
        const bool atOne = sleep.Asleep(1, Renamed(s, b));
        const TilePair s1 = Renamed(s, b);
        if (s1.picture == c.picture &&
            (s1.first == c.first || s1.first == c.second || s1.second == c.first || s1.second == c.second)) {
          continue;
        }
        SleepSets single;
        ASSERT_TRUE(single.Prepare(qb, level, 2));
        single.Clear(0);
        single.PutToSleep(0, qb, &s1, 1, c, tests);
        const bool expected = atOne && single.Asleep(1, Renamed(s1, c));
        ASSERT_EQ(sleep.Asleep(2, Renamed(s1, c)), expected) << "round " << round;
        if (expected) {
          ++handedDown;
          // The board the sleeper leads to two levels down is q-s followed by b and c as matches.
          const BoardState qs = Without(q, s, level);
          const TilePair b2 = Renamed(b, s);
          ASSERT_TRUE(qs.Connects(qs.TileAt(b2.picture, b2.first), qs.TileAt(b2.picture, b2.second)));
          const BoardState qsb = Without(qs, b2, level);
          const TilePair c2 = Renamed(c, s1);
          ASSERT_TRUE(qsb.Connects(qsb.TileAt(c2.picture, c2.first), qsb.TileAt(c2.picture, c2.second)));
          ASSERT_EQ(Without(qsb, c2, level).Cells(), Without(qbc, Renamed(s1, c), level).Cells());
        }
      }
    }
    EXPECT_GT(handedDown, 20) << "level " << level;
  }
}

struct UnsleptCase {
  const char* name;
  int level;
  bool slideFirst;
};

class SleepSetsUnslept : public ::testing::TestWithParam<UnsleptCase> {};

// A board at the top that is not closed up puts none of its matches to sleep (its first slide
// moves tiles from anywhere, so the order of the first two matches changes the board); a closed-up
// one does, under one rule and under two.
TEST_P(SleepSetsUnslept, NothingSleepsBelowATopThatIsNotClosedUp) {
  const UnsleptCase c = GetParam();
  // Gaps before tiles in every row and column.
  std::vector<int> cells = {0, -1, 1, 2, -1, 3,
                            -1, 1, -1, 0, 3, -1,
                            2, -1, 4, -1, 5, 4,
                            -1, 5, -1, 0, -1, 0};
  BoardState board = BoardState::FromCells(6, 4, cells, 6);
  if (c.slideFirst) board.Slide(c.level);
  SleepSets sleep;
  ASSERT_TRUE(sleep.Prepare(board, c.level, 2));
  EXPECT_EQ(sleep.TopClosed(), c.slideFirst);
  const std::vector<TilePair> pairs = EveryPair(board);
  sleep.Clear(0);
  PairTests tests;
  sleep.PutToSleep(0, board, pairs.data(), pairs.size() - 1, pairs.back(), tests);
  int asleep = 0;
  for (const TilePair& s : pairs) asleep += sleep.Asleep(1, Renamed(s, pairs.back())) ? 1 : 0;
  if (c.slideFirst) {
    EXPECT_GT(asleep, 0);
  } else {
    EXPECT_EQ(asleep, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SleepSetsUnslept,
                         ::testing::Values(UnsleptCase{"TwoRulesOpenTop", 12, false},
                                         UnsleptCase{"TwoRulesClosedTop", 12, true},
                                         UnsleptCase{"TwoRulesApartClosedTop", 13, true},
                                         UnsleptCase{"OpenTop", 3, false},
                                         UnsleptCase{"ClosedTop", 3, true},
                                         UnsleptCase{"OpenTopHalves", 9, false}),
                         [](const ::testing::TestParamInfo<UnsleptCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
