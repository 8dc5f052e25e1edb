#include "board/board_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/board_fixture.h"
#include "board/box.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

std::vector<Point> ListOf(const BoardState& state, int picture) {
  std::vector<Point> list;
  for (int i = 0; i < state.CountOf(picture); ++i) list.push_back(state.TileAt(picture, i));
  return list;
}

TEST(BoardStateTest, ListsKeepTheOrderTilesWereAddedInThroughRemovalsAndMoves) {
  BoardState state(5, 3, 3);
  state.AddTile(1, Point(4, 2));
  state.AddTile(1, Point(0, 0));
  state.AddTile(2, Point(2, 1));
  state.AddTile(1, Point(3, 1));
  state.AddTile(1, Point(1, 2));
  state.RemoveTile(1, 1);  // the tile on (0, 0)
  state.MoveTile(Point(3, 1), Point(3, 0));
  state.SwapCells(Point(4, 2), Point(2, 1));

  EXPECT_EQ(ListOf(state, 1), (std::vector<Point>{Point(2, 1), Point(3, 0), Point(1, 2)}));
  EXPECT_EQ(ListOf(state, 2), (std::vector<Point>{Point(4, 2)}));
  EXPECT_EQ(state.tileCount(), 4);
  EXPECT_EQ(state.PictureAt(Point(0, 0)), BoardState::kEmpty);
  EXPECT_EQ(state.IndexAt(Point(1, 2)), 2);
  // The masks follow every change: row 0 holds only (3, 0), column 3 only row 0.
  EXPECT_EQ(state.RowMask(0), 0b01000u);
  EXPECT_EQ(state.ColumnMask(3), 0b001u);
  EXPECT_EQ(state.RowMask(1), 0b00100u);
}

TEST(BoardStateTest, BoardsWithTheSameCellsHashAlikeHoweverTheyGotThere) {
  BoardState moved = BoardState::FromCells(4, 2, {0, 1, -1, 1, -1, 0, 2, 2}, 3);
  moved.MoveTile(Point(3, 0), Point(2, 0));
  moved.SwapCells(Point(1, 0), Point(1, 1));
  moved.SwapCells(Point(0, 0), Point(1, 0));
  const BoardState direct = BoardState::FromCells(4, 2, {0, 0, 1, -1, -1, 1, 2, 2}, 3);
  EXPECT_EQ(moved.Cells(), direct.Cells());
  EXPECT_EQ(moved.hash(), direct.hash());
  BoardState other = direct;
  other.SwapCells(Point(1, 0), Point(2, 0));  // pictures 0 and 1 change places
  EXPECT_NE(other.hash(), direct.hash());
}

// Tiles added one by one, picture after picture and round and round, until every cell is full:
// the lists grow into each other's room and are packed again on the way, and must come out whole.
// Run on a board that fits in the object and on one that does not.
TEST(BoardStateTest, TilesAddedOneByOneUntilTheBoardIsFullKeepEveryList) {
  for (const auto& [cols, rows] : {std::pair{15, 8}, std::pair{40, 30}}) {
    const int pictures = 7;
    BoardState state(cols, rows, pictures);
    std::vector<std::vector<Point>> expected(pictures);
    for (int k = 0; k < cols * rows; ++k) {
      // Reading order backwards, so that later pictures' lists are not simply appended.
      const Point p((cols * rows - 1 - k) % cols, (cols * rows - 1 - k) / cols);
      const int picture = (k * 3) % pictures;
      state.AddTile(picture, p);
      expected[static_cast<std::size_t>(picture)].push_back(p);
    }
    for (int t = 0; t < pictures; ++t) {
      EXPECT_EQ(ListOf(state, t), expected[static_cast<std::size_t>(t)]) << cols << "x" << rows << " picture " << t;
    }
    EXPECT_EQ(state.tileCount(), cols * rows);
    EXPECT_EQ(state.RowMask(rows - 1), (std::uint64_t{1} << cols) - 1);
  }
}

// Copies and moves of small and large boards are the same board; the one moved from is empty, and
// both go on working independently.
TEST(BoardStateTest, CopiesAndMovesAreTheSameBoardAndIndependent) {
  for (const auto& [cols, rows] : {std::pair{15, 8}, std::pair{64, 64}}) {
    std::vector<int> cells(static_cast<std::size_t>(cols * rows));
    for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = k % 5 == 0 ? BoardState::kEmpty : static_cast<int>(k % 9);
    const BoardState original = BoardState::FromCells(cols, rows, cells, 9);
    BoardState copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.hash(), original.hash());
    copy.RemoveTile(3, 0);
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.Cells(), cells);

    BoardState source = original;
    BoardState moved = std::move(source);
    EXPECT_EQ(moved, original);
    EXPECT_EQ(source.tileCount(), 0);  // NOLINT(bugprone-use-after-move): a moved-from board is empty
    BoardState assigned(2, 2, 1);
    assigned = moved;
    assigned.MoveTile(original.TileAt(1, 0), Point(0, 0));
    EXPECT_EQ(moved, original);
    EXPECT_EQ(assigned.PictureAt(Point(0, 0)), 1);
  }
}

