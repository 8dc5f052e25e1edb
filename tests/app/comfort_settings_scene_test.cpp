// The settings that make the game easier to take in: each switch stores its choice and shows the
// system's wish until pressed; the high-contrast look follows the choice at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/feedback/high_contrast_look.h"
#include "platform/comfort_choices.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// One switch of the settings popup: the path of its object, the preference it writes and a setter
// for the system's wish. An empty setter marks a switch that follows no system wish and so starts
// off.
struct SwitchCase {
  std::string toggle;
  std::string key;
  // The system's wish, where the switch follows one.
  std::function<void(HeadlessOs&, bool)> system;
};

class ComfortSettingsSceneTest : public SceneFixture {};

TEST_F(ComfortSettingsSceneTest, EachSwitchShowsTheSystemsWishUntilPressedThenStoresTheChoice) {
  const std::vector<SwitchCase> cases = {
      {"PopupSettings/ReducedMotionToggle", std::string(kReducedMotionKey),
       [](HeadlessOs& os, bool on) { os.reducedMotion = on; }},
      {"PopupSettings/HighContrastToggle", std::string(kHighContrastKey),
       [](HeadlessOs& os, bool on) { os.highContrast = on; }},
      {"PopupSettings/RelaxedTimerToggle", GameController::kRelaxedTimerKey, nullptr},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.toggle);
    // The system's wish counts only while no choice is stored, so the key has to be absent.
    hp.prefs().DeleteKey(c.key);
    if (c.system) c.system(hp.os(), true);
    ASSERT_TRUE(Click("MainMenu/SettingsButton"));
    hp.RunFrame();
    // A switch that follows the system starts on, so the first press stores 0 and the second 1.
    // The relaxed timer starts off and stores 1, then 0. The -1 default would expose a press that
    // stored nothing.
    const bool followsSystem = static_cast<bool>(c.system);
    EXPECT_EQ(Shown(c.toggle + "/On"), followsSystem) << "before any press";
    ASSERT_TRUE(Click(c.toggle));
    EXPECT_EQ(hp.prefs().GetInt(c.key, -1), followsSystem ? 0 : 1);
    ASSERT_TRUE(Click(c.toggle));
    EXPECT_EQ(hp.prefs().GetInt(c.key, -1), followsSystem ? 1 : 0);
    ASSERT_TRUE(Click("PopupSettings/CloseButton"));
    // Gives the popup time to go before the next pass presses the menu's button.
    hp.RunFor(0.3f);
    // The platform is shared by the cases, so the wish is taken back before the next one.
    if (c.system) c.system(hp.os(), false);
  }
}

TEST_F(ComfortSettingsSceneTest, TheRelaxedTimerSwitchGivesTheNextTimerGameTwiceTheTime) {
  ASSERT_TRUE(Click("MainMenu/SettingsButton"));
  ASSERT_TRUE(Click("PopupSettings/RelaxedTimerToggle"));
  ASSERT_TRUE(Click("PopupSettings/CloseButton"));
  hp.RunFor(0.3f);
  ASSERT_TRUE(StartAnew("TimerButton"));
  EXPECT_EQ(game->mode(), GameMode::RelaxedTimer());
  // A relaxed level lasts 600 seconds: one second on, the bar stands at 599/600, about 0.998, and
  // the label at 9:59.
  hp.RunFor(1.0f);
  EXPECT_NEAR(Obj("TimeBar").GetComponent<Image>()->fillAmount, (600.0f - 1.0f) / 600.0f, 0.01f)
      << "the bar's scale is the relaxed level's";
  EXPECT_EQ(LabelText("TimeLeft"), "9:59");
}

TEST_F(ComfortSettingsSceneTest, HighContrastGivesAPlainBackdropAndEdgesEveryTile) {
  Image& backdrop = *Obj("Background").GetComponent<Image>();
  // Kept from before any switch, to show later that turning the look off brings this very picture
  // back.
  const SpriteRef usual = backdrop.sprite;
  hp.prefs().SetInt(kHighContrastKey, 1);
  hp.RunFrame();
  EXPECT_EQ(backdrop.color, HighContrastLook::kPlainBackdrop) << "on the main menu too";
  hp.prefs().SetInt(kHighContrastKey, 0);
  ASSERT_TRUE(StartAnew("PlayButton"));
  hp.RunFor(1.0f);
  EXPECT_EQ(backdrop.sprite, usual);
  // Counts the edge layers switched on among the direct children of the tiles still on the board.
  // With one to a tile, the count equals the number of tiles.
  const auto edges = [this] {
    int shown = 0;
    for (const Ref<Box>& box : board->remainingBoxes) {
      for (const GameObject* layer : box->gameObject().children()) {
        if (layer->name() == HighContrastLook::kEdgeLayer && layer->activeSelf()) ++shown;
      }
    }
    return shown;
  };
  EXPECT_EQ(edges(), 0);

  hp.prefs().SetInt(kHighContrastKey, 1);
  hp.RunFrame();
  EXPECT_EQ(edges(), static_cast<int>(board->remainingBoxes.size()));
  EXPECT_NE(backdrop.sprite, usual);
  EXPECT_EQ(backdrop.color, HighContrastLook::kPlainBackdrop);
  // A new deal's tiles get theirs too.
  ASSERT_TRUE(Click("ShuffleButton"));
  // The new tiles are made while the setting is already on, so the look has to reach them without
  // a change of the preference.
  game->NextLevel();
  hp.RunFor(1.0f);
  EXPECT_EQ(edges(), static_cast<int>(board->remainingBoxes.size()));

  hp.prefs().SetInt(kHighContrastKey, 0);
  hp.RunFrame();
  EXPECT_EQ(edges(), 0);
  EXPECT_EQ(backdrop.sprite, usual);
}

}  // namespace
}  // namespace twinpath::testing
