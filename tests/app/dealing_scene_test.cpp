// The scene as the window and the page build it: a long deal shows "Dealing..." on the empty board
// until its tiles are laid out, and the tiles take no tap meanwhile.

#include <memory>
#include <string>

#include "app/game_start.h"
#include "board/player_aid_settings.h"
#include "platform/memory_preferences.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// Level 4 done: Continue deals level 5 with fair deals on, a deal of several tries from seed 8.
std::unique_ptr<Preferences> FairDealsAfterLevelFour() {
  auto prefs = std::make_unique<MemoryPreferences>();
  prefs->SetInt(PlayerAidSettings::kFairDealsKey, 1);
  prefs->SetString("SavedGameState",
                   R"({"loadNextLevel":true,"level":4,"hintcount":3,"shufflecount":3,"score":0,)"
                   R"("timeRemain":300.0,"isTimer":true,"rowCount":8,"collumCount":15,"boardData":[]})");
  return prefs;
}

int ShownTiles(const Board& board) {
  int shown = 0;
  for (const Ref<Box>& box : board.remainingBoxes) shown += box->gameObject().activeInHierarchy() ? 1 : 0;
  return shown;
}

TEST(DealingScene, ALongDealShowsDealingOnTheEmptyBoardUntilItsTilesAreLaidOut) {
  SceneRig rig(8, FairDealsAfterLevelFour());
  RegisterGameScenes(rig.hp.engine(), rig.hp.platform().services());
  rig.Reload();
  ASSERT_TRUE(rig.board->dealsInSlices);
  EXPECT_FALSE(rig.Shown("DealingNotice"));

  ASSERT_TRUE(rig.Click("ContinueButton"));
  ASSERT_TRUE(rig.board->Dealing()) << "the case's deal needs more than its first try";
  rig.hp.RunFrame();
  EXPECT_TRUE(rig.Shown("DealingNotice"));
  EXPECT_EQ(rig.LabelText("DealingNotice"), "Dealing...");
  EXPECT_EQ(ShownTiles(*rig.board), 0);
  EXPECT_FALSE(rig.game->isPlaying);
  // The keyboard's Enter reaches a hidden tile as a tap would: it waits too.
  rig.hp.log().Clear();
  rig.board->BoxSelect(*rig.board->remainingBoxes.front());
  EXPECT_EQ(rig.board->selectedBox.get(), nullptr);
  EXPECT_EQ(rig.hp.log().CountDebug("Tap is ignored: the tiles are still being dealt"), 1);

  for (int frame = 0; frame < 1000 && rig.board->Dealing(); ++frame) rig.hp.RunFrame();
  ASSERT_FALSE(rig.board->Dealing());
  rig.hp.RunFrame();
  EXPECT_FALSE(rig.Shown("DealingNotice"));
  EXPECT_EQ(ShownTiles(*rig.board), 120);
  EXPECT_TRUE(rig.game->isPlaying);
  EXPECT_EQ(rig.game->level, 5);
  EXPECT_TRUE(rig.SavedRecord().has_value() && !rig.SavedRecord()->loadNextLevel) << "level 5's board saved";
}

}  // namespace
}  // namespace twinpath::testing
