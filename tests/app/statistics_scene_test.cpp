#include <string>

#include "app/scene_fixture.h"
#include "frontend/statistics_screen.h"
#include "frontend/keyboard/keyboard_play.h"
#include "game/daily_results.h"

namespace twinpath::testing {
namespace {

class StatisticsSceneTest : public SceneFixture {
 protected:
  // The daily deal under way ended after one pair (no shuffle left), then its statistics tab.
  void EndTheDailyAndShowItsTab() {
    TapHintPair();
    hp.RunFor(0.5f);
    game->OnNoShuffle();
    ASSERT_TRUE(Click(ScenePath("PopupNoShuffle", "QuitButton")));
    hp.RunFor(0.6f);
    ASSERT_TRUE(Click(ScenePath("MainMenu", "StatsButton")));
    ASSERT_TRUE(Click(ScenePath("PopupStats", "DailyTab")));
  }
};

TEST_F(StatisticsSceneTest, AFinishedGameShowsOnItsModesTabWithItsPlaceInTheBestTen) {
  ASSERT_TRUE(Click("TimerButton"));
  game->score = 640;
  game->OnTimedOut();
  ASSERT_TRUE(Click(ScenePath("PopupTimedOut", "MainMenuButton")));
  hp.RunFor(0.6f);
  ASSERT_TRUE(Shown("MainMenu"));

  ASSERT_TRUE(Click(ScenePath("MainMenu", "StatsButton")));
  ASSERT_TRUE(Shown("PopupStats"));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value0")), "0") << "the normal tab first";
  ASSERT_TRUE(Click(ScenePath("PopupStats", "TimerTab")));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value0")), "1");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value2")), "640");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value3")), "1");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Score1")), "640");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Reached1")), "Level 1");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Date1")), "2026-01-01");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Share1")), "0%");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Share2")), "-");
  EXPECT_FALSE(Shown(ScenePath("PopupStats", "CopyButton"))) << "only the daily tab copies a result";

  hp.PressBack();
  EXPECT_FALSE(Shown("PopupStats"));
  EXPECT_TRUE(Shown("MainMenu"));
}

TEST_F(StatisticsSceneTest, TheDailyPillPlaysTodaysDealAndCopyResultPutsItsLineOnTheClipboard) {
  ASSERT_TRUE(Click("DailyButton"));
  EXPECT_EQ(game->mode(), GameMode::Daily("2026-01-01"));
  EXPECT_TRUE(board->provenDeals);
  EXPECT_FALSE(Shown("TimeBarBorder"));
  EXPECT_TRUE(Saved().empty()) << "a daily deal is not saved";
  EndTheDailyAndShowItsTab();
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Caption4")), "Days in a row");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value4")), "1");
  ASSERT_TRUE(Shown(ScenePath("PopupStats", "CopyButton")));
  EXPECT_FALSE(Shown(ScenePath("PopupStats", "ShareButton"))) << "no share sheet on this system";
  ASSERT_TRUE(Click(ScenePath("PopupStats", "CopyButton")));
  EXPECT_EQ(hp.os().clipboard, "TwinPath daily 2026-01-01: level 1, 10 points, 0 shuffles");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), "Copied!");
}

// Where the system has a share sheet, Share offers the same line; a refusal says so in a short note,
// a sheet the player closed says nothing.
TEST_F(StatisticsSceneTest, ShareOffersTodaysLineToTheShareSheetAndSaysWhenItIsRefused) {
  hp.os().shareSheet = true;
  ASSERT_TRUE(Click("DailyButton"));
  EndTheDailyAndShowItsTab();
  ASSERT_TRUE(Shown(ScenePath("PopupStats", "ShareButton")));
  ASSERT_TRUE(Click(ScenePath("PopupStats", "ShareButton")));
  EXPECT_EQ(hp.os().shared, "TwinPath daily 2026-01-01: level 1, 10 points, 0 shuffles");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), "Shared!");

  hp.os().shareOutcome = Os::Offer::Refused;
  ASSERT_TRUE(Click(ScenePath("PopupStats", "ShareButton")));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), "Could not share");
  hp.os().shareOutcome = Os::Offer::Cancelled;
  ASSERT_TRUE(Click(ScenePath("PopupStats", "ShareButton")));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), "");

  ASSERT_TRUE(Click(ScenePath("PopupStats", "NormalTab")));
  EXPECT_FALSE(Shown(ScenePath("PopupStats", "ShareButton"))) << "only the daily tab shares a result";
}

// Every control of the statistics screen and the Daily pill is reached by the keys alone.
TEST_F(StatisticsSceneTest, TheKeysOpenTheScreenWalkItsTabsAndStartTheDailyDeal) {
  const KeyboardPlay& keys = *hp.engine().Find<KeyboardPlay>();
  const auto focused = [&keys] {
    const GameObject* button = keys.focusedButton();
    return button != nullptr ? button->name() : std::string("<none>");
  };
  const auto tabTo = [&](const std::string& name) {
    for (int i = 0; i < 40 && focused() != name; ++i) hp.PressKey(Key::Tab);
    return focused() == name;
  };
  ASSERT_TRUE(tabTo(ScenePath("MainMenu", "StatsButton")));
  hp.PressKey(Key::Enter);
  ASSERT_TRUE(Shown("PopupStats"));
  ASSERT_TRUE(tabTo(ScenePath("PopupStats", "DailyTab")));
  hp.PressKey(Key::Enter);
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Caption4")), "Days in a row");
  ASSERT_TRUE(tabTo(ScenePath("PopupStats", "CloseButton")));
  hp.PressKey(Key::Space);
  EXPECT_FALSE(Shown("PopupStats"));

  ASSERT_TRUE(tabTo("DailyButton"));
  hp.PressKey(Key::Enter);
  EXPECT_EQ(game->mode(), GameMode::Daily("2026-01-01"));
  EXPECT_TRUE(game->isPlaying);
}

TEST(StatisticsScreenText, SharesAndMeanTimes) {
  EXPECT_EQ(StatisticsScreen::Share(0, 0), "-");
  EXPECT_EQ(StatisticsScreen::Share(3, 2), "67%");
  EXPECT_EQ(StatisticsScreen::Share(4, 4), "100%");
  EXPECT_EQ(StatisticsScreen::MeanTime(0.0, 0), "-");
  EXPECT_EQ(StatisticsScreen::MeanTime(130.0, 2), "1:05");
  EXPECT_EQ(StatisticsScreen::MeanTime(7.4, 1), "0:07");
}

}  // namespace
}  // namespace twinpath::testing