// Equal boards compare equal whatever room their lists were given on the way.
TEST(BoardStateTest, BoardsBuiltDifferentlyWithTheSameTilesAreEqual) {
  BoardState oneByOne(4, 2, 2);
  oneByOne.AddTile(0, Point(0, 0));
  oneByOne.AddTile(1, Point(1, 0));
  oneByOne.AddTile(0, Point(3, 1));
  EXPECT_EQ(oneByOne, BoardState::FromCells(4, 2, {0, 1, -1, -1, -1, -1, -1, 0}, 2));
  EXPECT_NE(oneByOne, BoardState::FromCells(4, 2, {0, 1, -1, -1, -1, -1, 0, -1}, 2));
}

// A listing in parts gives the moves of ListMoves: the finishing pictures' first, then the others',
// each in ListMoves' order, and a part that stops after its first picture with moves goes on where
// it stopped.
void ExpectPartsMakeTheWholeList(const BoardState& board, const std::string& name) {
  std::vector<TilePair> whole;
  board.ListMoves(whole);
  std::vector<TilePair> expected;
  for (const TilePair& m : whole) {
    if (board.CountOf(m.picture) == 2) expected.push_back(m);
  }
  for (const TilePair& m : whole) {
    if (board.CountOf(m.picture) != 2) expected.push_back(m);
  }

  std::vector<TilePair> parts;
  EXPECT_EQ(board.ListMovesFrom(0, BoardState::MoveGroup::Finishing, false, parts), board.pictures()) << name;
  const std::size_t finishing = parts.size();
  const int next = board.ListMovesFrom(0, BoardState::MoveGroup::Others, true, parts);
  if (parts.size() > finishing) {
    // Only the first picture with moves, and the next call starts after it.
    EXPECT_EQ(parts.back().picture, parts[finishing].picture) << name;
    EXPECT_EQ(next, parts.back().picture + 1) << name;
  } else {
    EXPECT_EQ(next, board.pictures()) << name;
  }
  board.ListMovesFrom(next, BoardState::MoveGroup::Others, false, parts);
  EXPECT_EQ(parts, expected) << name;

  // Starting anywhere gives the tail of the group's moves.
  for (const int from : {1, 63, 64, 65, board.pictures() - 1, board.pictures()}) {
    std::vector<TilePair> tail;
    board.ListMovesFrom(from, BoardState::MoveGroup::Finishing, false, tail);
    board.ListMovesFrom(from, BoardState::MoveGroup::Others, false, tail);
    std::vector<TilePair> expectedTail;
    for (const TilePair& m : expected) {
      if (m.picture >= from) expectedTail.push_back(m);
    }
    EXPECT_EQ(tail, expectedTail) << name << " from picture " << from;
  }
}

TEST(BoardStateTest, MovesListedInPartsAreTheMovesOfTheWholeList) {
  SeededRandom random(3);
  std::mt19937 rng(5);
  for (int n = 0; n < 200; ++n) {
    BoardState board = BoardState::Deal(8, 15, 30, 30, random);
    board.Shuffle(random, ShuffleOrder::Reading);
    // Some pictures down to two tiles, some gone.
    for (int k = 0; k < n % 40; ++k) {
      const int t = static_cast<int>(rng() % 30);
      if (board.CountOf(t) >= 2) board.RemovePair(TilePair{t, 0, 1});
    }
    ExpectPartsMakeTheWholeList(board, "dealt board " + std::to_string(n));
  }
  // More pictures than fit one 64-bit word, with one to six tiles each, and tiles taken off so that
  // pictures move between the groups.
  for (int n = 0; n < 40; ++n) {
    constexpr int kPictures = 150;
    std::vector<int> cells(30 * 20, BoardState::kEmpty);
    for (int& cell : cells) {
      if (rng() % 4 != 0) cell = static_cast<int>(rng() % kPictures);
    }
    BoardState board = BoardState::FromCells(30, 20, cells, kPictures);
    for (int k = 0; k < 100; ++k) {
      const int t = static_cast<int>(rng() % kPictures);
      if (board.CountOf(t) > 0) board.RemoveTile(t, static_cast<int>(rng() % static_cast<unsigned>(board.CountOf(t))));
    }
    ExpectPartsMakeTheWholeList(board, "board of 150 pictures " + std::to_string(n));
  }
}

