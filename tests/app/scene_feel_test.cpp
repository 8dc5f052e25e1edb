// The game's feel in the scene "main" on the manual clock: every effect starts, ends, leaves each tile
// where the model says, and takes no tap away from the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/house_ads.h"
#include "frontend/keyboard/keyboard_play.h"
#include "frontend/motion/clear_moment.h"
#include "frontend/motion/level_rule.h"
#include "frontend/motion/particles.h"
#include "frontend/motion/records.h"
#include "frontend/motion/rule_banner.h"
#include "frontend/motion/tile_motion.h"
#include "game/daily_results.h"
#include "game/high_score_table.h"
#include "game/play_records.h"
#include "named_case.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// Seconds from the second tap of a match until the tests look at the result. It has to be long
// enough for the slide rule to have run, and short enough that a gliding tile is still in the
// first half of its way.
constexpr float kAfterMatch = 0.2f;

// The model and the picture are read separately here: a box's pos is the cell the rules give it,
// Drawn is where its object stands on the canvas.
class SceneFeelTest : public SceneFixture {
 protected:
  // The level is set before the board is loaded because its number picks the slide rule that
  // follows a match. The frame at the end lets the scene see the new tiles before the first tap. A
  // failed assertion in here leaves only this helper, and the test itself goes on.
  void Play(int level, const std::vector<int>& cells) {
    ASSERT_TRUE(StartAnew("PlayButton"));
    game->level = level;
    LoadBoard(cells);
    hp.RunFrame();
  }
  TileMotion& motion() { return *hp.engine().Find<TileMotion>(); }
  Vec2 Drawn(const Box& box) { return box.gameObject().anchoredPosition; }
  // The centre of a cell on the canvas. It hides the rig's own Cell, which turns x and y into an
  // index of the board's vector, so the board builders below are free functions that name
  // SceneRig::Cell in full.
  Vec2 Cell(int x, int y) { return board->CellPosition(Point(x, y)); }
  // Siblings are drawn in order, so a higher index lies on top.
  int SiblingIndex(const Box& box) { return box.gameObject().GetSiblingIndex(); }
};

// Row 1 holds a lone tile at its left end and a pair further right; level 3 slides rows right.
std::vector<int> SlideRightBoard() {
  // With 15 columns, once the 0s at x = 5 and 6 have gone nothing else is left in row 1, and on
  // level 3 the lone tile runs from x = 0 to x = 14. The pair of 2s in row 6, with one open cell
  // between them, leaves a move to play, so the match does not end the game.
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
  // Drops the sounds of the two taps, so that the counts below cover what comes after them.
  hp.audio().ClearPlayed();
  hp.RunFor(kAfterMatch);
  EXPECT_EQ(lone->pos, Point(14, 1)) << "the rule moved the tile at once";
  EXPECT_EQ(TileAt(14, 1), lone);
  EXPECT_TRUE(motion().Moving(*lone));
  // Column 7 is the middle of the 15, so the picture has covered less than half its way although
  // the model is already at column 14.
  EXPECT_LT(Drawn(*lone).x, Cell(7, 1).x) << "its picture has only just left";
  EXPECT_EQ(hp.audio().CountPlayed("sfx_slide"), 1);

  // The matched pair shrinks under the tile that slides over its cells.
  Box* shrinking = nullptr;
  // A matched box stays among the children while it shrinks, marked isDestroyed, although the
  // model no longer has it. Either box of the pair will do; the loop keeps the later one.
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
  // The tap is aimed at the tile's picture, not at its cell, and must still select it, though the
  // shrinking pair lies on the same stretch of the row.
  ASSERT_TRUE(Tap(*lone));
  EXPECT_EQ(board->selectedBox.get(), lone) << "the glide takes no tap away";
  EXPECT_EQ(hp.audio().CountPlayed("sfx_miss"), 0) << "the shrinking tile was no choice to miss";

  // A whole slide's length on top of the part already run is sure to carry the glide past its end.
  hp.RunFor(TileMotion::kSlideSeconds);
  EXPECT_FALSE(motion().Moving(*lone));
  // Compared exactly, not nearly: a remainder left over from the glide would add up from slide to
  // slide.
  EXPECT_EQ(Drawn(*lone), Cell(14, 1)) << "it comes to rest exactly on its cell";
  EXPECT_EQ(motion().OffsetOf(*lone), (Vec2{0.0f, 0.0f}));
}

