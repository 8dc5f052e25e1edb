// The game's feel in the scene "main" on the manual clock: every effect starts, ends, leaves each tile
// where the model says, and takes no tap away from the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/motion/tile_motion.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

constexpr float kAfterMatch = 0.2f;

class SceneFeelTest : public SceneFixture {
 protected:
  void Play(int level, const std::vector<int>& cells) {
    ASSERT_TRUE(Click("PlayButton"));
    game->level = level;
    LoadBoard(cells);
    hp.RunFrame();
  }
  TileMotion& motion() { return *hp.engine().Find<TileMotion>(); }
  Vec2 Drawn(const Box& box) { return box.gameObject().anchoredPosition; }
  Vec2 Cell(int x, int y) { return board->CellPosition(Point(x, y)); }
  int SiblingIndex(const Box& box) { return box.gameObject().GetSiblingIndex(); }
};

// Row 1 holds a lone tile at its left end and a pair further right; level 3 slides rows right.
std::vector<int> SlideRightBoard() {
  std::vector<int> cells = SceneRig::EmptyCells();
  cells[SceneRig::Cell(0, 1)] = 1;
  cells[SceneRig::Cell(5, 1)] = 0;
  cells[SceneRig::Cell(6, 1)] = 0;
  cells[SceneRig::Cell(3, 6)] = 1;
  cells[SceneRig::Cell(9, 6)] = 2;
  cells[SceneRig::Cell(11, 6)] = 2;
  return cells;
}

TEST_F(SceneFeelTest, AfterASlideTheModelMovesAtOnceAndTheTileGlidesAfterIt) {
  Play(3, SlideRightBoard());
  Box* lone = TileAt(0, 1);
  ASSERT_NE(lone, nullptr);
  ASSERT_TRUE(Tap(*TileAt(5, 1)));
  ASSERT_TRUE(Tap(*TileAt(6, 1)));
  hp.audio().ClearPlayed();
  hp.RunFor(kAfterMatch);
  EXPECT_EQ(lone->pos, Point(14, 1)) << "the rule moved the tile at once";
  EXPECT_EQ(TileAt(14, 1), lone);
  EXPECT_TRUE(motion().Moving(*lone));
  EXPECT_LT(Drawn(*lone).x, Cell(7, 1).x) << "its picture has only just left";
  EXPECT_EQ(hp.audio().CountPlayed("sfx_slide"), 1);

  // The matched pair shrinks under the tile that slides over its cells.
  Box* shrinking = nullptr;
  for (GameObject* child : Obj("Tiles").children()) {
    const Box* box = child->GetComponent<Box>();
    if (box != nullptr && box->isDestroyed) shrinking = child->GetComponent<Box>();
  }
  ASSERT_NE(shrinking, nullptr);
  EXPECT_LT(SiblingIndex(*shrinking), SiblingIndex(*lone));

  // Mid-way a tap lands on the tile where it is drawn.
  hp.RunFor(TileMotion::kSlideSeconds * 0.4f);
  const float midway = Drawn(*lone).x;
  EXPECT_GT(midway, Cell(0, 1).x);
  EXPECT_LT(midway, Cell(14, 1).x);
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*lone));
  EXPECT_EQ(board->selectedBox.get(), lone) << "the glide takes no tap away";
  EXPECT_EQ(hp.audio().CountPlayed("sfx_miss"), 0) << "the shrinking tile was no choice to miss";

  hp.RunFor(TileMotion::kSlideSeconds);
  EXPECT_FALSE(motion().Moving(*lone));
  EXPECT_EQ(Drawn(*lone), Cell(14, 1)) << "it comes to rest exactly on its cell";
  EXPECT_EQ(motion().OffsetOf(*lone), (Vec2{0.0f, 0.0f}));
}

TEST_F(SceneFeelTest, LevelOneMovesNoTileAndPlaysNoSlide) {
  Play(1, SlideRightBoard());
  Box* lone = TileAt(0, 1);
  ASSERT_TRUE(Tap(*TileAt(5, 1)));
  ASSERT_TRUE(Tap(*TileAt(6, 1)));
  hp.RunFor(kAfterMatch);
  EXPECT_FALSE(motion().Moving(*lone));
  EXPECT_EQ(Drawn(*lone), Cell(0, 1));
  EXPECT_EQ(hp.audio().CountPlayed("sfx_slide"), 0);
}

TEST_F(SceneFeelTest, AShuffleFliesEveryMovedTileToItsNewCell) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  std::vector<Vec2> before;
  for (const Ref<Box>& box : board->remainingBoxes) before.push_back(Drawn(*box));
  ASSERT_TRUE(Click("ShuffleButton"));
  int flying = 0;
  for (const Ref<Box>& box : board->remainingBoxes) {
    if (motion().Moving(*box)) ++flying;
  }
  EXPECT_GT(flying, 60) << "most tiles changed cells";
  hp.RunFor(TileMotion::kFlightSeconds * 0.5f);
  int between = 0;
  for (const Ref<Box>& box : board->remainingBoxes) {
    const Vec2 offset = motion().OffsetOf(*box);
    if (std::fabs(offset.x) + std::fabs(offset.y) > 1.0f) ++between;
  }
  EXPECT_GT(between, 60) << "mid-flight the pictures are between cells";
  hp.RunFor(TileMotion::kFlightSeconds * 0.6f);
  for (const Ref<Box>& box : board->remainingBoxes) {
    EXPECT_FALSE(motion().Moving(*box));
    EXPECT_EQ(Drawn(*box), board->CellPosition(box->pos)) << box->ToString();
  }
  EXPECT_TRUE(game->isPlaying);
}

