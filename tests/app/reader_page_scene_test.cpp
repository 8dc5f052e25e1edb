#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_fixture.h"
#include "named_case.h"
#include "platform/reader_page.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

class ReaderPageSceneTest : public SceneFixture {
 protected:
  ReaderPage Read() { return ReadPage(hp.engine(), Letterbox::Fit(hp.engine().canvasSize(), {1280.0f, 720.0f})); }
  static std::vector<std::string> Names(const ReaderPage& page) {
    std::vector<std::string> names;
    for (const auto& button : page.buttons) names.push_back(button.name);
    return names;
  }
  static bool Has(const ReaderPage& page, const std::string& name) {
    const std::vector<std::string> names = Names(page);
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

// The main menu's buttons, the icon-only ones by their names, each over where it is drawn.
TEST_F(ReaderPageSceneTest, TheMenuHasEveryShownButtonNamedAndPlaced) {
  const ReaderPage page = Read();
  for (const char* name : {"Play", "Timer", "Daily", "Statistics", "Rate us", "Settings"}) {
    EXPECT_TRUE(Has(page, name)) << name;
  }
  EXPECT_TRUE(page.grids.empty());
  for (const auto& button : page.buttons) EXPECT_FALSE(button.name.empty());
  const auto play = std::find_if(page.buttons.begin(), page.buttons.end(), [](const auto& b) { return b.name == "Play"; });
  ASSERT_NE(play, page.buttons.end());
  const Vec2 centre = hp.engine().WorldCenter(Obj("PlayButton"));
  EXPECT_NEAR(play->place.x + play->place.w * 0.5f, 640.0f + centre.x, 1.0f);
  EXPECT_NEAR(play->place.y + play->place.h * 0.5f, 360.0f - centre.y, 1.0f);
}

// In play: the side column's buttons with their counts, and the board as 8 rows of 15 named cells
// after them; a popup leaves only what can be pressed on it.
TEST_F(ReaderPageSceneTest, InPlayTheBoardIsAGridAfterTheButtonsAndAPopupCoversThem) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFor(1.0f);
  ReaderPage page = Read();
  EXPECT_TRUE(Has(page, "Hint, " + LabelText("HintCount") + " left"));
  EXPECT_TRUE(Has(page, "Pause"));
  ASSERT_EQ(page.grids.size(), 1u);
  EXPECT_EQ(page.grids[0].rows, 8);
  EXPECT_EQ(page.grids[0].cols, 15);
  EXPECT_EQ(page.grids[0].cells.size(), 120u);
  EXPECT_EQ(page.grids[0].name, "Board");
  EXPECT_FALSE(Has(page, ""));  // no tile counted as a button

  ASSERT_TRUE(Click("PauseButton"));
  hp.RunFor(0.5f);
  page = Read();
  EXPECT_EQ(Names(page), (std::vector<std::string>{"Resume", "Restart", "Main Menu"}));
}

// A press on two cells of the grid is two taps on those tiles: a pair they make is matched.
TEST_F(ReaderPageSceneTest, PressingTwoCellsMatchesTheirPair) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFor(1.0f);
  const ReaderPage page = Read();
  ASSERT_EQ(page.grids.size(), 1u);
  const auto [a, b] = ConnectablePair();
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_TRUE(hp.Click(GridCellCentre(hp.engine(), page.grids[0], a->pos.x, a->pos.y)));
  EXPECT_TRUE(hp.Click(GridCellCentre(hp.engine(), page.grids[0], b->pos.x, b->pos.y)));
  hp.RunFor(0.5f);
  EXPECT_EQ(game->score, 10);
}

// The keyboard's focus is the reader's: the one button its ring is on, moving as Tab moves it.
TEST_F(ReaderPageSceneTest, TheKeyboardsFocusIsMarkedOnOneButton) {
  auto focusedNames = [this] {
    std::vector<std::string> names;
    for (const auto& button : Read().buttons) {
      if (button.focused) names.push_back(button.name);
    }
    return names;
  };
  EXPECT_TRUE(focusedNames().empty());
  hp.PressKey(Key::Tab);  // shows the ring on the first button
  EXPECT_EQ(focusedNames(), std::vector<std::string>{"Play"});
  hp.PressKey(Key::Tab);
  EXPECT_EQ(focusedNames(), std::vector<std::string>{"Timer"});
  hp.ClickObject(Obj("MainMenu/SettingsButton"));  // the mouse takes over: the ring goes
  hp.RunFrame();
  EXPECT_TRUE(focusedNames().empty());
}

struct ScreenCase {
  const char* name;
  void (*open)(SceneRig&);
};

class EveryScreenTest : public SceneFixture, public ::testing::WithParamInterface<ScreenCase> {};

// On every screen each button a tap could press says what it is.
TEST_P(EveryScreenTest, NamesEveryButtonItShows) {
  GetParam().open(*this);
  hp.RunFor(0.6f);
  const ReaderPage page = ReadPage(hp.engine(), Letterbox::Fit(hp.engine().canvasSize(), {1280.0f, 720.0f}));
  ASSERT_FALSE(page.buttons.empty());
  for (const auto& button : page.buttons) {
    const GameObject* object = button.object.get();
    EXPECT_FALSE(button.name.empty()) << (object != nullptr ? object->name() : "?");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreenTest,
    ::testing::Values(ScreenCase{"MainMenu", [](SceneRig&) {}},
                      ScreenCase{"Settings", [](SceneRig& r) { ASSERT_TRUE(r.Click("MainMenu/SettingsButton")); }},
                      ScreenCase{"Statistics", [](SceneRig& r) { ASSERT_TRUE(r.Click("MainMenu/StatsButton")); }},
                      ScreenCase{"Rate", [](SceneRig& r) { ASSERT_TRUE(r.Click("MainMenu/RateButton")); }},
                      ScreenCase{"Play", [](SceneRig& r) { ASSERT_TRUE(r.Click("PlayButton")); }},
                      ScreenCase{"Pause",
                                 [](SceneRig& r) {
                                   ASSERT_TRUE(r.Click("PlayButton"));
                                   r.hp.RunFor(0.5f);
                                   ASSERT_TRUE(r.Click("PauseButton"));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath::testing