// A continued board's tiles are known to the motion before the first slide, as a dealt board's are.
TEST_F(SceneFeelTest, TheFirstSlideAfterContinueGlidesToo) {
  // The saved record has to be in the preferences before the scene is rebuilt, so that the menu
  // finds a game to continue.
  hp.prefs().SetString("SavedGameState", SavedBoard(3, SlideRightBoard()).ToString());
  Reload();
  ASSERT_TRUE(Click("ContinueButton"));
  hp.RunFrame();
  Box* lone = TileAt(0, 1);
  ASSERT_NE(lone, nullptr);
  ASSERT_TRUE(Tap(*TileAt(5, 1)));
  ASSERT_TRUE(Tap(*TileAt(6, 1)));
  hp.RunFor(kAfterMatch);
  EXPECT_EQ(lone->pos, Point(14, 1));
  EXPECT_TRUE(motion().Moving(*lone));
  // If the motion first met the tile after the slide, it would have no earlier place to start from
  // and would draw it at column 14 at once.
  EXPECT_LT(Drawn(*lone).x, Cell(7, 1).x) << "its picture starts from where it was drawn";
  hp.RunFor(TileMotion::kSlideSeconds * 1.5f);
  EXPECT_EQ(Drawn(*lone), Cell(14, 1));
}

TEST_F(SceneFeelTest, LevelOneMovesNoTileAndPlaysNoSlide) {
  // The same board and the same match as on level 3, so that the level alone accounts for the tile
  // staying put.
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
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  std::vector<Vec2> before;
  // Ends up holding one drawn position per tile; the checks below go by the motion's own state and
  // offsets.
  for (const Ref<Box>& box : board->remainingBoxes) before.push_back(Drawn(*box));
  ASSERT_TRUE(Click("ShuffleButton"));
  int flying = 0;
  for (const Ref<Box>& box : board->remainingBoxes) {
    if (motion().Moving(*box)) ++flying;
  }
  // The board has 8 rows of 15, 120 cells in all. A shuffle may leave some tiles where they were,
  // so the test asks for more than half and not for all of them.
  EXPECT_GT(flying, 60) << "most tiles changed cells";
  hp.RunFor(TileMotion::kFlightSeconds * 0.5f);
  int between = 0;
  for (const Ref<Box>& box : board->remainingBoxes) {
    const Vec2 offset = motion().OffsetOf(*box);
    // The sideways and upward offsets are added up, so a tile counts whichever way it flies, and
    // one that is less than a unit off its cell does not.
    if (std::fabs(offset.x) + std::fabs(offset.y) > 1.0f) ++between;
  }
  EXPECT_GT(between, 60) << "mid-flight the pictures are between cells";
  // Half a flight and then 0.6 of one make 1.1 flights, a little more than the whole, so each tile
  // must have landed.
  hp.RunFor(TileMotion::kFlightSeconds * 0.6f);
  for (const Ref<Box>& box : board->remainingBoxes) {
    EXPECT_FALSE(motion().Moving(*box));
    EXPECT_EQ(Drawn(*box), board->CellPosition(box->pos)) << box->ToString();
  }
  EXPECT_TRUE(game->isPlaying);
}

// Two pictures side by side that do not match, and a pair of one picture with a wall between.
std::vector<int> RefusalBoard() {
  // The finished block, by row from x = 0: row 3 is 7 8 7 1 2, row 4 is 0 9 0 9 1, row 5 is 5 6 5
  // 6 2. The 0 at (2, 4) has 9s at its sides, a 7 and a 5 in its column, so no path can leave it.
  // Both 9s are shut in the same way.
  std::vector<int> cells = SceneRig::EmptyCells();
  cells[SceneRig::Cell(3, 3)] = 1;
  cells[SceneRig::Cell(4, 3)] = 2;
  // Picture 0 at (0, 4) and (2, 4), walled in: no path joins them.
  cells[SceneRig::Cell(0, 4)] = 0;
  cells[SceneRig::Cell(2, 4)] = 0;
  for (int x : {0, 1, 2, 3}) cells[SceneRig::Cell(x, 5)] = 5 + x % 2;
  // Fills only cells that are still empty, which are below zero, so the 1 already placed at (3, 3)
  // stays.
  for (int x : {0, 1, 2, 3}) cells[SceneRig::Cell(x, 3)] = cells[SceneRig::Cell(x, 3)] < 0 ? 7 + x % 2 : cells[SceneRig::Cell(x, 3)];
  cells[SceneRig::Cell(1, 4)] = 9;
  cells[SceneRig::Cell(3, 4)] = 9;
  cells[SceneRig::Cell(4, 4)] = 1;
  cells[SceneRig::Cell(4, 5)] = 2;
  return cells;
}

