/*
 * Tests the two player aids, smart hints and fair deals, and the settings component that stores
 * and applies them. The board runs in a rig that counts shuffles, saves and level ends, while a
 * separate Solver or BoardState gives the answer it is held against. Aids and level are set before
 * the board is dealt or loaded, because the first deal and the first hint already depend on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/board_fixture.h"
#include "board/board_state.h"
#include "board/box.h"
#include "board/plain_deal.h"
#include "board/player_aid_settings.h"
#include "board/solver.h"
#include "platform/engine.h"
#include "platform/seeded_random.h"

namespace twinpath {
namespace {

using testing::BoardRig;
using testing::PlainDeal;

// The budget for solves that must end in a definite answer when they judge a finished board.
constexpr SolveBudget kAmple{50'000'000};

// Two matches are open; only picture 4's pair (places 2 and 3) leaves a board that can be cleared.
const std::vector<int> kOneOrderBoard = {3, 5, 1, 0, 2, 4,  //
                                         0, 1, 3, 2, 1, 0,  //
                                         4, 5, 0, 3, 5, 2,  //
                                         4, 2, 3, 5, 4, 1};

TEST(SmartHintsTest, HintIsAPairAfterWhichTheLevelCanStillBeCleared) {
  const BoardState model = BoardState::FromCells(6, 4, kOneOrderBoard, 30);
  // Picture 4, list places 2 and 3: the tiles at (0, 3) and (4, 3), joined below the bottom row.
  // The other open match is places 1 and 2, the touching tiles (0, 2) and (0, 3), which the
  // ordinary search reaches first.
  const TilePair good{4, 2, 3};
  const TilePair usual = *model.FindFirstMove();
  // If both searches chose the same pair, the test could not tell whether the aid was on.
  ASSERT_NE(usual, good);

  for (const bool smart : {false, true}) {
    BoardRig rig;
    rig.board->smartHints = smart;
    // Takes rows before columns, while FromCells above takes columns first.
    ASSERT_TRUE(rig.board->InitializeLoadedGame(4, 6, kOneOrderBoard));
    const TilePair expected = smart ? good : usual;
    ASSERT_NE(rig.board->hint1.get(), nullptr);
    EXPECT_EQ(rig.board->hint1->pos, model.TileAt(expected.picture, expected.first)) << "smart " << smart;
    EXPECT_EQ(rig.board->hint2->pos, model.TileAt(expected.picture, expected.second)) << "smart " << smart;
  }
}

TEST(SmartHintsTest, AfterAMatchTheHintStillLeadsToAClearedLevel) {
  BoardRig rig;
  rig.board->smartHints = true;
  ASSERT_TRUE(rig.board->InitializeLoadedGame(4, 6, kOneOrderBoard));
  // Following the hints clears the level without a shuffle.
  for (int match = 0; match < 12 && !rig.board->remainingBoxes.empty(); ++match) {
    rig.board->CheckMatch(rig.board->hint1.get(), rig.board->hint2.get());
    rig.hp.RunFor(0.5f);
  }
  EXPECT_TRUE(rig.board->remainingBoxes.empty());
  EXPECT_EQ(rig.flow.shufflesSpent, 0);
  EXPECT_EQ(rig.flow.levelEnds, 1);
}

// A player who follows the smart hint is led along the line the first search proved, match by
// match, to a cleared level without a shuffle: each later board is answered from that proof.
TEST(SmartHintsTest, FollowingTheHintsPlaysTheFirstProvenLine) {
  const int level = 3;
  Solver solver;
  BoardState deal;
  SolveResult proof;
  // Goes through the seeds until a deal is proved clearable within Board::kSmartHintWork.
  for (unsigned seed = 1; proof.answer != SolveAnswer::Clearable; ++seed) {
    // A loaded board lists its tiles in reading order.
    deal = BoardState::FromCells(15, 8, PlainDeal(seed).Cells(), 30);
    proof = solver.Solve(deal, level, SolveBudget{Board::kSmartHintWork});
  }

  BoardRig rig;
  rig.flow.level = level;
  rig.board->smartHints = true;
  ASSERT_TRUE(rig.board->InitializeLoadedGame(8, 15, deal.Cells()));
  // The moves name tiles by their place in a picture's list, so board and model must agree on the
  // lists, not just on the cells.
  ASSERT_TRUE(rig.board->state == deal);
  BoardState model = deal;
  for (const TilePair& move : proof.moves) {
    ASSERT_NE(rig.board->hint1.get(), nullptr);
    const Point a = model.TileAt(move.picture, move.first);
    const Point b = model.TileAt(move.picture, move.second);
    const Point h1 = rig.board->hint1->pos;
    const Point h2 = rig.board->hint2->pos;
    // The order within the hint pair doesn't matter, only that it is the proof's next match.
    ASSERT_TRUE((h1 == a && h2 == b) || (h1 == b && h2 == a)) << "after " << (deal.tileCount() - model.tileCount()) / 2 << " matches";
    rig.board->CheckMatch(rig.board->hint1.get(), rig.board->hint2.get());
    rig.hp.RunFor(0.5f);
    // The model repeats what the board does after a match: remove the pair, then slide by the
    // level's rule. Later moves count their places on the slid board. After the last pair there is
    // nothing left to slide.
    model.RemovePair(move);
    if (model.tileCount() > 0) model.Slide(level);
  }
  EXPECT_TRUE(rig.board->remainingBoxes.empty());
  EXPECT_EQ(rig.flow.shufflesSpent, 0);
}


TEST(FairDealsTest, ADealThatCannotBeClearedIsDrawnAgain) {
  Solver solver;
  unsigned deadSeed = 0;
  for (unsigned seed = 1; seed < 400 && deadSeed == 0; ++seed) {
    // Only a definite NotClearable selects a seed; 0 stands for none found, which is why the seeds
    // start at 1.
    if (solver.Solve(PlainDeal(seed), 1, SolveBudget{200'000}).answer == SolveAnswer::NotClearable) deadSeed = seed;
  }
  ASSERT_NE(deadSeed, 0u) << "no dead deal among the seeds";

  {
    // Without the aid this seed yields exactly the dead deal, so the difference seen below comes
    // from fairDeals.
    BoardRig plain(deadSeed);
    plain.board->Initialize(8, 15, 30);
    EXPECT_EQ(plain.Cells(), PlainDeal(deadSeed).Cells());
  }
  BoardRig fair(deadSeed);
  fair.board->fairDeals = true;
  fair.board->Initialize(8, 15, 30);
  EXPECT_NE(fair.Cells(), PlainDeal(deadSeed).Cells());
  EXPECT_EQ(solver.Solve(fair.board->state, 1, kAmple).answer, SolveAnswer::Clearable);
  // However many deals were drawn, the game is saved once.
  EXPECT_EQ(fair.flow.saves, 1);
}

TEST(FairDealsTest, ShufflesAreDrawnUntilTheBoardCanBeCleared) {
  Solver solver;
  for (unsigned seed : {2u, 5u, 8u}) {
    BoardRig rig(seed);
    // Set before the deal, since whether a board can be cleared depends on how its level slides
    // the tiles.
    rig.flow.level = 13;
    rig.board->fairDeals = true;
    rig.board->Initialize(8, 15, 30);
    EXPECT_EQ(solver.Solve(rig.board->state, 13, kAmple).answer, SolveAnswer::Clearable) << "deal, seed " << seed;
    rig.board->ShuffleBoxes();
    EXPECT_EQ(solver.Solve(rig.board->state, 13, kAmple).answer, SolveAnswer::Clearable) << "shuffle, seed " << seed;
  }
}

TEST(PlayerAidSettingsTest, ChoicesAreRememberedAndShown) {
  BoardRig rig;
  // Only the smart hints choice is stored; the missing fair deals entry must read as off.
  rig.hp.prefs().SetInt(PlayerAidSettings::kSmartHintsKey, 1);
  Engine& engine = rig.engine();
  GameObject& screen = engine.CreateObject("Settings");
  PlayerAidSettings& aids = screen.AddComponent<PlayerAidSettings>();
  aids.prefs = &rig.hp.prefs();
  CustomToggle& smart = engine.CreateObject("Smart", &screen).AddComponent<CustomToggle>();
  CustomToggle& fair = engine.CreateObject("Fair", &screen).AddComponent<CustomToggle>();
  aids.board = rig.board;
  aids.smartHintsToggle = smart;
  aids.fairDealsToggle = fair;
  fair.toggleState = true;  // the switch shows what is stored, not what it was built with
  // Awake carries the stored choices to the board and the switches, so all links have to be in
  // place by now.
  engine.RunPendingAwake();

  EXPECT_TRUE(rig.board->smartHints);
  EXPECT_FALSE(rig.board->fairDeals);
  EXPECT_TRUE(smart.toggleState);
  EXPECT_FALSE(fair.toggleState);

  // Connects the switch to the setter, so one Toggle has to reach both the board and the stored
  // value.
  fair.toggleDelegate.Add([&aids](bool on) { aids.SetFairDeals(on); });
  fair.Toggle();
  EXPECT_TRUE(rig.board->fairDeals);
  // The fallback of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(rig.hp.prefs().GetInt(PlayerAidSettings::kFairDealsKey, -1), 1);
  aids.SetSmartHints(false);
  EXPECT_FALSE(rig.board->smartHints);
  EXPECT_EQ(rig.hp.prefs().GetInt(PlayerAidSettings::kSmartHintsKey, -1), 0);
}

TEST(PlayerAidSettingsTest, BothAidsAreOffWithoutStoredChoices) {
  BoardRig rig;
  // Both aids start switched on, so finding them off proves that Awake wrote the defaults. No
  // switches are linked here, and the component has to work without them.
  rig.board->smartHints = true;
  rig.board->fairDeals = true;
  PlayerAidSettings& aids = rig.engine().CreateObject("Settings").AddComponent<PlayerAidSettings>();
  aids.prefs = &rig.hp.prefs();
  aids.board = rig.board;
  rig.engine().RunPendingAwake();
  EXPECT_FALSE(rig.board->smartHints);
  EXPECT_FALSE(rig.board->fairDeals);
}

}  // namespace
}  // namespace twinpath
