// What moves in the scene "main" and what keeps still.

#include <gtest/gtest.h>

#include "frontend/feedback/time_bar_colour.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

class SceneMotionTest : public SceneFixture {};

// Runs the same check for both popups in turn: each pass opens one, finds the decorations frozen,
// closes it and leaves the star turning again, which is the state the next pass starts from.
TEST_F(SceneMotionTest, MenuDecorationsMoveAndKeepStillWhileASettingsOrRatePopupAsks) {
  GameObject& star = Obj("MenuStar");
  Image& sparkle = *Obj("MenuSparkleLeft").GetComponent<Image>();
  hp.RunFor(0.9f);
  EXPECT_GT(star.rotation, 30.0f) << "the star turns";
  EXPECT_LT(sparkle.color.a, 0.7f) << "the sparkle fades";
  for (const char* opener : {"MainMenu/SettingsButton", "MainMenu/RateButton"}) {
    SCOPED_TRACE(opener);
    ASSERT_TRUE(Click(opener));
    hp.RunFrame();
    // Taken one frame after the popup opens and compared for exact equality a second later, so a
    // single further animation step would show.
    const float turned = star.rotation;
    const float alpha = sparkle.color.a;
    hp.RunFor(1.0f);
    EXPECT_EQ(star.rotation, turned);
    EXPECT_EQ(sparkle.color.a, alpha);
    ASSERT_TRUE(Click(std::string(opener) == "MainMenu/SettingsButton" ? "PopupSettings/CloseButton"
                                                                        : "PopupRate/CloseButton"));
    hp.RunFrame();
    // Only one frame after closing, a rotation within 2 degrees of zero means the turn restarts
    // instead of resuming from `turned`.
    EXPECT_NEAR(star.rotation, 0.0f, 2.0f) << "starts over from its rest";
    hp.RunFor(0.9f);
    EXPECT_GT(star.rotation, 30.0f) << "and turns again";
  }
}

TEST_F(SceneMotionTest, APopupsCardGrowsInAndItsButtonsTakeTapsWhileItGrows) {
  ASSERT_TRUE(Click("PlayButton"));
  ASSERT_TRUE(Click("PauseButton"));
  // The card is found as the popup's last child, so a child added after it would be measured in
  // its place.
  GameObject& card = *Obj("PopupPause").children().back();
  // No frame has run since the click, so this is the scale the card is given on opening.
  EXPECT_FLOAT_EQ(card.localScale.x, 0.85f);
  EXPECT_FLOAT_EQ(Obj("PopupPause").localScale.x, 1.0f) << "the dim covers the whole screen at once";
  hp.RunFor(0.25f);
  EXPECT_FLOAT_EQ(card.localScale.x, 1.0f);
  ASSERT_TRUE(Click("ResumeButton"));
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_TRUE(Click("ResumeButton")) << "a tap on a growing card lands where the button is drawn";
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(SceneMotionTest, ATappedButtonDipsAndTheScoreGivesAPunchWhenItRises) {
  ASSERT_TRUE(Click("PlayButton"));
  ASSERT_TRUE(Click("HintButton"));
  hp.RunFrames(3);
  EXPECT_LT(Obj("HintButton").localScale.x, 1.0f);
  hp.RunFor(0.2f);
  EXPECT_FLOAT_EQ(Obj("HintButton").localScale.x, 1.0f);
  TapHintPair();
  // The punch is measured while it is still under way; 0.4 s later the scale must be back at
  // exactly 1.
  hp.RunFrames(2);
  EXPECT_GT(Obj("ScoreLabel").localScale.x, 1.1f);
  hp.RunFor(0.4f);
  EXPECT_FLOAT_EQ(Obj("ScoreLabel").localScale.x, 1.0f);
}

TEST_F(SceneMotionTest, TheTimeBarTurnsAmberThenRedAsTheLevelRunsOut) {
  ASSERT_TRUE(Click("TimerButton"));
  const Image& bar = *Obj("TimeBar").GetComponent<Image>();
  hp.RunFrame();
  EXPECT_EQ(bar.color, TimeBarColour::kPlenty);
  // Writing the time left changes nothing on screen until the next frame recolours the bar, hence
  // a frame before each check.
  game->timeCount = 50.0f;
  hp.RunFrame();
  EXPECT_EQ(bar.color, TimeBarColour::kHurry);
  game->timeCount = 10.0f;
  hp.RunFrame();
  EXPECT_EQ(bar.color, TimeBarColour::kLast);
}

}  // namespace
}  // namespace twinpath::testing