// Picture 1 and then picture 2: this is a change of mind and not a failed match, so the selection
// moves on to the second tile and the select sound plays along with the miss.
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
  // A shake swings back and forth and may cross zero on any one frame, so the widest swing over 30
  // frames is measured.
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
  // Checks the board itself first: if a path did join the two 0s, the taps would make a match and
  // the rest would test nothing.
  ASSERT_FALSE(MoveCalculator::CheckBoxMatch(*board, *first, *second));
  ASSERT_TRUE(Tap(*first));
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*second));
  EXPECT_EQ(board->selectedBox.get(), nullptr);
  // The whole list is compared, so a select or a miss sound beside the thud would fail here. The
  // two refusals must sound different.
  EXPECT_EQ(hp.audio().PlayedNames(), std::vector<std::string>{"sfx_fail"});
  EXPECT_TRUE(motion().Moving(*second));
  hp.RunFor(TileMotion::kShakeSeconds * 0.25f);
  // A quarter of the way in, the tile is off its cell, so the next tap meets it in mid-shake.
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
  // The order before the first tap. Raising a tile changes the order of the children, so this copy
  // is what the end of the test compares with.
  const std::vector<GameObject*> laidOut = Obj("Tiles").children();
  ASSERT_TRUE(Tap(*first));
  hp.RunFrame();
  // The last child is drawn last, over all its siblings.
  EXPECT_EQ(Obj("Tiles").children().back(), &first->gameObject());
  ASSERT_TRUE(Tap(*second));
  hp.RunFrame();
  EXPECT_EQ(Obj("Tiles").children().back(), &second->gameObject());
  ASSERT_TRUE(Tap(*second));  // a second tap lets it go
  ASSERT_TRUE(Tap(*first));
  // A different picture from the one selected, so the selection passes to the 9 at (1, 4). The
  // next tap is on the other 9, which has no path to it, and that clears the selection altogether.
  ASSERT_TRUE(Tap(*TileAt(1, 4)));
  ASSERT_TRUE(Tap(*TileAt(3, 4)));  // picture 9 is walled in too: the selection clears
  hp.RunFrame();
  ASSERT_EQ(board->selectedBox.get(), nullptr);
  EXPECT_EQ(Obj("Tiles").children(), laidOut) << "every tile is back in the board's drawing order";
}

TEST_F(SceneFeelTest, HintedTilesAreDrawnOverTheirNeighboursUntilTheHintGoes) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  ASSERT_TRUE(Click("HintButton"));
  hp.RunFrame();
  const std::vector<GameObject*>& children = Obj("Tiles").children();
  // The two hinted tiles may come in either order, so each is looked for among the last two
  // children.
  const std::vector<GameObject*> lastTwo(children.end() - 2, children.end());
  EXPECT_NE(std::find(lastTwo.begin(), lastTwo.end(), &board->hint1->gameObject()), lastTwo.end());
  EXPECT_NE(std::find(lastTwo.begin(), lastTwo.end(), &board->hint2->gameObject()), lastTwo.end());
}