TEST(BoardStateTest, SwappingWithAnEmptyCellMovesTheTile) {
  BoardState state = BoardState::FromCells(3, 1, {0, -1, 0}, 1);
  state.SwapCells(Point(1, 0), Point(0, 0));
  EXPECT_EQ(state.Cells(), (std::vector<int>{-1, 0, 0}));
  EXPECT_EQ(ListOf(state, 0), (std::vector<Point>{Point(1, 0), Point(2, 0)}));
}

TEST(BoardStateTest, FirstMoveIsTheLowestPictureThenTheLowestPlaces) {
  // Picture 3's tiles are neighbours, picture 0's connect round the top; picture 0 wins, and of
  // its three tiles the first two connect.
  const BoardState state = BoardState::FromCells(4, 3,
                                                 {0, 5, 0, 0,
                                                  5, 1, 3, 3,
                                                  2, 1, 2, 4},
                                                 6);
  ASSERT_TRUE(state.FindFirstMove().has_value());
  EXPECT_EQ(*state.FindFirstMove(), (TilePair{0, 0, 1}));
  std::vector<TilePair> moves;
  state.ListMoves(moves);
  EXPECT_EQ(moves.front(), (TilePair{0, 0, 1}));
  EXPECT_NE(std::find(moves.begin(), moves.end(), TilePair{3, 0, 1}), moves.end());
  EXPECT_NE(std::find(moves.begin(), moves.end(), TilePair{1, 0, 1}), moves.end());
}

TEST(BoardStateTest, AFullBoardWithoutEdgePairsHasNoMove) {
  const BoardState state = BoardState::FromCells(3, 3, {0, 1, 2, 3, 4, 0, 5, 6, 7}, 8);
  EXPECT_FALSE(state.FindFirstMove().has_value());
}

// The model deals and shuffles draw for draw as the board does.
TEST(BoardStateTest, DealAndShuffleMatchTheBoardsDealDrawForDraw) {
  for (unsigned seed : {1u, 7u, 99u, 2024u}) {
    testing::BoardRig rig(seed);
    rig.board->Initialize(8, 15, 30);

    SeededRandom random(seed);
    BoardState model = BoardState::Deal(8, 15, 30, 30, random);
    model.Shuffle(random, ShuffleOrder::Reading);
    EXPECT_EQ(model.Cells(), rig.Cells()) << "seed " << seed;
    EXPECT_EQ(model.Cells(), rig.board->state.Cells()) << "seed " << seed;
    const std::optional<TilePair> move = model.FindFirstMove();
    ASSERT_TRUE(move.has_value());
    ASSERT_NE(rig.board->hint1.get(), nullptr);
    EXPECT_EQ(rig.board->hint1->pos, model.TileAt(move->picture, move->first));
    EXPECT_EQ(rig.board->hint2->pos, model.TileAt(move->picture, move->second));

    // A later shuffle goes through the tiles in drawing order, as the layout left them.
    rig.board->ShuffleBoxes();
    model.Shuffle(random, ShuffleOrder::Drawing);
    EXPECT_EQ(model.Cells(), rig.Cells()) << "seed " << seed;
  }
}

// The board's model and its tiles tell the same story after deals, matches and slides.
TEST(BoardStateTest, TheBoardsTilesMirrorItsModel) {
  testing::BoardRig rig(5);
  rig.flow.level = 12;
  rig.board->Initialize(8, 15, 30);
  for (int match = 0; match < 12; ++match) {
    Box* first = rig.board->hint1.get();
    Box* second = rig.board->hint2.get();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    rig.board->CheckMatch(first, second);
    rig.hp.RunFor(0.5f);
    const BoardState& state = rig.board->state;
    ASSERT_EQ(state.tileCount(), 120 - 2 * (match + 1));
    ASSERT_EQ(state.Cells(), rig.Cells()) << "after match " << match;
    for (int t = 0; t < state.pictures(); ++t) {
      ASSERT_EQ(state.CountOf(t), static_cast<int>(rig.board->quickSameTypeList[t].size()));
      for (int i = 0; i < state.CountOf(t); ++i) {
        EXPECT_EQ(rig.board->quickSameTypeList[t][i]->pos, state.TileAt(t, i));
      }
    }
  }
}

TEST(BoardStateTest, ALibraryShortOfTheDealtPicturesIsReportedWhenTheSceneIsBuilt) {
  testing::BoardRig rig;
  Board& board = rig.engine().CreateObject("Board2").AddComponent<Board>();
  board.randomSource = &rig.hp.random();
  board.logSink = &rig.hp.log();
  board.spriteLibrary.assign(rig.pictures.begin(), rig.pictures.begin() + 29);
  rig.hp.log().Clear();
  rig.engine().RunPendingAwake();
  ASSERT_EQ(rig.hp.log().errors().size(), 1u);
  EXPECT_EQ(rig.hp.log().errors()[0], "Sprite library has 29 pictures, the game deals 30");
}

}  // namespace
}  // namespace twinpath
