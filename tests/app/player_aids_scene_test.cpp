// The player aids' switches in the scene "main": they reach the board and the preferences, and a
// stored choice is there when the scene is built.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/player_aid_settings.h"
#include "platform/memory_preferences.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

class PlayerAidsSceneTest : public SceneFixture {};

TEST_F(PlayerAidsSceneTest, TheSwitchesStartOffAndTurnTheAidsOnForTheBoard) {
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->smartHints);
  EXPECT_FALSE(board->fairDeals);
  ASSERT_TRUE(Click(ScenePath("MainMenu", "SettingsButton")));
  ASSERT_TRUE(Shown("PopupSettings"));
  ASSERT_TRUE(Click(ScenePath("PopupSettings", "SmartHintsToggle")));
  EXPECT_TRUE(board->smartHints);
  EXPECT_EQ(hp.prefs().GetInt(PlayerAidSettings::kSmartHintsKey, -1), 1);
  ASSERT_TRUE(Click(ScenePath("PopupSettings", "FairDealsToggle")));
  EXPECT_TRUE(board->fairDeals);
  EXPECT_EQ(hp.prefs().GetInt(PlayerAidSettings::kFairDealsKey, -1), 1);
  ASSERT_TRUE(Click(ScenePath("PopupSettings", "SmartHintsToggle")));
  EXPECT_FALSE(board->smartHints);
  EXPECT_EQ(hp.prefs().GetInt(PlayerAidSettings::kSmartHintsKey, -1), 0);
}

// The reason a pair fails is the one aid on from the start; its switch shows that and turns it off.
TEST_F(PlayerAidsSceneTest, ShowWhyStartsOnAndItsSwitchTurnsItOff) {
  EXPECT_TRUE(board->showFailReasons);
  ASSERT_TRUE(Click(ScenePath("MainMenu", "SettingsButton")));
  EXPECT_TRUE(Shown(ScenePath("PopupSettings", "ShowWhyToggle/On")));
  ASSERT_TRUE(Click(ScenePath("PopupSettings", "ShowWhyToggle")));
  EXPECT_FALSE(board->showFailReasons);
  EXPECT_EQ(hp.prefs().GetInt(PlayerAidSettings::kShowFailReasonsKey, -1), 0);

  Reload();
  EXPECT_FALSE(board->showFailReasons) << "the stored choice is the board's at the next start";
}

// With smart hints on, a board whose last two pictures can never be joined says so under the board as
// soon as the pair beside them is matched.
TEST_F(PlayerAidsSceneTest, TheNoWayThroughNoticeShowsUnderTheBoard) {
  board->smartHints = true;
  ASSERT_TRUE(Click("PlayButton"));
  std::vector<int> cells = EmptyCells();
  cells[Cell(6, 3)] = 0;
  cells[Cell(7, 3)] = 1;
  cells[Cell(6, 4)] = 1;
  cells[Cell(7, 4)] = 0;
  cells[Cell(2, 1)] = 2;
  cells[Cell(3, 1)] = 2;
  cells[Cell(10, 6)] = 3;
  cells[Cell(12, 6)] = 3;
  LoadBoard(cells);
  EXPECT_FALSE(Shown("DeadEndNotice"));
  ASSERT_TRUE(Tap(*TileAt(2, 1)));
  ASSERT_TRUE(Tap(*TileAt(3, 1)));
  hp.RunFor(0.5f);
  EXPECT_TRUE(Shown("DeadEndNotice"));
  EXPECT_EQ(LabelText("DeadEndNotice"), "No way through any more: a shuffle will be needed");
}

TEST(PlayerAidsSceneStart, AStoredChoiceIsTheBoardsFromTheStart) {
  auto prefs = std::make_unique<MemoryPreferences>();
  prefs->SetInt(PlayerAidSettings::kFairDealsKey, 1);
  SceneRig rig(1, std::move(prefs));
  ASSERT_NE(rig.board, nullptr);
  EXPECT_TRUE(rig.board->fairDeals);
  EXPECT_FALSE(rig.board->smartHints);
}

}  // namespace
}  // namespace twinpath::testing