TEST_F(SceneFeelTest, AMatchBurstsIntoSparklesAlongItsLineThatAllGoOut) {
  // Level 1 slides nothing, so the tile at (3, 6) is still there to be tapped while the sparkles
  // fly.
  Play(1, SlideRightBoard());
  const Particles& sparks = *Obj("Effects").GetComponent<Particles>();
  EXPECT_EQ(sparks.Live(), 0);
  ASSERT_TRUE(Tap(*TileAt(5, 1)));
  ASSERT_TRUE(Tap(*TileAt(6, 1)));
  hp.RunFrame();
  EXPECT_GE(sparks.Live(), 12) << "a ring at each tile and some along the line";
  // Every sparkle starts on the line's way between the two tiles, give or take a ring's width.
  int nearLine = 0;
  for (GameObject* piece : Obj("Effects").children()) {
    // Leaves out pieces at rest and children that are not sparkles, so what remains can be
    // compared with the number the particles report as live.
    if (!piece->activeSelf() || piece->GetComponent<Image>() == nullptr || piece->name() != "Piece") continue;
    const Vec2 at = piece->anchoredPosition;
    // The box reaches 40 units beyond the two tiles' centres sideways and 40 above and below their
    // row.
    if (at.x > Cell(5, 1).x - 40.0f && at.x < Cell(6, 1).x + 40.0f && std::fabs(at.y - Cell(5, 1).y) < 40.0f) ++nearLine;
  }
  // Equal counts mean that no live sparkle lies outside the box; a count of those inside would not
  // show a stray one.
  EXPECT_EQ(nearLine, sparks.Live());
  ASSERT_TRUE(Tap(*TileAt(3, 6)));
  EXPECT_EQ(board->selectedBox.get(), TileAt(3, 6)) << "the sparkles take no tap";
  hp.RunFor(0.5f);
  EXPECT_EQ(sparks.Live(), 0);
  for (GameObject* piece : Obj("Effects").children()) EXPECT_FALSE(piece->activeSelf());
}

struct RuleCase {
  const char* name;
  int level;
  const char* rule;  // the rule's words, as the catalogs name them
  std::size_t arrows;
};

TEST_F(SceneFeelTest, EachLevelStartsWithItsRuleBannerAndKeepsItsPictureInTheTopBar) {
  const RuleCase cases[] = {
      {"no rule", 1, "no slides", 0},
      {"up", 2, "tiles slide up", 1},
      {"one way", 3, "tiles slide right", 1},
      {"halves", 8, "halves slide together up and down", 2},
      {"two passes", 13, "all slides to the corners", 4},
  };
  // The expected titles are put together from the same pseudo words the scene uses, so a title
  // written straight in English would not match.
  const Words pseudo = Words::Pseudo();
  hp.UseWords(pseudo);
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rule is put into words by itself and then placed in the title, so both parts have to
    // come from the catalog.
    const std::string title = pseudo.Say("Level {n}: {rule}", {{"n", c.level}, {"rule", pseudo.Say(c.rule)}});
    Reload();
    hp.audio().ClearPlayed();
    ASSERT_TRUE(StartAnew("PlayButton"));
    // NextLevel adds one before it deals: for level 8 the game is set to 7, and for level 1 to 0.
    game->level = c.level - 1;
    game->NextLevel();  // deals the level as Next Level would
    hp.RunFrame();
    EXPECT_TRUE(Shown("RuleBanner"));
    EXPECT_EQ(LabelText("RuleTitle"), title);
    EXPECT_EQ(RuleTitle(c.level), title);
    std::size_t shown = 0;
    std::size_t inBar = 0;
    // Four is the most arrows any of these cases has. Going through all four also catches an arrow
    // left showing that the rule does not use.
    for (int i = 0; i < 4; ++i) {
      shown += Shown("RulePictureArrow" + std::to_string(i)) ? 1 : 0;
      inBar += Shown("RuleIconArrow" + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_EQ(shown, c.arrows);
    EXPECT_EQ(inBar, c.arrows);
    EXPECT_EQ(RuleArrows(c.level).size(), c.arrows);
    // Each arrow points the way its half slides, as the player sees it on the canvas.
    for (std::size_t i = 0; i < c.arrows; ++i) {
      const float want = RuleArrows(c.level)[i].degrees;
      for (const std::string picture : {"RulePictureArrow", "RuleIconArrow"}) {
        const Affine placed = hp.engine().WorldTransform(Obj(picture + std::to_string(i)));
        // Angles a full turn apart are the same direction: 270 against -90 differs by 360, and the
        // remainder makes that 0.
        EXPECT_NEAR(std::remainder(placed.RotationDegrees() - want, 360.0f), 0.0f, 0.5f) << picture << i;
      }
    }
    EXPECT_EQ(hp.audio().CountPlayed("sfx_banner"), 1);
    // The banner takes no tap: the tile under it is selected.
    const Box* under = nullptr;
    // Column 7 of row 1 is the middle of the board's width, where the banner lies over the tiles.
    for (const Ref<Box>& box : board->remainingBoxes) {
      if (box->pos.y == 1 && box->pos.x == 7) under = box.get();
    }
    ASSERT_NE(under, nullptr);
    ASSERT_TRUE(Tap(*under));
    EXPECT_EQ(board->selectedBox.get(), under);
    hp.RunFor(RuleBanner::kSeconds + 0.05f);
    EXPECT_FALSE(Shown("RuleBanner"));
    std::size_t kept = 0;
    for (int i = 0; i < 4; ++i) kept += Shown("RuleIconArrow" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(kept, c.arrows) << "the top bar keeps the rule";
    EXPECT_EQ(Shown("RuleIcon"), c.arrows > 0) << "a level without a rule has no picture";
    EXPECT_EQ(Shown("RulePicture"), false) << "gone with its banner";
  }
}

TEST_F(SceneFeelTest, AClearedBoardHasItsMomentBeforeTheLevelCompletePopupGrowsIn) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  // Lets the level's rule banner run out first, so that its time and sound do not mix with those
  // of the cleared board.
  hp.RunFor(RuleBanner::kSeconds);
  LoadBoard({0, 0});  // picture 0 at (0, 0) and (1, 0), nothing else
  hp.RunFrame();
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*TileAt(0, 0)));
  ASSERT_TRUE(Tap(*TileAt(1, 0)));
  hp.RunFor(kAfterMatch + 0.05f);
  ASSERT_TRUE(Shown("PopupComplete")) << "the rules end the level at their time";
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_win"), 1);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_clear"), 1);
  // The popup is active, as the rules want it, but has no size while the moment lasts. That is why
  // Shown is true here and the size is what tells whether the player sees it.
  EXPECT_EQ(hp.engine().WorldSize(Obj("PopupComplete")).x, 0.0f) << "but the popup waits";
  EXPECT_GT(Obj("Effects").GetComponent<Particles>()->Live(), 30) << "confetti over the empty board";
  // The click's own result is left aside; what counts is that the level has not gone up.
  Click("NextLevelButton");
  EXPECT_EQ(game->level, 1) << "a popup not drawn takes no tap";
  hp.RunFor(ClearMoment::kSeconds);
  EXPECT_GT(hp.engine().WorldSize(Obj("PopupComplete")).x, 1000.0f);
  hp.RunFor(0.25f);
  // The card is the popup's last child, and it is the part that is scaled while the popup grows
  // in.
  EXPECT_FLOAT_EQ(Obj("PopupComplete").children().back()->localScale.x, 1.0f) << "the card grew in";
  ASSERT_TRUE(Click("NextLevelButton"));
  EXPECT_EQ(game->level, 2);
}

