#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/move_calculator.h"
#include "named_case.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

// Exact in binary: a step due 0.2 s after a match runs in frame 4; a shrink started by the 0 s step
// advances from frame 2 and ends in frame 6.
constexpr float kFrame = 1.0f / 16.0f;

using Sounds = std::vector<std::string>;

class MatchTest : public BoardFixture {
 protected:
  Sounds Played() { return hp.audio().PlayedNames(); }
  void Frames(int n) { hp.RunFrames(n, kFrame); }
  bool FrameIs(const Box& box, const SpriteRef& sprite) const { return box.boxRender->sprite == sprite; }
};

// Columns 0-1 hold a stuck checkerboard of pictures 1 and 2; pictures 0 and 3 lie side by side.
const std::vector<std::string> kTapBoard = {"1200", "2133"};

struct TapCase {
  const char* name;
  std::vector<Point> taps;
  Point selected;          // (-1, -1): nothing selected
  std::vector<Point> selectedFrames;
  std::vector<Point> removed;
  Sounds sounds;
};

class BoxSelectTest : public ::testing::TestWithParam<TapCase>, public BoardRig {};

TEST_P(BoxSelectTest, TapsSelectMatchOrFail) {
  const TapCase& c = GetParam();
  LoadRows(kTapBoard);
  std::vector<Ref<Box>> tiles;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) tiles.emplace_back(Tile(x, y));
  }
  auto at = [&](Point p) -> Box& { return *tiles[static_cast<std::size_t>(p.y * 4 + p.x)]; };

  for (Point p : c.taps) ASSERT_TRUE(Tap(at(p))) << "the tile's button did not run";

  EXPECT_EQ(hp.audio().PlayedNames(), c.sounds);
  if (c.selected.x < 0) {
    EXPECT_FALSE(board->selectedBox);
  } else {
    EXPECT_EQ(board->selectedBox.get(), &at(c.selected));
  }
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Point p(x, y);
      const bool shownSelected = std::find(c.selectedFrames.begin(), c.selectedFrames.end(), p) !=
                                 c.selectedFrames.end();
      EXPECT_EQ(at(p).boxRender->sprite, shownSelected ? frameSelected : frameNormal)
          << "frame of (" << x << ", " << y << ")";
      const bool gone = std::find(c.removed.begin(), c.removed.end(), p) != c.removed.end();
      EXPECT_EQ(at(p).isDestroyed, gone) << "(" << x << ", " << y << ")";
      EXPECT_EQ(TileAt(x, y) == nullptr, gone) << "(" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(flow.matchSuccesses, c.removed.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BoxSelectTest,
    ::testing::Values(
        TapCase{"FirstTapSelects", {{0, 0}}, {0, 0}, {{0, 0}}, {}, {"sfx_sel1"}},
        TapCase{"SameTileTwiceDeselectsIt",
                {{0, 0}, {0, 0}}, {-1, -1}, {}, {}, {"sfx_sel1", "sfx_sel1"}},
        TapCase{"SameTileThreeTimesSelectsItAgain",
                {{0, 0}, {0, 0}, {0, 0}}, {0, 0}, {{0, 0}}, {}, {"sfx_sel1", "sfx_sel1", "sfx_sel1"}},
        TapCase{"OtherPictureMovesTheSelection",
                {{0, 0}, {1, 0}}, {1, 0}, {{1, 0}}, {}, {"sfx_sel1", "sfx_sel1"}},
        TapCase{"SamePictureWithoutPathFails",
                {{0, 0}, {1, 1}}, {-1, -1}, {}, {}, {"sfx_sel1", "sfx_fail"}},
        TapCase{"SamePictureWithPathMatches",
                {{2, 0}, {3, 0}}, {2, 0}, {{2, 0}}, {{2, 0}, {3, 0}}, {"sfx_sel1", "sfx_sel2"}},
        TapCase{"FailThenNewSelection",
                {{0, 0}, {1, 1}, {2, 1}}, {2, 1}, {{2, 1}}, {}, {"sfx_sel1", "sfx_fail", "sfx_sel1"}}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(MatchTest, TapsWhileNotPlayingAreIgnoredSilently) {
  LoadRows(kTapBoard);
  flow.isPlaying = false;
  ASSERT_TRUE(Tap(Tile(2, 0)));
  Tile(3, 0).Select();
  EXPECT_FALSE(board->selectedBox);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(board->remainingBoxes.size(), 8u);
}

TEST_F(MatchTest, MatchTimelineFrameByFrame) {
  LoadRows({"0011", "2233"});
  board->UpdateBoxesPosition();
  const Ref<Box> b1(Tile(0, 1));
  const Ref<Box> b2(Tile(1, 1));
  b1->Select();
  b2->Select();

  // t = 0: line drawn, both tiles off the board but still shown, score counted, sound played.
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1", "sfx_sel2"}));
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess"}));
  EXPECT_TRUE(lines[1]->gameObject().activeSelf());
  EXPECT_EQ(TileAt(0, 1), nullptr);
  EXPECT_EQ(TileAt(1, 1), nullptr);
  EXPECT_EQ(board->remainingBoxes.size(), 6u);
  EXPECT_EQ(board->quickSameTypeList[2].size(), 0u);
  ASSERT_TRUE(b1 && b2);
  EXPECT_EQ(b1->gameObject().localScale, (Vec3{1.0f, 1.0f, 1.0f}));

  Frames(1);  // the next update starts both shrinks
  ASSERT_TRUE(b1 && b2);
  EXPECT_EQ(b1->gameObject().localScale, (Vec3{1.0f, 1.0f, 1.0f}));
  Frames(1);  // first step of the shrinks: back ease-in swells first
  EXPECT_GT(b1->gameObject().localScale.x, 1.0f);
  EXPECT_GT(b2->gameObject().localScale.x, 1.0f);
  Frames(1);  // 0.1875 s
  EXPECT_TRUE(lines[1]->gameObject().activeSelf());
  EXPECT_EQ(flow.saves, 0);

  Frames(1);  // 0.25 s: line hidden, after-match step done
  EXPECT_FALSE(lines[1]->gameObject().activeSelf());
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "SaveGameState"}));
  ASSERT_TRUE(b1 && b2);

  Frames(1);  // the shrinks are at 0.25 s of 0.3
  ASSERT_TRUE(b1 && b2);
  Frames(1);  // 0.3125 s: both destroyed
  EXPECT_FALSE(b1);
  EXPECT_FALSE(b2);
  EXPECT_FALSE(board->selectedBox);  // the selection pointed at b1 and now counts as none
  Frames(20);
  EXPECT_EQ(flow.saves, 1);
  EXPECT_EQ(flow.levelEnds, 0);
}

