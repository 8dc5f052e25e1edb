// The scene "loading" on a headless platform: what it shows, that it moves, and that it gives way to
// the main menu.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/game_start.h"
#include "app/scene_loading.h"
#include "app/scene_main.h"
#include "frontend/menu_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// Runs the loading scene on a headless platform and checks its movement, its change to the main
// menu and the size of its tile pictures. Each test gets a freshly launched game and moves its
// time on with hp, so what is seen depends on the seconds run so far. The scene lasts two seconds:
// objects fetched from it may be used only before that, and the main menu's only after.
class LoadingScreenTest : public ::testing::Test {
 protected:
  // The catalogue goes in before the launch, so the pictures are known when the first scene
  // starts.
  LoadingScreenTest() {
    hp.assets().SetCatalogue(ArtCatalogue());
    LaunchGame(hp.platform());
  }
  // Throws on a missing object, which fails the test with the name in the message. Where absence
  // is the expected result, the tests ask the engine directly.
  GameObject& Obj(std::string_view name) {
    GameObject* object = hp.engine().FindObject(name);
    if (object == nullptr) throw std::runtime_error("no object named " + std::string(name));
    return *object;
  }

  HeadlessPlatform hp;
};

TEST_F(LoadingScreenTest, DecorationsMoveWhileItShows) {
  GameObject& emblem = Obj("Emblem");
  GameObject& sparkle = Obj("Sparkle");
  Image& glint = *Obj("Sparkle/Glint").GetComponent<Image>();
  Image& progress = *Obj("ProgressFill").GetComponent<Image>();
  GameObject& title = Obj("Title");
  // Taken before any frame has run, as the height that the floating is measured against.
  const float restingY = emblem.anchoredPosition.y;
  hp.RunFrame();
  EXPECT_LT(title.localScale.x, 0.97f) << "the name starts a little small";
  hp.RunFor(0.9f);
  EXPECT_GT(title.localScale.x, 0.99f) << "and swells";
  const float raisedY = emblem.anchoredPosition.y;
  EXPECT_GT(raisedY, restingY + 5.0f) << "the emblem floats up";
  EXPECT_GT(sparkle.rotation, 60.0f) << "the sparkle turns";
  EXPECT_LT(glint.color.a, 0.5f) << "the glint fades";
  // About 0.9 of 2 seconds have passed, which is 0.45 of the bar.
  EXPECT_NEAR(progress.fillAmount, 0.45f, 0.03f) << "the bar fills over the two seconds";
  // Brings the total to about 1.8 seconds, still inside the loading scene, so the references taken
  // above remain usable.
  hp.RunFor(0.9f);
  EXPECT_LT(emblem.anchoredPosition.y, raisedY) << "and floats back down";
  EXPECT_GT(glint.color.a, 0.8f) << "and shines again";
}

TEST_F(LoadingScreenTest, TheGameStartsOnItAndItGivesWayToTheMainMenuAfterTwoSeconds) {
  EXPECT_EQ(hp.engine().activeScene(), kLoadingSceneName);
  // The two checks stand on either side of the change: 1.9 seconds is just before it and 2.1 just
  // after.
  hp.RunFor(1.9f);
  EXPECT_EQ(hp.engine().activeScene(), kLoadingSceneName);
  EXPECT_EQ(hp.engine().Find<MenuController>(), nullptr);
  hp.RunFor(0.2f);
  EXPECT_EQ(hp.engine().activeScene(), kMainSceneName);
  EXPECT_EQ(hp.engine().FindObject("LoadingScreen"), nullptr);
  hp.RunFrame();  // the menu shows before its first frame
  ASSERT_NE(hp.engine().FindObject("MainMenu"), nullptr);
  EXPECT_TRUE(Obj("MainMenu").activeInHierarchy());
  EXPECT_TRUE(hp.log().errors().empty());
}

// The shown tile pictures (not the tiles' bodies) drawn more than a little larger than they are made:
// stretched, they look blocky.
std::vector<std::string> StretchedTilePictures(const Engine& engine) {
  std::vector<std::string> stretched;
  for (const Image* image : engine.FindAll<Image>()) {
    const Sprite* sprite = image->sprite.get();
    if (sprite == nullptr || !image->gameObject().activeInHierarchy()) continue;
    const bool tileBody = sprite->name == "tile/face" || sprite->name == "tile/selected" || sprite->name == "tile/hint";
    // The prefix test keeps only sprites named under "tile/"; the three bodies are left out of the
    // size rule.
    if (sprite->name.rfind("tile/", 0) != 0 || tileBody) continue;
    const Vec2 drawn = engine.WorldSize(image->gameObject());
    // The side in world units at which the picture is drawn unscaled. A sprite 100 pixels wide at
    // 100 pixels per unit is made for 1 unit and is listed once drawn above 1.05. The width serves
    // for both directions, which takes the pictures to be square.
    const float madeSide = static_cast<float>(sprite->width) / sprite->pixelsPerUnit;
    if (drawn.x > madeSide * 1.05f || drawn.y > madeSide * 1.05f) {
      stretched.push_back(image->gameObject().name() + " (" + sprite->name + ")");
    }
  }
  return stretched;
}

TEST_F(LoadingScreenTest, ItsTilesAndTheMainMenusShowPicturesMadeAtTheirSize) {
  hp.RunFrame();
  // Comparing with an empty list, not just asking whether it is empty, makes a failure print the
  // stretched pictures.
  EXPECT_EQ(StretchedTilePictures(hp.engine()), std::vector<std::string>{}) << "on the loading screen";
  hp.RunFor(2.2f);
  ASSERT_TRUE(Obj("MainMenu").activeInHierarchy());
  EXPECT_EQ(StretchedTilePictures(hp.engine()), std::vector<std::string>{}) << "on the main menu";
  EXPECT_TRUE(hp.log().errors().empty());
}

}  // namespace
}  // namespace twinpath
