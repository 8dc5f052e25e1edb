#include <string>

#include "app/scene_fixture.h"
#include "frontend/statistics_screen.h"
#include "frontend/keyboard/keyboard_play.h"
#include "game/daily_results.h"

namespace twinpath::testing {
namespace {

class StatisticsSceneTest : public SceneFixture {
 protected:
  // The scene again, in the test language: its texts are the catalog's, its dates day first and its
  // numbers grouped with an apostrophe.
  void InTheTestLanguage() {
    hp.UseWords(pseudo);
    Reload();
  }
  std::string ShareLine(long long shuffles) const {
    return pseudo.SayCount("TwinPath daily {date}: level {level}, {score} points, {n} shuffle",
                           "TwinPath daily {date}: level {level}, {score} points, {n} shuffles", shuffles,
                           {{"date", "01/01/2026"}, {"level", "1"}, {"score", "10"}});
  }
  const Words pseudo = Words::Pseudo();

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
  InTheTestLanguage();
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
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Reached1")), pseudo.Say("Level {n}", {{"n", 1}}));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Date1")), "01/01/2026");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Share1")), pseudo.Say("{percent}%", {{"percent", 0}}));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Share2")), "-");
  EXPECT_FALSE(Shown(ScenePath("PopupStats", "CopyButton"))) << "only the daily tab copies a result";

  hp.PressBack();
  EXPECT_FALSE(Shown("PopupStats"));
  EXPECT_TRUE(Shown("MainMenu"));
}

TEST_F(StatisticsSceneTest, TheDailyPillPlaysTodaysDealAndCopyResultPutsItsLineOnTheClipboard) {
  InTheTestLanguage();
  ASSERT_TRUE(Click("DailyButton"));
  EXPECT_EQ(game->mode(), GameMode::Daily("2026-01-01"));
  EXPECT_TRUE(board->provenDeals);
  EXPECT_FALSE(Shown("TimeBarBorder"));
  EXPECT_TRUE(Saved().empty()) << "a daily deal is not saved";
  EndTheDailyAndShowItsTab();
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Caption4")), pseudo.Say("Days in a row"));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value4")), "1");
  ASSERT_TRUE(Shown(ScenePath("PopupStats", "CopyButton")));
  EXPECT_FALSE(Shown(ScenePath("PopupStats", "ShareButton"))) << "no share sheet on this system";
  ASSERT_TRUE(Click(ScenePath("PopupStats", "CopyButton")));
  EXPECT_EQ(hp.os().clipboard, ShareLine(0));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), pseudo.Say("Copied!"));
}

// The daily results kept without the stored best run (a damaged store keeps what came before the
// damage): the best days in a row is never fewer than the days in a row shown above it.
TEST_F(StatisticsSceneTest, TheBestDailyRunIsNeverShortOfTheRunShown) {
  hp.prefs().SetString("DailyResults", R"({"2025-12-31": [3, 900, 1], "2026-01-01": [2, 400, 0]})");
  Reload();
  ASSERT_TRUE(Click(ScenePath("MainMenu", "StatsButton")));
  ASSERT_TRUE(Click(ScenePath("PopupStats", "DailyTab")));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value4")), "2");
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "Value5")), "2");
}

// Where the system has a share sheet, Share offers the same line; a refusal says so in a short note,
// a sheet the player closed says nothing.
TEST_F(StatisticsSceneTest, ShareOffersTodaysLineToTheShareSheetAndSaysWhenItIsRefused) {
  hp.os().shareSheet = true;
  InTheTestLanguage();
  ASSERT_TRUE(Click("DailyButton"));
  EndTheDailyAndShowItsTab();
  ASSERT_TRUE(Shown(ScenePath("PopupStats", "ShareButton")));
  ASSERT_TRUE(Click(ScenePath("PopupStats", "ShareButton")));
  EXPECT_EQ(hp.os().shared, ShareLine(0));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), pseudo.Say("Shared!"));

  hp.os().shareOutcome = Os::Offer::Refused;
  ASSERT_TRUE(Click(ScenePath("PopupStats", "ShareButton")));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), pseudo.Say("Could not share"));
  hp.os().shareOutcome = Os::Offer::Cancelled;
  ASSERT_TRUE(Click(ScenePath("PopupStats", "ShareButton")));
  EXPECT_EQ(LabelText(ScenePath("PopupStats", "CopyNote")), "");

  ASSERT_TRUE(Click(ScenePath("PopupStats", "NormalTab")));
  EXPECT_FALSE(Shown(ScenePath("PopupStats", "ShareButton"))) << "only the daily tab shares a result";
}

// Every control of the statistics screen and the Daily pill is reached by the keys alone.
// The selected tab is filled whole, under its caption, so that a focus ring around it hides nothing of
// the choice; the others are plain.
TEST_F(StatisticsSceneTest, TheSelectedTabIsFilledWholeUnderItsCaption) {
  ASSERT_TRUE(Click(ScenePath("MainMenu", "StatsButton")));
  const char* tabs[] = {"Normal", "Timer", "Daily"};
  for (const char* chosen : tabs) {
    SCOPED_TRACE(chosen);
    ASSERT_TRUE(Click(ScenePath("PopupStats", std::string(chosen) + "Tab")));
    for (const char* tab : tabs) {
      const GameObject& pill = Obj(ScenePath("PopupStats", std::string(tab) + "Tab"));
      const GameObject& mark = Obj(ScenePath(std::string(tab) + "Tab", "Mark"));
      EXPECT_EQ(mark.activeInHierarchy(), tab == chosen) << tab;
      EXPECT_EQ(mark.size, pill.size) << tab;
      EXPECT_EQ(mark.anchoredPosition, Vec2{}) << tab;
      const GameObject* caption = pill.children().back();
      EXPECT_NE(caption, &mark) << "the caption is drawn over the fill";
      EXPECT_NE(caption->GetComponent<Label>(), nullptr);
    }
  }
}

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

// The total comes first: 2 of 3 is 66.7 %, shown as 67%. A mean of 130 s over 2 games is 65 s,
// shown as 1:05. A count of zero gives a dash, as there is nothing to divide by.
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