TEST_F(SceneFeelTest, TheVictoryGetsALongerMomentWithMoreConfettiAndItsFanfare) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  // Level 13 is the last one, so clearing it brings up the win popup instead of the level-complete
  // one.
  game->level = 13;
  LoadBoard({0, 0});
  hp.RunFrame();
  hp.audio().ClearPlayed();
  ASSERT_TRUE(Tap(*TileAt(0, 0)));
  ASSERT_TRUE(Tap(*TileAt(1, 0)));
  hp.RunFor(kAfterMatch + 0.05f);
  ASSERT_TRUE(Shown("PopupWin"));
  EXPECT_EQ(hp.audio().CountPlayed("sfx_victory"), 1);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_clear"), 0);
  EXPECT_GT(Obj("Effects").GetComponent<Particles>()->Live(), 100);
  // By now an ordinary cleared board would have shown its popup; the victory's must still be held
  // back.
  hp.RunFor(ClearMoment::kSeconds + 0.05f);
  EXPECT_EQ(hp.engine().WorldSize(Obj("PopupWin")).x, 0.0f) << "still celebrating";
  // Adds just the difference between the two moments, which takes the total past kVictorySeconds.
  hp.RunFor(ClearMoment::kVictorySeconds - ClearMoment::kSeconds);
  EXPECT_GT(hp.engine().WorldSize(Obj("PopupWin")).x, 1000.0f);
  EXPECT_TRUE(Click(ScenePath("PopupWin", "MainMenuButton")));
}

