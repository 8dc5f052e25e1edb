/*
 * Exercises how a Board maps cells to its grid and to screen positions, how tiles enter and change
 * cells, and how they leave. The tests work on the real board that the rig builds, and compare
 * three records that must agree: the grid, the list of remaining tiles and the lists per picture.
 * Swaps change the grid and the tiles' cells at once, while screen positions and drawing order
 * wait for UpdateBoxesPosition. Removal has two stages as well: a tile first leaves the board's
 * records, and its object then shrinks away over the following frames, so those tests advance the
 * headless clock by hand.
 */
#include <climits>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/path_grid.h"

namespace twinpath::testing {
namespace {

constexpr float kFrame = 1.0f / 16.0f;  // exact in binary: frame counts below are exact

// The standard size gives round numbers: 750 / 15 and 400 / 8 are both 50, so cells are square
// here and a mix-up of width and height would not show.
class BoardGridTest : public BoardFixture {
 protected:
  // An empty 15 x 8 playing area on the 750 x 400 rectangle.
  void EmptyStandardBoard() { LoadCells(15, 8, std::vector<int>(120, -1)); }
};

// The rig's constructor has already run the pending Awake and no grid has been set up yet, so
// these values come from creation alone.
TEST_F(BoardGridTest, AwakeReadsLineHeightAndPreparesOneListPerPicture) {
  EXPECT_FLOAT_EQ(board->lineHeight, kLineHeight);
  EXPECT_TRUE(board->remainingBoxes.empty());
  ASSERT_EQ(board->quickSameTypeList.size(), static_cast<std::size_t>(kPictures));
  for (const auto& list : board->quickSameTypeList) EXPECT_TRUE(list.empty());
}

TEST_F(BoardGridTest, SetUpGridCopiesTheBoardRectangleAndSizesTheCells) {
  EmptyStandardBoard();
  EXPECT_EQ(board->rowReal, 8);
  EXPECT_EQ(board->collumReal, 15);
  // Two extra cells on each side surround the playing area: 8 + 4 = 12 rows and 15 + 4 = 19
  // columns.
  EXPECT_EQ(board->rowCount, 12);
  EXPECT_EQ(board->collumCount, 19);
  EXPECT_EQ(board->data.collumCount(), 19);
  EXPECT_EQ(board->data.rowCount(), 12);
  // The rectangle is measured from the board's centre, so its corner is at minus half the size:
  // -750 / 2 and -400 / 2.
  EXPECT_FLOAT_EQ(board->boardRect.x, -375.0f);
  EXPECT_FLOAT_EQ(board->boardRect.y, -200.0f);
  EXPECT_FLOAT_EQ(board->boardRect.width, 750.0f);
  EXPECT_FLOAT_EQ(board->boardRect.height, 400.0f);
  EXPECT_EQ(board->boxSize, (Vec2{50.0f, 50.0f}));
}

struct CellCase {
  Point cell;
  Vec2 expected;
};

TEST_F(BoardGridTest, CellPositionIsTheCellCentreRelativeToTheBoardCentre) {
  EmptyStandardBoard();
  // Rows count downwards while screen y grows upwards. Cell (3, 5) has x = -375 + 3 * 50 + 25 =
  // -200 and y = 200 - 5 * 50 - 25 = -75. Cells (-1, -1) and (15, 8) lie just outside the
  // rectangle and must still have positions, because connection lines may run round the board.
  const std::vector<CellCase> cases = {
      {{0, 0}, {-350.0f, 175.0f}},  {{14, 7}, {350.0f, -175.0f}}, {{-1, -1}, {-400.0f, 225.0f}},
      {{15, 8}, {400.0f, -225.0f}}, {{7, 4}, {0.0f, -25.0f}},     {{3, 5}, {-200.0f, -75.0f}},
  };
  for (const CellCase& c : cases) {
    const Vec2 got = board->CellPosition(c.cell);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << "cell (" << c.cell.x << ", " << c.cell.y << ")";
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << "cell (" << c.cell.x << ", " << c.cell.y << ")";
  }
}

TEST_F(BoardGridTest, CellSizeFollowsTheBoardShape) {
  // 6 columns by 4 rows on 750 x 400: cells 125 x 100, so width and height are not mixed up.
  LoadCells(6, 4, std::vector<int>(24, -1));
  EXPECT_EQ(board->boxSize, (Vec2{125.0f, 100.0f}));
  // The last cell: x = -375 + 5 * 125 + 62.5 = 312.5 and y = 200 - 3 * 100 - 50 = -150.
  const Vec2 corner = board->CellPosition(Point(5, 3));
  EXPECT_FLOAT_EQ(corner.x, 312.5f);
  EXPECT_FLOAT_EQ(corner.y, -150.0f);
}

TEST_F(BoardGridTest, CreateBoxBuildsAPlacedTileInTheGridAndBothLists) {
  EmptyStandardBoard();
  // The arguments are the picture, then column and row.
  Box& box = board->CreateBox(7, 3, 5);

  EXPECT_EQ(box.boxID, 7);
  EXPECT_EQ(box.pos, Point(3, 5));
  EXPECT_EQ(box.mother, board);
  EXPECT_EQ(board->GetBoxInData(Point(3, 5)), &box);
  EXPECT_TRUE(board->data.HasTile(5, 7));  // grid coordinates = board coordinates + 2
  EXPECT_EQ(box.gameObject().parent(), boardObject);
  EXPECT_EQ(box.gameObject().size, (Vec2{50.0f, 50.0f}));
  EXPECT_FLOAT_EQ(box.gameObject().anchoredPosition.x, -200.0f);
  EXPECT_FLOAT_EQ(box.gameObject().anchoredPosition.y, -75.0f);
  EXPECT_EQ(box.gameObject().localScale, (Vec3{1.0f, 1.0f, 1.0f}));
  ASSERT_TRUE(box.boxRender);
  ASSERT_TRUE(box.render);
  // The frame is larger than the 50 x 50 cell, so the frames of neighbours overlap by 8 units
  // across and 7.5 down. That is why the drawing order set by the layout matters.
  EXPECT_FLOAT_EQ(box.boxRender->gameObject().size.x, 58.0f);
  EXPECT_FLOAT_EQ(box.boxRender->gameObject().size.y, 57.5f);
  EXPECT_FLOAT_EQ(box.render->gameObject().size.x, 45.0f);
  EXPECT_FLOAT_EQ(box.render->gameObject().size.y, 45.0f);
  EXPECT_EQ(box.render->sprite, pictures[7]);
  EXPECT_EQ(box.boxRender->sprite, frameNormal);
  EXPECT_FALSE(box.isDestroyed);
  EXPECT_FALSE(box.isCleared);

  // The same tile must be in both lists, since removal has to find it in each of them.
  ASSERT_EQ(board->remainingBoxes.size(), 1u);
  EXPECT_EQ(board->remainingBoxes[0].get(), &box);
  ASSERT_EQ(board->quickSameTypeList[7].size(), 1u);
  EXPECT_EQ(board->quickSameTypeList[7][0].get(), &box);
  EXPECT_TRUE(board->IsOnBoard(&box));
}

TEST_F(BoardGridTest, TilesKeepCreationOrderInTheirPictureList) {
  EmptyStandardBoard();
  // The cells are chosen against the creation order: the layout sorts these tiles as b, c, a, so a
  // picture list that followed the layout would fail the checks below.
  Box& a = board->CreateBox(4, 9, 6);
  Box& b = board->CreateBox(4, 0, 0);
  Box& c = board->CreateBox(4, 5, 2);
  board->UpdateBoxesPosition();  // reorders remainingBoxes only
  ASSERT_EQ(board->quickSameTypeList[4].size(), 3u);
  EXPECT_EQ(board->quickSameTypeList[4][0].get(), &a);
  EXPECT_EQ(board->quickSameTypeList[4][1].get(), &b);
  EXPECT_EQ(board->quickSameTypeList[4][2].get(), &c);
}

TEST_F(BoardGridTest, FrameSpritesFollowSelectionAndHint) {
  EmptyStandardBoard();
  Box& box = board->CreateBox(0, 0, 0);
  box.OnSelected();
  EXPECT_EQ(box.boxRender->sprite, frameSelected);
  box.OnHint();
  EXPECT_EQ(box.boxRender->sprite, frameHint);
  // Deselecting also restores the scale, so a tile left at another size comes back to full size
  // along with its normal frame.
  box.gameObject().localScale = {0.4f, 0.4f, 0.4f};
  box.OnDeSelected();
  EXPECT_EQ(box.boxRender->sprite, frameNormal);
  EXPECT_EQ(box.gameObject().localScale, (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(BoardGridTest, ToStringNamesPictureAndPosition) {
  EmptyStandardBoard();
  struct Case {
    int picture, x, y;
    std::string text;
  };
  const std::vector<Case> cases = {
      {7, 3, 5, "BoxID: 7, X: 3, Y: 5"},
      {0, 0, 0, "BoxID: 0, X: 0, Y: 0"},
      {29, 14, 7, "BoxID: 29, X: 14, Y: 7"},
  };
  for (const Case& c : cases) {
    // Each case uses a cell of its own, because the tiles of earlier cases stay on the board.
    Box& box = board->CreateBox(c.picture, c.x, c.y);
    EXPECT_EQ(box.ToString(), c.text);
    EXPECT_EQ(box.ToPoint(), Point(c.x, c.y));
  }
}

TEST_F(BoardGridTest, SortBySortOrderComparesWithoutOverflow) {
  EmptyStandardBoard();
  Box& a = board->CreateBox(0, 0, 0);
  Box& b = board->CreateBox(0, 1, 0);
  struct Case {
    int left, right, sign;
  };
  // The pairs of INT_MIN and INT_MAX rule out a comparison by subtraction: INT_MIN - INT_MAX does
  // not fit in an int.
  const std::vector<Case> cases = {
      {1, 2, -1}, {2, 1, 1}, {5, 5, 0}, {INT_MIN, INT_MAX, -1}, {INT_MAX, INT_MIN, 1}, {-3, 0, -1},
  };
  for (const Case& c : cases) {
    a.sortOrder = c.left;
    b.sortOrder = c.right;
    const int result = Box::SortBySortOrder(a, b);
    // Reduces the result to -1, 0 or 1, as a comparison promises its sign and not its size.
    const int sign = (result > 0) - (result < 0);
    EXPECT_EQ(sign, c.sign) << c.left << " vs " << c.right;
  }
}

TEST_F(BoardGridTest, LayoutWritesSortOrderAndDrawsColumnByColumn) {
  EmptyStandardBoard();
  // Created in reading order: (4, 0) first, so before the layout (3, 5) lies on top.
  Box& upperRight = board->CreateBox(1, 4, 0);
  Box& lowerLeft = board->CreateBox(2, 3, 5);
  // Guards the premise: if the tiles were already in layout order, the checks after the layout
  // would prove nothing.
  ASSERT_GT(lowerLeft.gameObject().GetSiblingIndex(), upperRight.gameObject().GetSiblingIndex());

  board->UpdateBoxesPosition();

  // The sort order is column * rows + row: 3 * 8 + 5 = 29 for the lower left tile and 4 * 8 + 0 =
  // 32 for the upper right one. The lower value is drawn first and so lies underneath.
  EXPECT_EQ(lowerLeft.sortOrder, 29);
  EXPECT_EQ(upperRight.sortOrder, 32);
  EXPECT_LT(lowerLeft.gameObject().GetSiblingIndex(), upperRight.gameObject().GetSiblingIndex());
  ASSERT_EQ(board->remainingBoxes.size(), 2u);
  EXPECT_EQ(board->remainingBoxes[0].get(), &lowerLeft);
  EXPECT_EQ(board->remainingBoxes[1].get(), &upperRight);
}

TEST_F(BoardGridTest, LayoutOfAFullBoardIsColumnMajorAndPlacesEveryTile) {
  std::vector<int> cells(120);
  // Consecutive cells form pairs and the pictures repeat after 60 cells, so each of the 30
  // pictures appears four times.
  for (int i = 0; i < 120; ++i) cells[static_cast<std::size_t>(i)] = (i / 2) % kPictures;
  LoadCells(15, 8, cells);
  // Scramble the cells first so that the layout has something to move.
  for (std::size_t i = 0; i + 7 < board->remainingBoxes.size(); i += 3) {
    board->SwapBoxes(*board->remainingBoxes[i], *board->remainingBoxes[i + 7]);
  }
  board->UpdateBoxesPosition();

  ASSERT_EQ(board->remainingBoxes.size(), 120u);
  int previousSibling = -1;
  for (std::size_t k = 0; k < board->remainingBoxes.size(); ++k) {
    const Box& box = *board->remainingBoxes[k];
    // With 8 rows, entry 10 belongs in column 1, row 2. Dividing by the 15 columns instead would
    // describe a row by row order.
    const int column = static_cast<int>(k) / 8;
    const int row = static_cast<int>(k) % 8;
    EXPECT_EQ(box.pos, Point(column, row)) << "entry " << k;
    EXPECT_EQ(box.sortOrder, static_cast<int>(k));
    const Vec2 expected = board->CellPosition(box.pos);
    EXPECT_EQ(box.gameObject().anchoredPosition, expected);
    // Compares order and not exact indexes, because the four line images are children of the same
    // board object and take up sibling places too.
    EXPECT_GT(box.gameObject().GetSiblingIndex(), previousSibling);
    previousSibling = box.gameObject().GetSiblingIndex();
    EXPECT_EQ(board->GetBoxInData(box.pos), &box);
  }
}

TEST_F(BoardGridTest, SwapBoxesExchangesCellsButMovesNothingUntilTheLayout) {
  EmptyStandardBoard();
  Box& a = board->CreateBox(1, 2, 3);
  Box& b = board->CreateBox(2, 10, 6);
  // Taken by value before the swap, so it still holds the old position when compared afterwards.
  const Vec2 screenA = a.gameObject().anchoredPosition;

  board->SwapBoxes(a, b);
  EXPECT_EQ(a.pos, Point(10, 6));
  EXPECT_EQ(b.pos, Point(2, 3));
  EXPECT_EQ(board->GetBoxInData(Point(10, 6)), &a);
  EXPECT_EQ(board->GetBoxInData(Point(2, 3)), &b);
  EXPECT_EQ(a.gameObject().anchoredPosition, screenA);

  board->UpdateBoxesPosition();
  EXPECT_EQ(a.gameObject().anchoredPosition, board->CellPosition(Point(10, 6)));
}

TEST_F(BoardGridTest, SwapBoxesWithItselfLeavesTheTileInItsCell) {
  EmptyStandardBoard();
  Box& a = board->CreateBox(1, 6, 4);
  // With both arguments the same tile, a swap that emptied a cell after writing the other would
  // lose the tile.
  board->SwapBoxes(a, a);
  EXPECT_EQ(a.pos, Point(6, 4));
  EXPECT_EQ(board->GetBoxInData(Point(6, 4)), &a);
}

TEST_F(BoardGridTest, SetBoxInDataWithNoTileOnlyEmptiesTheCell) {
  EmptyStandardBoard();
  Box& a = board->CreateBox(1, 6, 4);
  // Writing null touches the grid alone: the tile keeps its old cell in pos and stays in the list
  // of remaining tiles. Taking a tile off completely is the work of DeleteBox, which updates the
  // lists too.
  board->SetBoxInData(nullptr, Point(6, 4));
  EXPECT_EQ(board->GetBoxInData(Point(6, 4)), nullptr);
  EXPECT_EQ(a.pos, Point(6, 4));
  EXPECT_EQ(board->remainingBoxes.size(), 1u);
}

TEST_F(BoardGridTest, SetBoxInDataOutsideThePlayingAreaLeavesTheRingsAlone) {
  EmptyStandardBoard();
  Box& a = board->CreateBox(1, 0, 0);
  // Both rings in every direction: the outer one is the move search's wall, the inner one its
  // free way round the board.
  const std::vector<Point> outside = {{-2, 0}, {-1, 3}, {15, 7}, {16, 2}, {4, -1}, {4, -2}, {9, 8}, {9, 9}};
  for (Point p : outside) {
    // Both kinds of write are tried, since emptying a ring cell and occupying one are separate
    // ways to disturb it. For example, (-1, 3) is grid column 1 in the inner ring, and (16, 2) is
    // grid column 18 in the outer one.
    board->SetBoxInData(nullptr, p);
    board->SetBoxInData(&a, p);
  }
  PathGrid grid;
  ASSERT_TRUE(grid.ConvertBoardToData(*board));
  for (int column = 0; column < board->collumCount; ++column) {
    for (int row = 0; row < board->rowCount; ++row) {
      const bool outer = column == 0 || row == 0 || column == board->collumCount - 1 ||
                         row == board->rowCount - 1;
      const bool inner = !outer && (column == 1 || row == 1 || column == board->collumCount - 2 ||
                                    row == board->rowCount - 2);
      // What remains is the playing area, which this test leaves out of the ring checks.
      if (!outer && !inner) continue;
      EXPECT_FALSE(board->data.HasTile(column, row)) << column << ", " << row;
      EXPECT_EQ(grid.At(column, row), outer ? PathGrid::BARRIER : PathGrid::EMPTY) << column << ", " << row;
    }
  }
  EXPECT_EQ(board->GetBoxInData(Point(0, 0)), &a);  // its own cell and position are untouched
  EXPECT_EQ(a.pos, Point(0, 0));
}

TEST_F(BoardGridTest, TheRingAroundThePlayingAreaIsEmpty) {
  LoadCells(15, 8, std::vector<int>(120, 0));
  for (int column = 0; column < board->collumCount; ++column) {
    for (int row = 0; row < board->rowCount; ++row) {
      // The playing area fills grid columns 2 to 16 and rows 2 to 9. With all 120 cells occupied,
      // an offset wrong by one would put a tile in the ring or leave a gap inside.
      const bool inside = column >= 2 && column < 17 && row >= 2 && row < 10;
      EXPECT_EQ(board->data.HasTile(column, row), inside) << column << ", " << row;
    }
  }
}

TEST_F(BoardGridTest, DeleteBoxTakesTheTileOffButLeavesItShown) {
  EmptyStandardBoard();
  // Both tiles share picture 3, so the check on the picture list shows that the right entry goes
  // and its neighbour stays.
  Box& gone = board->CreateBox(3, 4, 4);
  Box& kept = board->CreateBox(3, 5, 4);
  board->DeleteBox(gone);

  EXPECT_EQ(board->GetBoxInData(Point(4, 4)), nullptr);
  EXPECT_EQ(board->GetBoxInData(Point(5, 4)), &kept);
  ASSERT_EQ(board->remainingBoxes.size(), 1u);
  EXPECT_EQ(board->remainingBoxes[0].get(), &kept);
  ASSERT_EQ(board->quickSameTypeList[3].size(), 1u);
  EXPECT_EQ(board->quickSameTypeList[3][0].get(), &kept);
  EXPECT_TRUE(gone.isDestroyed);
  EXPECT_FALSE(board->IsOnBoard(&gone));

  // Without its shrink the tile simply stays on screen.
  const Ref<Box> ref(gone);
  // 20 frames of 1/16 s make 1.25 s, well beyond the 0.3125 s within which a started shrink ends.
  hp.RunFrames(20, kFrame);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->gameObject().activeInHierarchy());
  EXPECT_EQ(ref->gameObject().localScale, (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(BoardGridTest, DestroyBoxShrinksWithABackSwellThenDestroys) {
  EmptyStandardBoard();
  Box& box = board->CreateBox(3, 4, 4);
  // The Ref turns false once the tile is destroyed, while the plain reference would dangle. After
  // frames have run, the tile is therefore reached through ref.
  const Ref<Box> ref(box);
  // DeleteBox takes the tile out of the grid and lists, and DestroyBox then animates and destroys
  // the object. Neither does the other's part.
  board->DeleteBox(box);
  board->DestroyBox(box);  // outside a frame: the shrink advances from the next update

  hp.RunFrame(kFrame);  // 0.0625 s into the shrink: back ease-in swells first
  ASSERT_TRUE(ref);
  EXPECT_GT(ref->gameObject().localScale.x, 1.0f);
  // Four frames in total: past the swell and below full size, but not yet finished.
  hp.RunFrames(3, kFrame);  // 0.25 s
  ASSERT_TRUE(ref);
  EXPECT_LT(ref->gameObject().localScale.x, 1.0f);
  hp.RunFrame(kFrame);  // 0.3125 s: done
  EXPECT_FALSE(ref);
}

TEST_F(BoardGridTest, ClearAllOnAnEmptyBoardRebuildsTheListsOnly) {
  // The list count must come from the fixed picture count and not from the library's current size,
  // so the library is cut to 12 to tell the two apart.
  board->spriteLibrary.resize(12);
  board->ClearAll();
  EXPECT_TRUE(board->remainingBoxes.empty());
  ASSERT_EQ(board->quickSameTypeList.size(), static_cast<std::size_t>(BoardState::kPictureCount));
  for (const auto& list : board->quickSameTypeList) EXPECT_TRUE(list.empty());
  EXPECT_TRUE(hp.log().errors().empty());
}

TEST_F(BoardGridTest, ClearAllLetsEveryTileVanishAndForgetsSelectionAndHints) {
  LoadRows({"0011", "2233"});
  Box& first = Tile(0, 0);
  const Ref<Box> ref(first);
  // Loading cells selects nothing and hints at nothing, so these are set by hand to give ClearAll
  // something to forget.
  board->selectedBox = first;
  board->hint1 = Tile(2, 0);
  board->hint2 = Tile(3, 0);
  // Read before the call, so that the check below can require exactly one step per ClearAll.
  const auto generation = board->boardGeneration();

  board->ClearAll();

  EXPECT_TRUE(board->remainingBoxes.empty());
  for (const auto& list : board->quickSameTypeList) EXPECT_TRUE(list.empty());
  EXPECT_FALSE(board->selectedBox);
  EXPECT_FALSE(board->hint1);
  EXPECT_FALSE(board->hint2);
  EXPECT_EQ(board->boardGeneration(), generation + 1);
  // The two ways off the board leave different marks: ClearAll sets isCleared, and DeleteBox sets
  // isDestroyed.
  EXPECT_TRUE(first.isCleared);
  EXPECT_FALSE(first.isDestroyed);
  // This holds although the grid still returns the tile, so a filled grid cell alone does not mean
  // that its tile is on the board.
  EXPECT_FALSE(board->IsOnBoard(&first));
  // The grid keeps its references until the next deal replaces it; the tiles shrink away.
  EXPECT_EQ(board->GetBoxInData(Point(0, 0)), &first);
  hp.RunFrames(4, kFrame);
  EXPECT_TRUE(ref);
  hp.RunFrames(2, kFrame);
  EXPECT_FALSE(ref);
  // Nobody empties the cell: its reference reads as null once the tile it points to has been
  // destroyed.
  EXPECT_EQ(board->GetBoxInData(Point(0, 0)), nullptr);
  // Only the line images are left under the board, so no tile object outlived its shrink.
  EXPECT_TRUE(boardObject->children().size() == static_cast<std::size_t>(kLineImages));
  // The move search lays out its grid from the cells: the vanished tiles leave free space behind.
  PathGrid grid;
  ASSERT_TRUE(grid.ConvertBoardToData(*board));
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y) EXPECT_EQ(grid.At(x + 2, y + 2), PathGrid::EMPTY) << x << "," << y;
  }
}

}  // namespace
}  // namespace twinpath::testing
