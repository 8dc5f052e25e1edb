// The board model against the reference copy of the searches and slides it replaced, on well over
// 100,000 boards: fresh deals, half-cleared deals and every state of random games under all 13 rules.
// On each board the hint pair, every Line between two tiles of one picture (both ways round), the
// list of every move and, for the games, every slide must come out the same.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/path_grid.h"
#include "platform/seeded_random.h"
#include "reference/reference_board.h"

namespace twinpath {
namespace {

constexpr int kCols = 15;
constexpr int kRows = 8;
constexpr int kPictures = BoardState::kPictureCount;

std::string Describe(const std::optional<Line>& line) {
  if (!line) return "none";
  return "(" + std::to_string(line->point1.x) + "," + std::to_string(line->point1.y) + ")-(" +
         std::to_string(line->point2.x) + "," + std::to_string(line->point2.y) + ")";
}

std::vector<std::vector<Point>> Lists(const BoardState& state) {
  std::vector<std::vector<Point>> lists(static_cast<std::size_t>(state.pictures()));
  for (int t = 0; t < state.pictures(); ++t) {
    for (int i = 0; i < state.CountOf(t); ++i) lists[static_cast<std::size_t>(t)].push_back(state.TileAt(t, i));
  }
  return lists;
}

class Comparison {
 public:
  int boards = 0;
  int lines = 0;
  int slides = 0;

  // Hint pair and every Line of one picture's tiles; false (with a failure) on the first difference.
  bool SameSearches(const BoardState& model, const reference::Board& ref, const std::string& where) {
    ++boards;
    const std::optional<TilePair> move = model.FindFirstMove();
    const std::optional<std::vector<int>> refMove = ref.CheckMoveAvailable();
    const std::vector<int> got = move ? std::vector<int>{move->picture, move->first, move->second} : std::vector<int>{};
    EXPECT_EQ(got, refMove.value_or(std::vector<int>{})) << "hint pair of " << where;
    if (got != refMove.value_or(std::vector<int>{})) return false;

    PathGrid grid;
    grid.ConvertStateToData(model);
    std::vector<TilePair> connectable;
    reference::Finder finder(grid);
    for (int t = 0; t < model.pictures(); ++t) {
      for (int i = 0; i < model.CountOf(t); ++i) {
        for (int j = 0; j < model.CountOf(t); ++j) {
          if (i == j) continue;
          const Point a = model.TileAt(t, i);
          const Point b = model.TileAt(t, j);
          const std::optional<Line> line = model.FindLine(a, b);
          const std::optional<Line> expected = finder.Connect(a, b);
          ++lines;
          if (model.Connects(a, b) != expected.has_value()) {
            ADD_FAILURE() << "Connects of picture " << t << " places " << i << ", " << j << " on " << where
                          << " against " << Describe(expected);
            return false;
          }
          if (i < j && expected) connectable.push_back(TilePair{t, i, j});
          if (line != expected) {
            ADD_FAILURE() << "Line of picture " << t << " places " << i << ", " << j << " on " << where << ": "
                          << Describe(line) << " against " << Describe(expected);
            return false;
          }
        }
      }
    }
    std::vector<TilePair> listed;
    model.ListMoves(listed);
    EXPECT_EQ(listed, connectable) << "every move of " << where;
    return listed == connectable;
  }

  bool SameBoards(const BoardState& model, const reference::Board& ref, const std::string& where) {
    EXPECT_EQ(model.Cells(), ref.Cells()) << "cells of " << where;
    EXPECT_EQ(Lists(model), ref.Lists()) << "lists of " << where;
    return model.Cells() == ref.Cells() && Lists(model) == ref.Lists();
  }
};

BoardState DealtBoard(SeededRandom& random) {
  BoardState state = BoardState::Deal(kRows, kCols, kPictures, kPictures, random);
  state.Shuffle(random, ShuffleOrder::Reading);
  return state;
}

TilePair RandomPair(const BoardState& state, std::mt19937& rng) {
  std::vector<int> candidates;
  for (int t = 0; t < state.pictures(); ++t) {
    if (state.CountOf(t) >= 2) candidates.push_back(t);
  }
  const int t = candidates[rng() % candidates.size()];
  const int count = state.CountOf(t);
  const int i = static_cast<int>(rng() % static_cast<unsigned>(count));
  int j = static_cast<int>(rng() % static_cast<unsigned>(count - 1));
  if (j >= i) ++j;
  return TilePair{t, std::min(i, j), std::max(i, j)};
}

TEST(ModelAgainstReference, SameHintsLinesAndSlidesOnOverAHundredThousandBoards) {
  Comparison check;
  SeededRandom random(20261223);
  std::mt19937 rng(77);

  // Fresh deals, then the same deals half cleared by random pairs of one picture.
  for (int n = 0; n < 15000; ++n) {
    BoardState model = DealtBoard(random);
    reference::Board ref = reference::Board::FromCells(kCols, kRows, model.Cells(), kPictures);
    // Reading order of the cells is not the model's list order after a shuffle: rebuild the
    // model the same way the reference was built.
    model = BoardState::FromCells(kCols, kRows, model.Cells(), kPictures);
    ASSERT_TRUE(check.SameSearches(model, ref, "deal " + std::to_string(n)));
    for (int k = 0; k < 30; ++k) {
      const TilePair pair = RandomPair(model, rng);
      model.RemovePair(pair);
      ref.RemovePair(pair.picture, pair.first, pair.second);
    }
    ASSERT_TRUE(check.SameBoards(model, ref, "half-cleared deal " + std::to_string(n)));
    ASSERT_TRUE(check.SameSearches(model, ref, "half-cleared deal " + std::to_string(n)));
  }

  // Random games: a random connectable pair off, the level's rule, a shuffle when stuck.
  std::vector<TilePair> moves;
  for (int game = 0; check.boards < 100000 || game < 13 * 40; ++game) {
    const int level = 1 + game % 13;
    BoardState model = DealtBoard(random);
    reference::Board ref = reference::Board::FromCells(kCols, kRows, model.Cells(), kPictures);
    model = BoardState::FromCells(kCols, kRows, model.Cells(), kPictures);
    const std::string name = "game " + std::to_string(game) + " (level " + std::to_string(level) + ")";
    for (int step = 0; model.tileCount() > 0; ++step) {
      const std::string where = name + " step " + std::to_string(step);
      ASSERT_TRUE(check.SameSearches(model, ref, where));
      moves.clear();
      model.ListMoves(moves);
      if (moves.empty()) {
        model.Shuffle(random, ShuffleOrder::Drawing);
        ref = reference::Board::FromCells(kCols, kRows, model.Cells(), kPictures);
        model = BoardState::FromCells(kCols, kRows, model.Cells(), kPictures);
        continue;
      }
      const TilePair pair = moves[rng() % moves.size()];
      model.RemovePair(pair);
      ref.RemovePair(pair.picture, pair.first, pair.second);
      model.Slide(level);
      ref.UpdateLevel(level);
      ++check.slides;
      ASSERT_TRUE(check.SameBoards(model, ref, where + " after the slide"));
    }
  }
  std::printf("compared %d boards, %d Lines, %d slides\n", check.boards, check.lines, check.slides);
  EXPECT_GE(check.boards, 100000);
}

}  // namespace
}  // namespace twinpath
