// One press is one action in the main scene: quick repeated clicks spend nothing twice, a hint goes
// when its tiles stop connecting, the back key and the keyboard's focus deal with an ad first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/house_ads.h"
#include "app/scene_fixture.h"
#include "frontend/keyboard/keyboard_play.h"
#include "platform/ads/offline_ad_service.h"

namespace twinpath {
namespace {

using testing::SceneFixture;
using testing::SceneRig;

// Drives the main scene with simulated clicks, taps and keys, then checks the counters, the score,
// the tiles' sprites and what is shown. One fixture repeats clicks faster than the animations play
// out; the other puts an ad over the scene and checks where the back key and the focus go. The
// waits between steps are part of each case: they decide whether a click lands during an animation
// or after it.
constexpr float kQuickClick = 0.05f;  // six clicks in 0.3 s

class QuickClicks : public SceneFixture {
 protected:
  // Time also runs after the last click, so 6 clicks take 6 x 0.05 = 0.3 s. A failed click ends
  // this helper but not the test that called it.
  void ClickTimes(std::string_view name, int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(Click(name));
      hp.RunFor(kQuickClick);
    }
  }
  // Judged by the sprite the tile draws now, not by the board's record of the hinted pair. A tile
  // without a renderer counts as not hinted.
  static bool Hinted(const Box& box) { return box.boxRender && box.boxRender->sprite == box.boxHint; }
  int TilesShowingTheHint() const {
    int n = 0;
    // An entry can be an empty reference, so it is tested before Hinted dereferences it.
    for (const Ref<Box>& box : board->remainingBoxes) n += box && Hinted(*box);
    return n;
  }
};

TEST_F(QuickClicks, SixClicksOnHintSpendOneHintOnThePairShowing) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  ClickTimes("HintButton", 6);
  EXPECT_EQ(game->hintCount, 2);
  EXPECT_EQ(TilesShowingTheHint(), 2);
  // The first click spends the hint, and each of the other five must be turned down with this
  // message.
  EXPECT_EQ(hp.log().CountDebug("Hint is ignored: the pair it showed is still showing"), 5);
}

TEST_F(QuickClicks, SixClicksOnShuffleSpendOneShuffleWhileItPlaysOut) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  ClickTimes("ShuffleButton", 6);
  EXPECT_EQ(game->shuffleCount, 2);
  hp.RunFor(0.5f);
  ClickTimes("ShuffleButton", 1);
  EXPECT_EQ(game->shuffleCount, 1) << "once it has played out, the next click shuffles";
}

TEST_F(QuickClicks, AutoMatchWaitsForAShuffleOrAMatchPlayingOut) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  ASSERT_TRUE(Click("ShuffleButton"));
  ClickTimes("AutoButton", 4);  // 0.2 s: the tiles are still on their way
  EXPECT_EQ(game->score, 0);
  // With the 0.2 s of clicks this makes 0.5 s since the shuffle, the same wait after which the
  // shuffle test expects the tiles to have settled.
  hp.RunFor(0.3f);
  ClickTimes("AutoButton", 3);  // the first one matches; the others come before it has settled
  EXPECT_EQ(game->score, 10);
  hp.RunFor(0.3f);
  ClickTimes("AutoButton", 1);
  EXPECT_EQ(game->score, 20);
}

TEST_F(QuickClicks, AShuffleTakesTheHintAway) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  ASSERT_TRUE(Click("HintButton"));
  ASSERT_EQ(TilesShowingTheHint(), 2);
  ASSERT_TRUE(Click("ShuffleButton"));
  EXPECT_EQ(TilesShowingTheHint(), 0);
}

// On levels whose tiles slide, a shown hint stays only on a pair that still connects after the slide.
TEST_F(QuickClicks, AfterASlideTheHintLooksOnlyOnAPairThatStillConnects) {
  ASSERT_TRUE(Click("PlayButton"));
  int disconnected = 0;
  // Stops after three pairs taken apart, or after 80 rounds if slides seldom do it. A round that
  // only shuffles counts as well.
  for (int match = 0; match < 80 && disconnected < 3; ++match) {
    // Runs through levels 2 to 13 on the same board: round 0 gives 2, round 11 gives 13, round 12
    // gives 2 again.
    game->level = 2 + match % 12;
    // Refilled each round so that the hint button cannot run out during the loop.
    game->hintCount = 99;
    hp.RunFor(0.5f);
    if (board->remainingBoxes.size() < 8) break;
    if (TilesShowingTheHint() == 0) {
      ASSERT_TRUE(Click("HintButton"));
    }
    // Held here because the match below may change the board's own hint fields, and the checks
    // after it must look at the same two tiles.
    const Ref<Box> first = board->hint1;
    const Ref<Box> second = board->hint2;
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Hinted(*first) && Hinted(*second));
    auto [a, b] = ConnectablePair(first.get(), second.get());
    // The round needs a pair with another boxID, so that the match leaves the hinted tiles on the
    // board. Without one, a shuffle makes a new layout and also clears the hint, so the next round
    // asks for a fresh one.
    if (a == nullptr || a->boxID == first->boxID) {
      ASSERT_TRUE(Click("ShuffleButton"));
      continue;
    }
    ASSERT_TRUE(Tap(*a));
    ASSERT_TRUE(Tap(*b));
    hp.RunFor(0.3f);
    ASSERT_TRUE(first && second);
    // The board decides which result is expected, since the slide may or may not have parted the
    // pair.
    if (!MoveCalculator::CheckBoxMatch(*board, *first, *second)) {
      ++disconnected;
      EXPECT_FALSE(Hinted(*first) || Hinted(*second)) << "a hint on a pair that no longer connects";
    } else {
      EXPECT_TRUE(Hinted(*first) && Hinted(*second)) << "the hint of a pair that still connects stays";
    }
  }
  // Without this the test could pass without ever having met the case it is named after.
  ASSERT_GT(disconnected, 0) << "no slide took a hinted pair apart; the case was not seen";
}