TEST_F(MatchTest, TheLastPairEndsTheLevelWithoutRuleOrSave) {
  LoadRows({"....", ".55."});
  flow.level = 2;
  Tile(1, 1).Select();
  Tile(2, 1).Select();
  Frames(3);
  EXPECT_EQ(flow.levelEnds, 0);
  Frames(1);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "OnLevelEnd"}));
  Frames(20);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "OnLevelEnd"}));
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
}

// Before the match, 1 at (0, 0) reaches 1 at (1, 1) through the gap the pair leaves. Level 5 slides
// row 0 left, which turns the remaining four tiles into a stuck checkerboard.
const std::vector<std::string> kDeadEndBoard = {"1002", "21.."};

// The control for the dead ends below: only the rule of level 5 takes the move away.
TEST_F(MatchTest, WithoutARuleTheGapKeepsAMoveAndTheBoardIsSaved) {
  LoadRows(kDeadEndBoard);
  flow.level = 1;  // no rule: the board keeps its gap and a move
  flow.shuffleCount = 0;
  board->CheckMatch(TileAt(1, 0), TileAt(2, 0));
  Frames(4);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "SaveGameState"}));
}

TEST_F(MatchTest, DeadEndWithShufflesLeftSpendsOneShufflesAndSaves) {
  LoadRows(kDeadEndBoard);
  flow.level = 5;
  flow.shuffleCount = 2;
  std::vector<int> atSave;
  flow.onSave = [&] { atSave = Cells(); };
  board->CheckMatch(TileAt(1, 0), TileAt(2, 0));
  Frames(4);

  EXPECT_EQ(flow.calls,
            (std::vector<std::string>{"OnMatchSuccess", "SpendShuffle", "SaveGameState"}));
  EXPECT_EQ(flow.shuffleCount, 1);
  EXPECT_GE(hp.log().CountDebug("Shuffle!!!"), 1);
  // The four tiles stay on the four cells the rule left them on, now with a move.
  const std::vector<int> cells = Cells();
  for (std::size_t k : {0u, 1u, 4u, 5u}) EXPECT_NE(cells[k], -1) << k;
  for (std::size_t k : {2u, 3u, 6u, 7u}) EXPECT_EQ(cells[k], -1) << k;
  EXPECT_EQ(atSave, cells);
  ASSERT_TRUE(board->hint1 && board->hint2);
  EXPECT_TRUE(MoveCalculator::CheckBoxMatch(*board, *board->hint1, *board->hint2).has_value());
  for (const Ref<Box>& b : board->remainingBoxes) {
    EXPECT_EQ(b->gameObject().anchoredPosition, board->CellPosition(b->pos));
  }
}