TEST_F(SceneFeelTest, LeavingForTheMainMenuIsNoClearedBoard) {
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click(ScenePath("PopupPause", "MainMenuButton")));
  hp.RunFor(0.6f);
  EXPECT_EQ(Obj("Effects").GetComponent<Particles>()->Live(), 0);
  EXPECT_EQ(hp.audio().CountPlayed("sfx_clear"), 0);
  // The popup is not open here, but its size shows whether anything holds it at zero, which would
  // hide it at the next cleared board.
  EXPECT_GT(hp.engine().WorldSize(Obj("PopupComplete")).x, 1000.0f) << "nothing is held back";
}

// One ending of a game: the record stored before it, the score it ends with, and what the popup
// may then say.
struct RecordCase {
  const char* name;
  const char* button;  // the main menu's button that starts the game
  const char* recordKey;  // where the mode's record is stored: a best-score key, or the daily table
  int stored;             // 0: none yet
  int score;
  const char* popup;
  const char* badge;      // the ribbon's words, or nullptr when it stays hidden
  const char* bestLine;   // the level-complete card's line, or nullptr when hidden
};

// What a popup claims is what is stored: only a game's end sets a record, in the game's own mode.
// The record to beat under a completed level's score leaves room for the focus ring of Next Level.
TEST_F(SceneFeelTest, TheBestToBeatStaysClearOfNextLevelsFocusRing) {
  hp.prefs().SetInt("HighscoreNormal", 500);
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  LoadBoard({0, 0});
  hp.RunFrame();
  ASSERT_TRUE(Tap(*TileAt(0, 0)));
  ASSERT_TRUE(Tap(*TileAt(1, 0)));
  hp.RunFor(kAfterMatch + ClearMoment::kSeconds + 0.3f);
  ASSERT_TRUE(Shown("PopupComplete/OldBest"));
  const KeyboardPlay* keys = hp.engine().Find<KeyboardPlay>();
  ASSERT_NE(keys, nullptr);
  // Tab is pressed until the button has the focus, so the test does not depend on its place in the
  // order. The limit of 8 keeps a button that cannot be reached from hanging the test.
  for (int i = 0; i < 8 && keys->focusedButton() != &Obj("NextLevelButton"); ++i) hp.PressKey(Key::Tab);
  ASSERT_EQ(keys->focusedButton(), &Obj("NextLevelButton"));
  hp.RunFor(1.0f);  // the card has grown in
  ASSERT_TRUE(Shown("FocusRing"));
  const RectGeometry ring = hp.engine().HitBox(Obj("FocusRing"));
  const RectGeometry best = hp.engine().HitBox(Obj("PopupComplete/OldBest"));
  // Canvas y grows upwards, so y is a box's foot and y + height its top: the line has to start at
  // or above the ring's upper edge.
  EXPECT_GE(best.y, ring.y + ring.height) << "the ring's top " << ring.y + ring.height << ", the line's foot " << best.y;
}