// Derives from SceneRig directly to hand it an ad service of its own.
class AdOverTheScene : public ::testing::Test, public SceneRig {
 public:
  AdOverTheScene() : SceneRig(1, nullptr, std::make_unique<OfflineAdService>(HouseAdConfig(0.0))) {}
  KeyboardPlay& keys() { return *hp.engine().Find<KeyboardPlay>(); }
  std::string Focused() {
    const GameObject* button = keys().focusedButton();
    return button != nullptr ? button->name() : "<none>";
  }
  // Drawing order: the last object drawn lies on top.
  int DrawnAt(std::string_view name) {
    // Stays -1, below every real index, when no shown object has the name. If several share it,
    // the last one drawn counts.
    int index = 0, found = -1;
    hp.engine().VisitShown([&](const GameObject& object, const Affine&) {
      if (object.name() == name) found = index;
      ++index;
    });
    return found;
  }
};

TEST_F(AdOverTheScene, TheBackKeyClosesAnInterstitialOverTheMainMenuAndDoesNotQuit) {
  // The interstitial comes up when the focus returns after this long a run, so both steps are
  // needed, and then a frame to show it.
  hp.RunFor(121.0f);
  hp.engine().NotifyFocus(true);
  hp.RunFrame();
  ASSERT_TRUE(Shown("HouseAd/Interstitial"));
  hp.PressBack();
  EXPECT_FALSE(Shown("HouseAd/Interstitial"));
  EXPECT_FALSE(hp.os().quitRequested) << "the back key went to the ad";
  hp.RunFrame();
  hp.PressBack();
  EXPECT_TRUE(hp.os().quitRequested) << "on the bare main menu it leaves";
}

TEST_F(AdOverTheScene, TheBackKeyClosesTheRescueVideoAndLeavesTheGameUnpaused) {
  AutoPlayer player(hp);
  // Autoplay has to end in NoShuffle, the state from which the rescue video is offered.
  ASSERT_EQ(player.PlayNewGame(AutoplayMode::Normal, 2).outcome, GameOutcome::NoShuffle);
  game = hp.engine().Find<GameController>();
  ASSERT_TRUE(Click("WatchVideoButton"));
  hp.RunFor(5.5f);  // the reward is given; the card says to close it
  ASSERT_TRUE(Shown("HouseAd/Video"));
  hp.PressBack();
  hp.RunFrame();
  EXPECT_FALSE(Shown("HouseAd/Video"));
  EXPECT_FALSE(Shown("PopupPause")) << "the back key went to the video, not to the game";
  EXPECT_TRUE(game->isPlaying);
}

TEST_F(AdOverTheScene, TheFocusRingIsDrawnOverTheInterstitialOnItsCloseButton) {
  hp.RunFor(121.0f);
  hp.engine().NotifyFocus(true);
  hp.RunFrame();
  ASSERT_TRUE(Shown("HouseAd/Interstitial"));
  hp.PressKey(Key::Tab);
  hp.RunFrame();
  ASSERT_EQ(Focused(), "HouseAd/InterstitialClose");
  ASSERT_TRUE(Shown("FocusRing"));
  EXPECT_GT(DrawnAt("FocusRing"), DrawnAt("HouseAd/InterstitialClose")) << "the ring lies over the ad";
  hp.PressKey(Key::Enter);
  EXPECT_FALSE(Shown("HouseAd/Interstitial"));
}

TEST_F(AdOverTheScene, TabOnThePausePopupNeverStopsOnTheBanner) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFor(1.0f);
  ASSERT_TRUE(Click("PauseButton"));
  hp.RunFrame();
  ASSERT_TRUE(Shown("HouseAd/Banner"));
  std::vector<std::string> stops;
  for (int i = 0; i < 8; ++i) {
    hp.PressKey(Key::Tab);
    stops.push_back(Focused());
  }
  for (const std::string& stop : stops) EXPECT_NE(stop, "HouseAd/Banner");
  // Shows that Tab did move through the popup; otherwise a focus that never moved would also avoid
  // the banner.
  EXPECT_NE(std::find(stops.begin(), stops.end(), "ResumeButton"), stops.end());
}

}  // namespace
}  // namespace twinpath