TEST_F(MatchTest, DeadEndWithoutShufflesEndsTheGameAndDoesNotSave) {
  LoadRows(kDeadEndBoard);
  flow.level = 5;
  flow.shuffleCount = 0;
  const Ref<Box> slider(Tile(3, 0));
  board->CheckMatch(TileAt(1, 0), TileAt(2, 0));
  Frames(4);

  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "OnNoShuffle"}));
  EXPECT_EQ(flow.shuffleCount, 0);
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
  // The board stays as the rule left it, laid out.
  EXPECT_EQ(Cells(), ParseRows({"12..", "21.."}));
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->pos, Point(1, 0));
  EXPECT_EQ(slider->gameObject().anchoredPosition, board->CellPosition(Point(1, 0)));
  Frames(20);
  EXPECT_EQ(flow.saves, 0);
}

TEST_F(MatchTest, TheVanishingPairAndItsPictureIgnoreTaps) {
  LoadRows({"0011", "00.."});
  Box& b1 = Tile(0, 0);
  Box& b2 = Tile(1, 0);
  Box& sameLeft = Tile(0, 1);
  Box& other = Tile(2, 0);
  ASSERT_TRUE(Tap(b1));
  ASSERT_TRUE(Tap(b2));
  ASSERT_EQ(Played(), (Sounds{"sfx_sel1", "sfx_sel2"}));
  hp.audio().ClearPlayed();

  Frames(2);
  b2.Select();        // the second tile of the pair
  sameLeft.Select();  // another tile of the matched picture
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(board->selectedBox.get(), &b1);
  EXPECT_FALSE(FrameIs(sameLeft, frameSelected));
  EXPECT_EQ(board->remainingBoxes.size(), 4u);

  b1.Select();  // the first tile again
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));

  other.Select();  // another picture takes the selection
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1", "sfx_sel1"}));
  EXPECT_TRUE(FrameIs(b1, frameNormal));
  EXPECT_EQ(board->selectedBox.get(), &other);
  EXPECT_TRUE(FrameIs(other, frameSelected));
}

TEST_F(MatchTest, OnceTheFirstTileIsGoneTheSelectionCountsAsNone) {
  LoadRows({"0000", "11.."});
  Tile(0, 0).Select();
  Tile(1, 0).Select();
  Frames(6);
  ASSERT_FALSE(board->selectedBox);
  hp.audio().ClearPlayed();
  Box& next = Tile(2, 0);
  next.Select();
  EXPECT_EQ(board->selectedBox.get(), &next);
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));
}

TEST_F(MatchTest, AutoMatchOfTheHintPairLeavesThePlayersSelection) {
  LoadRows({"0011", "22.."});
  Box& chosen = Tile(0, 1);
  chosen.Select();
  ASSERT_TRUE(MoveCalculator::CheckMoveAvailable(*board));
  ASSERT_TRUE(board->hint1 && board->hint2);
  Box* h1 = board->hint1.get();
  Box* h2 = board->hint2.get();
  hp.audio().ClearPlayed();

  board->CheckMatch(board->hint1.get(), board->hint2.get());

  EXPECT_TRUE(h1->isDestroyed);
  EXPECT_TRUE(h2->isDestroyed);
  EXPECT_EQ(Played(), (Sounds{"sfx_sel2"}));
  EXPECT_EQ(board->selectedBox.get(), &chosen);
  EXPECT_TRUE(FrameIs(chosen, frameSelected));
  EXPECT_EQ(flow.matchSuccesses, 1);

  // Again with the same, now matched, pair: nothing at all.
  board->CheckMatch(h1, h2);
  EXPECT_EQ(Played(), (Sounds{"sfx_sel2"}));
  EXPECT_EQ(flow.matchSuccesses, 1);
}