TEST_F(SceneFeelTest, AResultPopupClaimsARecordOnlyWhenTheGamesOwnModeStoresOne) {
  // For a badge the score has to beat the record: 50 over 40 is a new best, 50 over 50 is not.
  // With nothing stored, the first score is called a first record. A completed level claims
  // nothing, even at 600 over 500, because the game goes on.
  const RecordCase cases[] = {
      {"level complete past the record: no claim yet", "PlayButton", "HighscoreNormal", 500, 600, "PopupComplete",
       nullptr, "Best: 500"},
      {"level complete of a first game", "PlayButton", "HighscoreNormal", 0, 600, "PopupComplete", nullptr, nullptr},
      {"timed out, beaten", "TimerButton", "HighscoreTimer", 40, 50, "PopupTimedOut", "New best!", nullptr},
      {"timed out, short", "TimerButton", "HighscoreTimer", 400, 50, "PopupTimedOut", nullptr, nullptr},
      {"timed out, equal", "TimerButton", "HighscoreTimer", 50, 50, "PopupTimedOut", nullptr, nullptr},
      {"first timer game", "TimerButton", "HighscoreTimer", 0, 50, "PopupTimedOut", "First record!", nullptr},
      {"daily against the daily table, not the normal record", "DailyButton", "HighscoreTableDaily", 900, 600,
       "PopupNoShuffle", nullptr, nullptr},
      {"first daily", "DailyButton", "HighscoreTableDaily", 0, 600, "PopupNoShuffle", "First record!", nullptr},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reload();
    // Each case starts without the records of the one before.
    for (const char* key : {"HighscoreNormal", "HighscoreTimer"}) hp.prefs().SetInt(key, 0);
    for (const char* key : {"HighscoreTableNormal", "HighscoreTableTimer", "HighscoreTableDaily", "DailyResults"}) {
      hp.prefs().SetString(key, "");
    }
    const bool daily = std::string(c.button) == "DailyButton";
    // The daily's 600 lies above this normal record of 10 and below the 900 in the daily table, so
    // a comparison with the wrong one would show a badge.
    if (daily) {
      // A normal record far below: a daily must not be compared with it.
      hp.prefs().SetInt("HighscoreNormal", 10);
      if (c.stored > 0) {
        // The daily mode has no single best-score key; its record is the score of a row in a
        // stored table.
        hp.prefs().SetString(c.recordKey, R"([{"score":)" + std::to_string(c.stored) + R"(,"level":3,"date":"2025-12-31"}])");
      }
    } else if (c.stored > 0) {
      hp.prefs().SetInt(c.recordKey, c.stored);
    }
    ASSERT_TRUE(StartAnew(c.button));
    hp.RunFrame();
    game->score = c.score;
    if (std::string(c.popup) == "PopupTimedOut") {
      // Leaves a sliver of time, so that the clock itself runs out and ends the game in the usual
      // way.
      game->timeCount = 0.01f;
    } else if (std::string(c.popup) == "PopupNoShuffle") {
      game->shuffleCount = 0;
      game->OnNoShuffle();
    } else {
      LoadBoard({0, 0});
      hp.RunFrame();
      ASSERT_TRUE(Tap(*TileAt(0, 0)));
      ASSERT_TRUE(Tap(*TileAt(1, 0)));
      // The popup must come up with the case's score and not with what the match made of it: for
      // 600, it stands at 590 for a frame and then at 600.
      game->score = c.score - 10;
      hp.RunFrame();
      game->score = c.score;
    }
    // Long enough for the slowest of the endings: the match, the cleared board's moment and the
    // popup growing in.
    hp.RunFor(kAfterMatch + ClearMoment::kSeconds + 0.3f);
    ASSERT_TRUE(Shown(c.popup));
    // Works both ways: a missing badge fails, and so does one that should have stayed hidden.
    EXPECT_EQ(Shown(ScenePath(c.popup, "NewBest")), c.badge != nullptr);
    if (c.badge != nullptr) {
      EXPECT_EQ(LabelText(ScenePath(c.popup, "NewBest")), c.badge);
    }
    if (std::string(c.popup) == "PopupComplete") {
      EXPECT_EQ(Shown("PopupComplete/OldBest"), c.bestLine != nullptr);
      if (c.bestLine != nullptr) {
        EXPECT_EQ(LabelText("PopupComplete/OldBest"), c.bestLine);
      }
    } else {
      // With 40 stored and 50 scored, the label still says 40 beside the badge. In the first daily
      // it says 0, not the 10 of the normal record.
      EXPECT_EQ(LabelText(ScenePath(c.popup, "HiScoreLabel")), "Hi-Score: " + std::to_string(c.stored))
          << "the rules' label keeps the record from before";
    }
  }
}

// The record a popup announces is the record the main menu shows next, in the same mode.
TEST_F(SceneFeelTest, TheAnnouncedRecordIsTheOneTheMenuThenShows) {
  hp.prefs().SetInt("HighscoreNormal", 300);
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFrame();
  game->score = 420;
  game->shuffleCount = 0;
  game->OnNoShuffle();
  hp.RunFor(0.5f);
  ASSERT_EQ(LabelText("PopupNoShuffle/NewBest"), "New best!");
  ASSERT_TRUE(Click(ScenePath("PopupNoShuffle", "QuitButton")));
  hp.RunFor(0.6f);
  ASSERT_TRUE(Shown("MainMenu"));
  EXPECT_EQ(LabelText("MenuRecords"), "Best: 420      Timer best: 0      Daily streak: 0");
  // Reads the stored table as well as the menu's label, so the two cannot agree on a score that
  // was never saved.
  EXPECT_EQ(HighScoreTable(hp.prefs(), hp.log()).Read(RecordMode::Normal).front().score, 420);
}