// Two pictures side by side that do not match, and a pair of one picture with a wall between.
std::vector<int> RefusalBoard() {
  std::vector<int> cells = SceneRig::EmptyCells();
  cells[SceneRig::Cell(3, 3)] = 1;
  cells[SceneRig::Cell(4, 3)] = 2;
  // Picture 0 at (0, 4) and (2, 4), walled in: no path joins them.
  cells[SceneRig::Cell(0, 4)] = 0;
  cells[SceneRig::Cell(2, 4)] = 0;
  for (int x : {0, 1, 2, 3}) cells[SceneRig::Cell(x, 5)] = 5 + x % 2;
  for (int x : {0, 1, 2, 3}) cells[SceneRig::Cell(x, 3)] = cells[SceneRig::Cell(x, 3)] < 0 ? 7 + x % 2 : cells[SceneRig::Cell(x, 3)];
  cells[SceneRig::Cell(1, 4)] = 9;
  cells[SceneRig::Cell(3, 4)] = 9;
  cells[SceneRig::Cell(4, 4)] = 1;
  cells[SceneRig::Cell(4, 5)] = 2;
  return cells;
}

TEST_F(SceneFeelTest, ATapOnAnotherPictureShakesTheTileWithItsOwnSoundAndStillSelectsIt) {
  Play(1, RefusalBoard());
  Box* first = TileAt(3, 3);
  Box* second = TileAt(4, 3);
  ASSERT_TRUE(Tap(*first));
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*second));
  EXPECT_EQ(board->selectedBox.get(), second) << "the selection moves as it always did";
  EXPECT_EQ(hp.audio().CountPlayed("sfx_sel1"), 1);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_miss"), 1);
  EXPECT_TRUE(motion().Moving(*second));
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    hp.RunFrame();
    widest = std::max(widest, std::fabs(motion().OffsetOf(*second).x));
    EXPECT_EQ(motion().OffsetOf(*second).y, 0.0f) << "a shake is sideways";
  }
  EXPECT_GT(widest, 3.0f);
  EXPECT_FALSE(motion().Moving(*second));
  EXPECT_EQ(Drawn(*second), Cell(4, 3));
  EXPECT_FALSE(motion().Moving(*first)) << "only the second tile shakes";
}

TEST_F(SceneFeelTest, APairThatDoesNotJoinShakesTheSecondTileAndThuds) {
  Play(1, RefusalBoard());
  Box* first = TileAt(0, 4);
  Box* second = TileAt(2, 4);
  ASSERT_FALSE(MoveCalculator::CheckBoxMatch(*board, *first, *second));
  ASSERT_TRUE(Tap(*first));
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*second));
  EXPECT_EQ(board->selectedBox.get(), nullptr);
  EXPECT_EQ(hp.audio().PlayedNames(), std::vector<std::string>{"sfx_fail"});
  EXPECT_TRUE(motion().Moving(*second));
  hp.RunFor(TileMotion::kShakeSeconds * 0.25f);
  EXPECT_NE(motion().OffsetOf(*second).x, 0.0f);
  // A tap during the shake lands on the shaking tile.
  ASSERT_TRUE(Tap(*second));
  EXPECT_EQ(board->selectedBox.get(), second);
  hp.RunFor(TileMotion::kShakeSeconds);
  EXPECT_EQ(Drawn(*second), Cell(2, 4));
}

TEST_F(SceneFeelTest, ASelectedTileIsDrawnOnTopOnlyWhileSelected) {
  Play(1, RefusalBoard());
  Box* first = TileAt(3, 3);
  Box* second = TileAt(4, 3);
  const std::vector<GameObject*> laidOut = Obj("Tiles").children();
  ASSERT_TRUE(Tap(*first));
  hp.RunFrame();
  EXPECT_EQ(Obj("Tiles").children().back(), &first->gameObject());
  ASSERT_TRUE(Tap(*second));
  hp.RunFrame();
  EXPECT_EQ(Obj("Tiles").children().back(), &second->gameObject());
  ASSERT_TRUE(Tap(*second));  // the same tile again keeps it
  ASSERT_TRUE(Tap(*first));
  ASSERT_TRUE(Tap(*TileAt(1, 4)));
  ASSERT_TRUE(Tap(*TileAt(3, 4)));  // picture 9 is walled in too: the selection clears
  hp.RunFrame();
  ASSERT_EQ(board->selectedBox.get(), nullptr);
  EXPECT_EQ(Obj("Tiles").children(), laidOut) << "every tile is back in the board's drawing order";
}

TEST_F(SceneFeelTest, HintedTilesAreDrawnOverTheirNeighboursUntilTheHintGoes) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  ASSERT_TRUE(Click("HintButton"));
  hp.RunFrame();
  const std::vector<GameObject*>& children = Obj("Tiles").children();
  const std::vector<GameObject*> lastTwo(children.end() - 2, children.end());
  EXPECT_NE(std::find(lastTwo.begin(), lastTwo.end(), &board->hint1->gameObject()), lastTwo.end());
  EXPECT_NE(std::find(lastTwo.begin(), lastTwo.end(), &board->hint2->gameObject()), lastTwo.end());
}

}  // namespace
}  // namespace twinpath::testing