TEST_F(MatchTest, CheckMatchWithoutTwoLiveTilesDoesNothing) {
  LoadRows({"0011"});
  Box& a = Tile(0, 0);
  const Ref<Box> ref(Tile(2, 0));
  board->CheckMatch(&a, nullptr);
  board->CheckMatch(nullptr, &a);
  board->CheckMatch(nullptr, nullptr);
  board->ClearAll();
  Frames(6);
  ASSERT_FALSE(ref);
  board->CheckMatch(ref.get(), ref.get());
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(flow.matchSuccesses, 0);
}

TEST_F(MatchTest, CheckMatchNeedsTwoDifferentTilesOfOnePicture) {
  // Either would leave a picture an odd number of times: a lone tile can never be cleared.
  struct Case {
    const char* name;
    Point first, second;
  };
  const std::vector<Case> cases = {{"one tile twice", {0, 0}, {0, 0}},
                                   {"two pictures side by side", {1, 0}, {2, 0}}};
  for (const Case& c : cases) {
    LoadRows({"0011"});
    board->CheckMatch(TileAt(c.first.x, c.first.y), TileAt(c.second.x, c.second.y));
    Frames(10);
    EXPECT_TRUE(Played().empty()) << c.name;
    EXPECT_EQ(flow.matchSuccesses, 0) << c.name;
    EXPECT_TRUE(flow.calls.empty()) << c.name;
    EXPECT_EQ(Cells(), ParseRows({"0011"})) << c.name;
    EXPECT_EQ(board->remainingBoxes.size(), 4u) << c.name;
    for (const Ref<Box>& b : board->remainingBoxes) EXPECT_FALSE(b->isDestroyed) << c.name;
  }
}

TEST_F(MatchTest, TheAfterMatchStepTakesTheLevelWhenItRunsAndIgnoresThePause) {
  LoadRows(kDeadEndBoard);
  flow.level = 1;  // at the match: no rule, a move would be left
  flow.shuffleCount = 0;
  board->CheckMatch(TileAt(1, 0), TileAt(2, 0));
  flow.level = 5;  // by the step: row 0 slides left into a dead end
  flow.isPlaying = false;
  Frames(4);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "OnNoShuffle"}));
  EXPECT_EQ(Cells(), ParseRows({"12..", "21.."}));
}

TEST_F(MatchTest, TheLevelEndStepRunsWhilePaused) {
  LoadRows({"44"});
  board->CheckMatch(TileAt(0, 0), TileAt(1, 0));
  flow.isPlaying = false;
  Frames(4);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"OnMatchSuccess", "OnLevelEnd"}));
}

TEST_F(MatchTest, ClearedTilesCannotBeMatchedWithTheNextBoard) {
  LoadRows({"0011"});
  const Ref<Box> oldZero(Tile(0, 0));
  LoadRows({"0..0", "...."});  // a restart: the old tiles still shrink on screen
  Box& newZero = Tile(0, 0);
  ASSERT_TRUE(oldZero);

  oldZero->Select();  // tapping a vanishing tile of the old board: nothing, not even a sound
  EXPECT_FALSE(board->selectedBox);
  EXPECT_TRUE(Played().empty());

  newZero.Select();
  EXPECT_EQ(board->selectedBox.get(), &newZero);
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));
  oldZero->Select();
  EXPECT_EQ(board->selectedBox.get(), &newZero);
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));
  EXPECT_FALSE(newZero.isDestroyed);
  EXPECT_EQ(flow.matchSuccesses, 0);

  // Directly, as an auto-match with a stale pair would.
  board->CheckMatch(oldZero.get(), &newZero);
  board->CheckMatch(&newZero, oldZero.get());
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));
  EXPECT_EQ(flow.matchSuccesses, 0);
}