TEST_F(SceneFeelTest, TheMainMenuShowsTheRecordsOfBothModesAndTheDailyStreak) {
  EXPECT_EQ(LabelText("MenuRecords"), "Best: 0      Timer best: 0      Daily streak: 0");
  // The menu has already drawn its zeros, so the test plays and comes back to have the line
  // written anew from the stored values.
  hp.prefs().SetInt("HighscoreNormal", 1230);
  hp.prefs().SetInt("HighscoreTimer", 800);
  // The day comes from the platform's own clock, so the result recorded here counts as today's and
  // makes a streak of 1.
  const std::string today = PlayRecords::Today(hp.platform().services());
  ASSERT_TRUE(DailyResults(hp.prefs(), hp.log()).Record(today, {2, 100, 0}));
  ASSERT_TRUE(StartAnew("PlayButton"));
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click(ScenePath("PopupPause", "MainMenuButton")));
  hp.RunFor(0.6f);
  ASSERT_TRUE(Shown("MainMenu"));
  EXPECT_EQ(LabelText("MenuRecords"), "Best: 1230      Timer best: 800      Daily streak: 1");
}

TEST_F(SceneFeelTest, TimerModeShowsTheSecondsLeftBesideTheBar) {
  ASSERT_TRUE(StartAnew("TimerButton"));
  hp.RunFrame();
  EXPECT_TRUE(Shown("TimeLeft"));
  EXPECT_EQ(LabelText("TimeLeft"), "5:00");
  hp.RunFor(1.5f);
  // Seconds are rounded up: 300 less 1.5 is 298.5, shown as 299 or 4:59. In the same way 65.2
  // reads 1:06, and 0.4 reads 0:01.
  EXPECT_EQ(LabelText("TimeLeft"), "4:59");
  game->timeCount = 65.2f;
  hp.RunFrame();
  EXPECT_EQ(LabelText("TimeLeft"), "1:06");
  game->timeCount = 0.4f;
  hp.RunFrame();
  EXPECT_EQ(LabelText("TimeLeft"), "0:01") << "a bar not yet empty never says 0:00";
  Reload();
  ASSERT_TRUE(StartAnew("PlayButton"));
  EXPECT_FALSE(Shown("TimeLeft")) << "normal mode has no clock";
}

TEST(HouseAdTips, SpeakOfTheLevelInPlayOrTheNextOneOnly) {
  // No scene is needed: the tips depend on the level, on whether it is done and on the words in
  // use.
  HeadlessPlatform hp;
  const Words pseudo = Words::Pseudo();
  hp.UseWords(pseudo);
  const std::string rightAfterMatch = pseudo.Say("After every match {rule}", {{"rule", pseudo.Say("tiles slide right")}});
  const struct {
    const char* name;
    // With done set, the tips speak of the level after this one: level 2 done gives the heading
    // and rule of level 3, the same rule as while playing level 3.
    int level;
    bool done;
    std::string heading;
    std::string text;
  } cases[] = {
      {"playing level 3", 3, false, pseudo.Say("Level {n}", {{"n", 3}}), rightAfterMatch},
      {"level 2 done", 2, true, pseudo.Say("Next: Level {n}", {{"n", 3}}), rightAfterMatch},
      {"playing level 1", 1, false, pseudo.Say("Level {n}", {{"n", 1}}), pseudo.Say("The board keeps its gaps")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<HouseAdTip> tips = LevelTips(c.level, c.done);
    // Four tips about the level, at the even places, alternate with the four general ones. After
    // level 13 only those four are left.
    ASSERT_EQ(tips.size(), 8u);
    // Every other tip is the level's; the rest are the general ones, in the same language.
    for (std::size_t i = 0; i < tips.size(); i += 2) {
      EXPECT_EQ(tips[i].heading, c.heading);
      EXPECT_EQ(tips[i].text, c.text);
    }
    EXPECT_EQ(tips[1].heading, pseudo.Say("Timer mode"));
  }
  // After the last level there is no next one to speak of: the general tips only.
  EXPECT_EQ(LevelTips(13, true).size(), 4u);
}

}  // namespace
}  // namespace twinpath::testing
