/*
 * Checks how a board gets its tiles: by a fresh random deal, by a shuffle, or by reloading a saved
 * list of cells. Tests drive a Board through the rig's headless platform, then read the result
 * from the grid, the tile list, the picture lists, the log and the fake game's call record. Two
 * shared helpers state what holds after a deal or a shuffle: the views of the board agree, and the
 * hint pair is a playable move. Seeding the random source just before a call makes its outcome
 * predictable. Refused deals and rejected records differ: the first still clear the old board, the
 * second leave it untouched.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/move_calculator.h"
#include "named_case.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

using DealTest = BoardFixture;

// Every picture count on the board, by the grid.
std::map<int, int> CountPictures(const std::vector<int>& cells) {
  // A picture gets a key only when a tile shows it, so the size of the map is the number of
  // distinct pictures on the board. That is why empty cells, marked -1, are skipped.
  std::map<int, int> counts;
  for (int c : cells) {
    if (c != -1) ++counts[c];
  }
  return counts;
}

// Each remaining tile sits in its own cell, in the grid, in its picture list, and on screen at its cell.
void ExpectConsistentBoard(const Board& board) {
  // Catches two tiles that claim one cell: the second insert of the same coordinates reports
  // false.
  std::set<std::pair<int, int>> cells;
  for (const Ref<Box>& ref : board.remainingBoxes) {
    // A fatal assertion in a helper returns from the helper only; the calling test goes on with
    // its next line.
    ASSERT_TRUE(ref);
    const Box& box = *ref;
    EXPECT_TRUE(cells.insert({box.pos.x, box.pos.y}).second) << box.ToString();
    // Compares addresses, so the grid must hold this very tile and not just one with the same
    // picture.
    EXPECT_EQ(board.GetBoxInData(box.pos), &box) << box.ToString();
    EXPECT_EQ(box.gameObject().anchoredPosition, board.CellPosition(box.pos)) << box.ToString();
    // The picture number is the index into the lists, so a tile filed under another picture fails
    // the search below.
    const auto& list = board.quickSameTypeList[static_cast<std::size_t>(box.boxID)];
    EXPECT_NE(std::find(list.begin(), list.end(), ref), list.end()) << box.ToString();
  }
}

// The hint pair is a connectable pair of one picture on this board.
void ExpectMoveAvailable(const Board& board) {
  // Both hints must be set before they are dereferenced below. They are left by the last move
  // search, so call this after a step that runs one.
  ASSERT_TRUE(board.hint1);
  ASSERT_TRUE(board.hint2);
  EXPECT_EQ(board.hint1->boxID, board.hint2->boxID);
  EXPECT_TRUE(board.IsOnBoard(board.hint1.get()));
  EXPECT_TRUE(board.IsOnBoard(board.hint2.get()));
  EXPECT_TRUE(MoveCalculator::CheckBoxMatch(board, *board.hint1, *board.hint2).has_value());
}

// The numbers follow from the size: 8 x 15 is 120 cells, or 60 pairs, and 60 pairs over 30
// pictures give two pairs, four tiles, to each.
TEST_F(DealTest, StandardDealHasEveryPictureOnFourTilesAndIsSaved) {
  board->Initialize(8, 15, 30);

  EXPECT_EQ(board->rowReal, 8);
  EXPECT_EQ(board->collumReal, 15);
  EXPECT_EQ(board->imageTypeLimit, 30);
  ASSERT_EQ(board->remainingBoxes.size(), 120u);
  const auto counts = CountPictures(Cells());
  ASSERT_EQ(counts.size(), 30u);
  for (const auto& [picture, count] : counts) EXPECT_EQ(count, 4) << "picture " << picture;
  // The same count again, now from the picture lists instead of the grid; a tile missing from
  // either one shows up here.
  for (int count : PictureCounts()) EXPECT_EQ(count, 4);
  // The number of passes depends on the random source, so only the minimum of one is fixed.
  EXPECT_GE(hp.log().CountDebug("Shuffle!!!"), 1);
  EXPECT_EQ(flow.saves, 1);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"SaveGameState"}));
  EXPECT_EQ(flow.shufflesSpent, 0);
  ExpectConsistentBoard(*board);
  ExpectMoveAvailable(*board);
  // The board is laid out: drawing order by column.
  for (std::size_t k = 1; k < board->remainingBoxes.size(); ++k) {
    // The tile list itself ends up in drawing order, strictly rising, so no two neighbours in it
    // share a sortOrder.
    EXPECT_LT(board->remainingBoxes[k - 1]->sortOrder, board->remainingBoxes[k]->sortOrder);
  }
}

TEST_F(DealTest, TheSavedBoardIsTheShuffledOne) {
  std::vector<int> atSave;
  // The hook runs inside SaveGameState, so it records the cells at that moment. Had the shuffle
  // come after the save, the copy would differ from the final board.
  flow.onSave = [&] { atSave = Cells(); };
  board->Initialize(8, 15, 30);
  EXPECT_EQ(atSave, Cells());
  ASSERT_TRUE(board->hint1);  // the move search ran before the save
}

TEST_F(DealTest, PairsFillTheCellsInReadingOrderWithConsecutivePictures) {
  // The deal starts at the picture after the draw, so a draw of 29 out of 30 is the one that wraps
  // round to 0. The steps are called directly because Initialize would also shuffle and destroy
  // the order checked here.
  hp.random().Seed(SeedForFirstDraw(30, 29));
  board->SetUpGrid(8, 15);
  board->imageTypeLimit = 30;
  board->SpawnRandomBox();

  const std::vector<int> cells = Cells();
  ASSERT_EQ(cells.size(), 120u);
  // p = 29 wraps: the first pair gets picture 0, the thirtieth 29, the thirty-first 0 again.
  for (int i = 0; i < 120; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)], (i / 2) % 30) << i;
  EXPECT_EQ(TileAt(0, 0)->boxID, 0);
  EXPECT_EQ(TileAt(1, 0)->boxID, 0);
  EXPECT_EQ(TileAt(14, 0)->boxID, 7);  // the eighth pair straddles two rows
  EXPECT_EQ(TileAt(0, 1)->boxID, 7);
  // Cells 58 and 59 are the thirtieth pair: 58 / 2 = 29, the last picture before the numbering
  // starts again.
  EXPECT_EQ(cells[58], 29);
  EXPECT_EQ(cells[59], 29);
  EXPECT_EQ(cells[60], 0);
  // Tiles are created in reading order.
  for (std::size_t k = 0; k < board->remainingBoxes.size(); ++k) {
    // Index k maps to column k % 15 and row k / 15, so tile 16 belongs at (1, 1).
    EXPECT_EQ(board->remainingBoxes[k]->pos, Point(static_cast<int>(k) % 15, static_cast<int>(k) / 15));
  }
}

TEST_F(DealTest, FirstPairTakesThePictureAfterTheRandomDraw) {
  for (int draw : {0, 5, 17}) {
    hp.random().Seed(SeedForFirstDraw(30, draw));
    // An all-empty list gives a clean 8 x 15 grid and removes the tiles of the previous round of
    // the loop.
    LoadCells(15, 8, std::vector<int>(120, -1));
    board->imageTypeLimit = 30;
    board->SpawnRandomBox();
    // The largest draw here is 17, so the first picture is at most 18 and needs no wrap. With that
    // draw the first pair shows 18 and the next one 19.
    EXPECT_EQ(TileAt(0, 0)->boxID, draw + 1);
    EXPECT_EQ(TileAt(1, 0)->boxID, draw + 1);
    EXPECT_EQ(TileAt(2, 0)->boxID, (draw + 2) % 30);
  }
}

// 3 x 5 has 15 cells, which cannot be filled with pairs. One even side is enough to make the
// product even, so only two odd sides are refused here.
TEST_F(DealTest, BothCountsOddIsRejectedAndNothingIsDealt) {
  board->Initialize(8, 15, 30);
  const Ref<Box> oldTile = board->remainingBoxes.front();
  // The first deal logs its own shuffle passes; without this the zero count below would fail.
  hp.log().Clear();

  board->Initialize(3, 5, 30);

  ASSERT_EQ(hp.log().errors().size(), 1u);
  EXPECT_EQ(hp.log().errors()[0], "Invalid input! Row or Collum count must be even");
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
  EXPECT_TRUE(board->remainingBoxes.empty());
  EXPECT_EQ(board->rowReal, 8);  // the previous board's sizes stay
  EXPECT_EQ(board->collumReal, 15);
  EXPECT_EQ(flow.saves, 1);  // only the first deal saved
  ASSERT_TRUE(oldTile);
  EXPECT_TRUE(oldTile->isCleared);  // the old tiles are vanishing
  // The Ref does not keep the tile alive: once the vanishing tile is destroyed, the Ref tests
  // false.
  hp.RunFor(0.5f);
  EXPECT_FALSE(oldTile);
}

// One board shape with the deal expected from it. A typeLimit of -1 asks for as many pictures as
// the library has sprites.
struct DealCase {
  int rows, cols, typeLimit;
  std::size_t sprites;  // size of the sprite library
  int tiles;
  int pictures;                  // distinct pictures dealt
  // Two values appear when the pairs do not divide evenly. For 60 pairs over 7 pictures, 60 = 7 *
  // 8 + 4, so four pictures get 9 pairs (18 tiles) and three get 8 (16 tiles).
  std::vector<int> tilesPerPic;  // allowed counts per picture
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of DealCase. It makes a failing case readable in the output.
void PrintTo(const DealCase& c, std::ostream* os) {
  *os << c.rows << "x" << c.cols << " board, picture limit " << c.typeLimit << ", " << c.sprites << " sprites";
}

// Takes the rig and not BoardFixture: TestWithParam already derives from the framework's Test
// class, and the fixture would bring in a second copy of it.
class DealShapeTest : public ::testing::TestWithParam<DealCase>, public BoardRig {};

TEST_P(DealShapeTest, DealsPairsOfConsecutivePictures) {
  const DealCase& c = GetParam();
  // Must come before the deal, because a limit of -1 is resolved from the library's size at that
  // time.
  board->spriteLibrary.resize(c.sprites);
  board->Initialize(c.rows, c.cols, c.typeLimit);

  EXPECT_TRUE(hp.log().errors().empty());
  EXPECT_EQ(board->imageTypeLimit, c.typeLimit == -1 ? static_cast<int>(c.sprites) : c.typeLimit);
  EXPECT_EQ(static_cast<int>(board->remainingBoxes.size()), c.tiles);
  // one list per picture the rules deal, more if the library has more
  EXPECT_EQ(board->quickSameTypeList.size(), std::max<std::size_t>(c.sprites, BoardState::kPictureCount));
  const auto counts = CountPictures(Cells());
  EXPECT_EQ(static_cast<int>(counts.size()), c.pictures);
  for (const auto& [picture, count] : counts) {
    EXPECT_LT(picture, board->imageTypeLimit);
    EXPECT_NE(std::find(c.tilesPerPic.begin(), c.tilesPerPic.end(), count), c.tilesPerPic.end())
        << "picture " << picture << " on " << count << " tiles";
  }
  EXPECT_EQ(flow.saves, 1);
  ExpectConsistentBoard(*board);
  ExpectMoveAvailable(*board);
}

// Small boards use fewer pictures than the limit: 3 x 4 has six pairs, so six pictures appear once
// each as a pair. On the largest board 2048 = 30 * 68 + 8, so eight pictures get 69 pairs (138
// tiles) and the others 68 (136 tiles).
INSTANTIATE_TEST_SUITE_P(
    Shapes, DealShapeTest,
    ::testing::Values(DealCase{8, 15, 30, 30, 120, 30, {4}},     // the game's deal
                      DealCase{3, 4, 30, 30, 12, 6, {2}},        // fewer pairs than pictures
                      DealCase{4, 3, 30, 30, 12, 6, {2}},        // odd columns, even rows
                      DealCase{8, 15, -1, 30, 120, 30, {4}},     // -1: every sprite
                      DealCase{8, 15, -1, 12, 120, 12, {10}},    // -1 follows the library
                      DealCase{8, 15, 7, 30, 120, 7, {16, 18}},  // 60 pairs over 7 pictures
                      DealCase{2, 2, 30, 30, 4, 2, {2}},
                      DealCase{1, 2, 30, 30, 2, 1, {2}},  // the smallest board
                      DealCase{2, 1, 30, 30, 2, 1, {2}},
                      // the largest the move search covers: 2048 pairs over 30 pictures
                      DealCase{64, 64, 30, 30, 4096, 30, {136, 138}}));

// A deal that must be refused. The sprite count applies to the refused deal only, since the board
// dealt before it uses the full library.
struct RefusedDeal {
  const char* name;
  int rows, cols, typeLimit;
  std::size_t sprites;
  unsigned seed;  // 0: any
  // The whole log line, compared exactly. The limit is resolved before it is checked, so -1 with
  // an empty library is reported as 0.
  std::string message;
};

class RefusedDealTest : public ::testing::TestWithParam<RefusedDeal>, public BoardRig {};

// A deal the move search cannot cover, or with pictures that have no sprite, could shuffle forever.
TEST_P(RefusedDealTest, LogsOneErrorDealsNothingAndKeepsThePreviousSizes) {
  const RefusedDeal& c = GetParam();
  // A valid 2 x 4 deal first, so that there are sizes to keep and tiles to clear.
  board->Initialize(2, 4, 30);
  const Ref<Box> oldTile = board->remainingBoxes.front();
  const auto generation = board->boardGeneration();
  board->spriteLibrary.resize(c.sprites);
  // Seeded after the first deal, which draws from the same source and would otherwise use up the
  // chosen draw.
  if (c.seed != 0) hp.random().Seed(c.seed);
  hp.log().Clear();
  // Drops the record of the first deal's save, so that an empty list means the refused deal called
  // nothing in the game.
  flow.calls.clear();

  board->Initialize(c.rows, c.cols, c.typeLimit);

  ASSERT_EQ(hp.log().errors().size(), 1u);
  EXPECT_EQ(hp.log().errors()[0], c.message);
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
  EXPECT_TRUE(board->remainingBoxes.empty());
  EXPECT_TRUE(flow.calls.empty());
  EXPECT_EQ(board->rowReal, 2);
  EXPECT_EQ(board->collumReal, 4);
  EXPECT_EQ(board->imageTypeLimit, 30);
  EXPECT_EQ(board->boardGeneration(), generation + 1);  // the old board was cleared all the same
  ASSERT_TRUE(oldTile);
  EXPECT_TRUE(oldTile->isCleared);
}

// With 100 types the first draw 50 gives both pairs of a 2 x 2 deal pictures 51 and 52.
INSTANTIATE_TEST_SUITE_P(
    Deals, RefusedDealTest,
    ::testing::Values(
        RefusedDeal{"TooManyColumns", 2, 65, 30, 30, 0,
                    "Invalid input! Row and Collum count must be 1..64, got 2 x 65"},
        RefusedDeal{"TooManyRows", 65, 2, 30, 30, 0,
                    "Invalid input! Row and Collum count must be 1..64, got 65 x 2"},
        RefusedDeal{"NegativeSizes", -4, -4, 30, 30, 0,
                    "Invalid input! Row and Collum count must be 1..64, got -4 x -4"},
        RefusedDeal{"NoRows", 0, 15, 30, 30, 0,
                    "Invalid input! Row and Collum count must be 1..64, got 0 x 15"},
        RefusedDeal{"NoColumns", 8, 0, 30, 30, 0,
                    "Invalid input! Row and Collum count must be 1..64, got 8 x 0"},
        RefusedDeal{"MoreTypesThanSprites", 2, 2, 100, 30, BoardRig::SeedForFirstDraw(100, 50),
                    "Invalid input! Picture types must be 1..30, got 100"},
        RefusedDeal{"NoTypes", 2, 2, 0, 30, 0, "Invalid input! Picture types must be 1..30, got 0"},
        RefusedDeal{"NegativeTypes", 2, 2, -5, 30, 0,
                    "Invalid input! Picture types must be 1..30, got -5"},
        RefusedDeal{"EverySpriteOfAnEmptyLibrary", 8, 15, -1, 0, 0,
                    "Invalid input! Picture types must be 1..0, got 0"}),
    [](const ::testing::TestParamInfo<RefusedDeal>& info) { return std::string(info.param.name); });

// Two zeros and two ones fill four cells in six ways, and two of those are stuck. Several passes
// are therefore common enough to meet within 40 seeds.
TEST_F(DealTest, ShuffleFollowsTheSwapsAndLogsOncePerPass) {
  // A 2 x 2 board of two pictures is stuck exactly when each picture sits on a diagonal, so the
  // passes can be followed by hand with a copy of the random source.
  const std::vector<int> layout = {0, 1, 1, 0};
  bool sawSeveralPasses = false;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    LoadCells(2, 2, layout);
    // Seeded after loading, so the shuffle starts on the same first draw as the model. The model
    // stays in step only while a pass makes one draw per tile, in list order.
    hp.random().Seed(seed);
    SeededRandom model(seed);
    std::vector<Point> cells;
    std::vector<int> pictures;
    std::vector<Box*> tiles;  // the list order the passes work in (the final layout re-sorts it)
    for (const Ref<Box>& box : board->remainingBoxes) {
      tiles.push_back(box.get());
      cells.push_back(box->pos);
      pictures.push_back(box->boxID);
    }
    int passes = 0;
    for (;;) {
      ++passes;
      // Each index swaps with one drawn from the full range, itself included, and not just from
      // the indices still to come. A shuffle with a narrower range would produce other layouts and
      // fail the comparison. The next pass starts from the cells as this one left them.
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto j = static_cast<std::size_t>(model.Range(static_cast<int>(cells.size())));
        std::swap(cells[i], cells[j]);
      }
      int topLeft = -1, bottomRight = -1;
      for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] == Point(0, 0)) topLeft = pictures[k];
        if (cells[k] == Point(1, 1)) bottomRight = pictures[k];
      }
      // With equal pictures on this diagonal the other picture holds the other diagonal and the
      // board is stuck. If they differ, each picture has its two tiles side by side or one above
      // the other, which is a move.
      if (topLeft != bottomRight) break;
    }
    hp.log().Clear();

    board->ShuffleBoxes();

    EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), passes) << "seed " << seed;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      // The pointers were taken before the shuffle, so index k still names the same tile although
      // the board's own list has been sorted again.
      EXPECT_EQ(tiles[k], TileAt(cells[k].x, cells[k].y)) << "seed " << seed;
    }
    ExpectMoveAvailable(*board);
    ExpectConsistentBoard(*board);
    if (passes > 1) sawSeveralPasses = true;
  }
  // Guards the test itself: if no seed needed a second pass, the repeat would have gone unchecked.
  EXPECT_TRUE(sawSeveralPasses);
}

TEST_F(DealTest, ShuffleKeepsListsAndPicturesAndOnlyMovesTiles) {
  board->Initialize(8, 15, 30);
  std::vector<Box*> order;
  for (const Ref<Box>& b : board->remainingBoxes) order.push_back(b.get());
  std::vector<std::vector<Box*>> lists;
  for (const auto& list : board->quickSameTypeList) {
    // Added even for a picture without tiles, so that index n means the same picture in the copy
    // and on the board.
    lists.emplace_back();
    for (const Ref<Box>& b : list) lists.back().push_back(b.get());
  }
  const auto countsBefore = CountPictures(Cells());

  board->ShuffleBoxes();

  EXPECT_EQ(CountPictures(Cells()), countsBefore);
  std::set<Box*> after;
  for (const Ref<Box>& b : board->remainingBoxes) after.insert(b.get());
  // Compared as sets because the layout after a shuffle sorts this list again; only its members
  // have to stay the same.
  EXPECT_EQ(after, std::set<Box*>(order.begin(), order.end()));
  for (std::size_t n = 0; n < lists.size(); ++n) {
    ASSERT_EQ(board->quickSameTypeList[n].size(), lists[n].size());
    for (std::size_t k = 0; k < lists[n].size(); ++k) {
      EXPECT_EQ(board->quickSameTypeList[n][k].get(), lists[n][k]);  // never reordered
    }
  }
  ExpectConsistentBoard(*board);
}

// No arrangement of zero tiles contains a move, so repeating until one appears would not end. One
// logged pass shows that the empty board has its own way out.
TEST_F(DealTest, ShuffleOfAnEmptyBoardLogsOnceAndStops) {
  LoadCells(15, 8, std::vector<int>(120, -1));
  board->ShuffleBoxes();
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 1);
}

TEST_F(DealTest, LoadFromListFillsCellKAtXKModColumnsYKDivColumns) {
  std::vector<int> cells(120, -1);
  cells[0] = 3;    // (0, 0)
  cells[14] = 3;   // (14, 0)
  cells[33] = 12;  // (3, 2)
  cells[119] = 12; // (14, 7)
  cells[15] = 0;   // (0, 1)
  cells[16] = 0;   // (1, 1)
  LoadCells(15, 8, cells);

  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(board->remainingBoxes.size(), 6u);
  EXPECT_EQ(TileAt(3, 2)->boxID, 12);
  EXPECT_EQ(TileAt(14, 7)->boxID, 12);
  // Cell 32, just before the one holding 12, was given as -1 and must have no tile.
  EXPECT_EQ(TileAt(2, 2), nullptr);
  // Placed as created, in reading order, without a layout: sortOrder stays 0.
  std::vector<Point> created;
  for (const Ref<Box>& b : board->remainingBoxes) {
    created.push_back(b->pos);
    EXPECT_EQ(b->sortOrder, 0);
    EXPECT_EQ(b->gameObject().anchoredPosition, board->CellPosition(b->pos));
  }
  EXPECT_EQ(created, (std::vector<Point>{{0, 0}, {14, 0}, {0, 1}, {1, 1}, {3, 2}, {14, 7}}));
  for (std::size_t k = 1; k < board->remainingBoxes.size(); ++k) {
    // Later tiles must come later among their siblings; the test asks for a rising index, not for
    // steps of one.
    EXPECT_GT(board->remainingBoxes[k]->gameObject().GetSiblingIndex(),
              board->remainingBoxes[k - 1]->gameObject().GetSiblingIndex());
  }
}

TEST_F(DealTest, ReloadWithAMoveRebuildsTheBoardAsSaved) {
  std::vector<int> cells(120, -1);
  // Cells 20 and 21 are (5, 1) and (6, 1), next to each other, so the board surely has a move and
  // the reload has no reason to shuffle.
  cells[20] = 4;
  cells[21] = 4;
  cells[50] = 9;
  cells[99] = 9;
  flow.shuffleCount = 2;

  ASSERT_TRUE(board->InitializeLoadedGame(8, 15, cells));

  EXPECT_EQ(Cells(), cells);
  // The reloaded board is saved at once, even though nothing on it changed.
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"SaveGameState"}));
  EXPECT_EQ(flow.shuffleCount, 2);
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
  for (const Ref<Box>& b : board->remainingBoxes) EXPECT_EQ(b->sortOrder, 0);  // no layout ran
  ExpectMoveAvailable(*board);
  EXPECT_TRUE(hp.log().errors().empty());
}

TEST_F(DealTest, ReloadWithoutAMoveOrAShuffleMeetsTheDeadEndAsPlayDoes) {
  // Each picture on a diagonal of a 2 x 2 block: no pair connects.
  flow.shuffleCount = 0;
  bool saved = false;
  flow.onSave = [&] { saved = true; };

  // True means the record was accepted, not that the game can go on; the dead end is reported
  // through OnNoShuffle alone.
  ASSERT_TRUE(board->InitializeLoadedGame(2, 2, {5, 6, 6, 5}));

  EXPECT_EQ(flow.shuffleCount, 0) << "no shuffle spent that the game does not have";
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnNoShuffle"}));
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Cells(), (std::vector<int>{5, 6, 6, 5})) << "the board stays as it was saved";
}

TEST_F(DealTest, ReloadWithoutAMoveSpendsAShuffleThenSaves) {
  flow.shuffleCount = 1;
  std::vector<int> atSave;
  flow.onSave = [&] { atSave = Cells(); };

  ASSERT_TRUE(board->InitializeLoadedGame(2, 2, {5, 6, 6, 5}));

  EXPECT_EQ(flow.shuffleCount, 0);
  // The order matters: spending first means the shuffle count is already lowered when the game
  // saves.
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"SpendShuffle", "SaveGameState"}));
  EXPECT_GE(hp.log().CountDebug("Shuffle!!!"), 1);
  ExpectMoveAvailable(*board);
  ExpectConsistentBoard(*board);
  EXPECT_EQ(atSave, Cells());
}

// An empty record counts as a board without a move, not as a finished level: it costs a shuffle
// and is saved, and OnLevelEnd is not called.
TEST_F(DealTest, ReloadOfAnEmptyBoardSpendsAShuffleAndSaves) {
  flow.shuffleCount = 1;
  ASSERT_TRUE(board->InitializeLoadedGame(8, 15, std::vector<int>(120, -1)));
  EXPECT_EQ(flow.shuffleCount, 0);
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 1);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"SpendShuffle", "SaveGameState"}));
  EXPECT_TRUE(board->remainingBoxes.empty());
}

TEST_F(DealTest, ReloadReplacesThePreviousBoard) {
  board->Initialize(8, 15, 30);
  const Ref<Box> oldTile = board->remainingBoxes.front();
  ASSERT_TRUE(board->InitializeLoadedGame(2, 4, {1, 1, -1, -1, 2, -1, -1, 2}));
  EXPECT_EQ(board->rowReal, 2);
  EXPECT_EQ(board->collumReal, 4);
  // The full grid is four larger than the playing area in each direction: 2 + 4 rows and 4 + 4
  // columns.
  EXPECT_EQ(board->rowCount, 6);
  EXPECT_EQ(board->collumCount, 8);
  // The 750 x 400 board rectangle divided by 4 columns and 2 rows.
  EXPECT_EQ(board->boxSize, (Vec2{187.5f, 200.0f}));
  EXPECT_EQ(board->remainingBoxes.size(), 4u);
  EXPECT_EQ(board->imageTypeLimit, 30);  // left as the deal set it
  ASSERT_TRUE(oldTile);
  EXPECT_TRUE(oldTile->isCleared);
}

// A saved record that must be refused. The message is the part after the common "Saved board
// rejected: " prefix.
struct RejectCase {
  const char* name;
  int rows, cols;
  std::vector<int> data;
  std::string message;
};

// Fills the cells with pairs in the order of a deal. An odd count leaves the last cell empty, so
// Pairs(119) has 59 whole pairs and its length is the only thing wrong with it.
std::vector<int> Pairs(int count) {
  std::vector<int> cells(static_cast<std::size_t>(count), -1);
  for (int i = 0; i + 1 < count; i += 2) {
    cells[static_cast<std::size_t>(i)] = (i / 2) % 30;
    cells[static_cast<std::size_t>(i + 1)] = (i / 2) % 30;
  }
  return cells;
}

// Works on its own copy, so the caller's list is unchanged. The index is not checked and must lie
// inside the list.
std::vector<int> With(std::vector<int> cells, std::size_t index, int value) {
  cells[index] = value;
  return cells;
}

class ReloadRejectTest : public ::testing::TestWithParam<RejectCase>, public BoardRig {};

// The record is checked in full before anything is cleared, which is why the board in play
// survives a bad one.
TEST_P(ReloadRejectTest, RejectsTheRecordWithOneErrorAndChangesNothing) {
  const RejectCase& c = GetParam();
  board->Initialize(8, 15, 30);
  const std::vector<int> before = Cells();
  const auto generation = board->boardGeneration();
  // The deal above has already saved once, so the count is compared with this value and not with
  // zero.
  const int saves = flow.saves;
  hp.log().Clear();

  EXPECT_FALSE(board->InitializeLoadedGame(c.rows, c.cols, c.data));

  ASSERT_EQ(hp.log().errors().size(), 1u);
  EXPECT_EQ(hp.log().errors()[0], "Saved board rejected: " + c.message);
  // An unchanged generation shows that the old board was not even cleared and dealt again with the
  // same result.
  EXPECT_EQ(board->boardGeneration(), generation);
  EXPECT_EQ(flow.saves, saves);
  EXPECT_EQ(flow.shufflesSpent, 0);
  EXPECT_EQ(board->rowReal, 8);
  EXPECT_EQ(board->collumReal, 15);
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(board->remainingBoxes.size(), 120u);
  for (const Ref<Box>& b : board->remainingBoxes) EXPECT_FALSE(b->isCleared);
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
}

// Some records break two rules, which fixes the order of the checks. 2 x 1000 with no entries is
// reported for its columns, so sizes come before the entry count. Putting 30 in cell 7 also leaves
// picture 3 on three tiles, yet the range error is the one reported, so values are checked before
// pairs are counted.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReloadRejectTest,
    ::testing::Values(
        RejectCase{"OneShort", 8, 15, Pairs(119), "boardData has 119 entries, expected 120"},
        RejectCase{"OneOver", 8, 15, Pairs(121), "boardData has 121 entries, expected 120"},
        RejectCase{"NoEntries", 8, 15, {}, "boardData has 0 entries, expected 120"},
        RejectCase{"NoRows", 0, 15, {}, "rowCount 0 is outside 1..64"},
        RejectCase{"TooManyRows", 65, 2, Pairs(130), "rowCount 65 is outside 1..64"},
        RejectCase{"NegativeColumns", 8, -15, {}, "collumCount -15 is outside 1..64"},
        RejectCase{"TooManyColumns", 2, 1000, {}, "collumCount 1000 is outside 1..64"},
        RejectCase{"PictureTooLarge", 8, 15, With(Pairs(120), 7, 30),
                   "boardData[7] is 30, expected -1 or a picture 0..29"},
        RejectCase{"NegativePicture", 8, 15, With(Pairs(120), 0, -2),
                   "boardData[0] is -2, expected -1 or a picture 0..29"},
        RejectCase{"OddPicture", 2, 2, {3, 3, 3, -1}, "picture 3 appears an odd number of times (3)"},
        RejectCase{"LoneTile", 8, 15, With(std::vector<int>(120, -1), 44, 8),
                   "picture 8 appears an odd number of times (1)"}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath::testing