TEST_F(MatchTest, ASelectionDoesNotSurviveANewDeal) {
  LoadRows({"0011"});
  Box& oldZero = Tile(0, 0);
  oldZero.Select();
  board->hint1 = Tile(2, 0);
  board->hint2 = Tile(3, 0);
  LoadRows({"0..0", "...."});
  hp.audio().ClearPlayed();

  Box& newZero = Tile(3, 0);
  newZero.Select();
  EXPECT_EQ(board->selectedBox.get(), &newZero);
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));
  EXPECT_FALSE(newZero.isDestroyed);

  // The hint pair was forgotten too: an auto-match now finds no tiles.
  board->CheckMatch(board->hint1.get(), board->hint2.get());
  EXPECT_EQ(Played(), (Sounds{"sfx_sel1"}));
  EXPECT_EQ(flow.matchSuccesses, 0);
}

TEST_F(MatchTest, ANewBoardCancelsTheStaleAfterMatchStep) {
  // A dead end at level 5 with shuffles left: the stale step would slide, spend, shuffle and save.
  struct Reset {
    const char* name;
    std::function<void(BoardRig&)> run;
  };
  const std::vector<Reset> resets = {
      {"restart", [](BoardRig& rig) { rig.board->Initialize(2, 2, 30); }},
      // gaps that level 5 would close
      {"reload", [](BoardRig& rig) { rig.board->InitializeLoadedGame(2, 4, {-1, 7, -1, 7, 8, -1, 8, -1}); }},
      {"main menu", [](BoardRig& rig) { rig.board->ClearAll(); }},
  };
  for (const Reset& reset : resets) {
    LoadRows(kDeadEndBoard);
    flow.level = 5;
    flow.shuffleCount = 2;
    board->CheckMatch(TileAt(1, 0), TileAt(2, 0));
    Frames(2);
    reset.run(*this);
    // After the main-menu clear the grid still names the vanishing tiles until they are gone.
    const std::vector<int> after =
        board->remainingBoxes.empty() ? std::vector<int>(Cells().size(), -1) : Cells();
    flow.calls.clear();
    hp.log().Clear();

    Frames(20);

    EXPECT_TRUE(flow.calls.empty()) << reset.name;
    EXPECT_EQ(flow.shuffleCount, 2) << reset.name;
    EXPECT_EQ(Cells(), after) << reset.name;
    EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0) << reset.name;
    for (const auto& line : lines) EXPECT_FALSE(line->gameObject().activeSelf()) << reset.name;
  }
}

TEST_F(MatchTest, ANewDealCancelsTheStaleLevelEndStep) {
  LoadRows({"33"});
  board->CheckMatch(TileAt(0, 0), TileAt(1, 0));
  Frames(1);
  board->Initialize(2, 2, 30);
  flow.calls.clear();
  Frames(20);
  EXPECT_TRUE(flow.calls.empty());
  EXPECT_EQ(board->remainingBoxes.size(), 4u);
}

TEST_F(MatchTest, AnAfterMatchStepOnAnEmptiedBoardDoesNothing) {
  LoadRows({"0011"});
  flow.shuffleCount = 0;
  board->CheckMatch(TileAt(0, 0), TileAt(1, 0));
  Frames(1);
  board->CheckMatch(TileAt(2, 0), TileAt(3, 0));  // empties the board before the first step falls due
  Frames(20);
  EXPECT_EQ(flow.calls,
            (std::vector<std::string>{"OnMatchSuccess", "OnMatchSuccess", "OnLevelEnd"}));
  EXPECT_EQ(hp.log().CountDebug("Shuffle!!!"), 0);
}

TEST_F(MatchTest, TwoQuickMatchesEachGetTheirOwnSteps) {
  LoadRows({"001122"});
  board->CheckMatch(TileAt(0, 0), TileAt(1, 0));
  Frames(1);
  board->CheckMatch(TileAt(2, 0), TileAt(3, 0));
  EXPECT_TRUE(lines[1]->gameObject().activeSelf());
  Frames(3);  // the first match's line step hides the second match's line early
  EXPECT_FALSE(lines[1]->gameObject().activeSelf());
  EXPECT_EQ(flow.saves, 1);
  Frames(1);
  EXPECT_EQ(flow.saves, 2);
  EXPECT_EQ(flow.levelEnds, 0);
  EXPECT_EQ(board->remainingBoxes.size(), 2u);
}

}  // namespace
}  // namespace twinpath::testing
