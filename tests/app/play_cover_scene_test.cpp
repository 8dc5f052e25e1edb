// What covers play in the main scene stops the clock and the board's taps: full-window ads, the rescue
// video's card until it is closed, the window losing focus; and what is saved when the window goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "app/autoplay.h"
#include "app/house_ads.h"
#include "app/scene_fixture.h"
#include "platform/ads/offline_ad_service.h"

namespace twinpath {
namespace {

using testing::SceneRig;

constexpr std::uint32_t kLosingSeed = 2;  // the hint-pair player runs out of shuffles on level 3

class CoveredScene : public ::testing::Test, public SceneRig {
 public:
  CoveredScene() : SceneRig(1, nullptr, std::make_unique<OfflineAdService>(HouseAdConfig(0.0))) {}

  bool ShownIfThere(std::string_view name) {
    GameObject* object = hp.engine().FindObject(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // A timer level under way, more than two minutes after the last ad, so that the next chance shows one.
  void TimerLevelDueForAnAd() {
    ASSERT_TRUE(Click("TimerButton"));
    hp.RunFor(121.0f);
    ASSERT_TRUE(game->isPlaying);
  }
};

TEST_F(CoveredScene, AnInterstitialOnRegainedFocusStopsTheClockAndTheTapsUntilItCloses) {
  TimerLevelDueForAnAd();
  hp.engine().NotifyFocus(true);
  hp.RunFrame();
  ASSERT_TRUE(Shown("HouseAd/Interstitial"));
  const float before = game->timeCount;
  hp.RunFor(10.0f);
  EXPECT_EQ(game->timeCount, before) << "no time lost under the ad";
  EXPECT_FALSE(game->isPlaying);
  auto [a, b] = ConnectablePair();
  ASSERT_NE(a, nullptr);
  a->Select();
  EXPECT_EQ(board->selectedBox.get(), nullptr) << "the board takes no tap under the ad";

  ASSERT_TRUE(Click("HouseAd/InterstitialClose"));
  hp.RunFrames(3, 0.25f);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_LT(game->timeCount, before) << "the clock runs again once the ad is closed";
  EXPECT_GE(game->timeCount, before - 0.75f);
}

TEST_F(CoveredScene, LosingFocusPausesAndComingBackShowsThePausePopupUnderTheAd) {
  TimerLevelDueForAnAd();
  hp.engine().NotifyFocus(false);
  EXPECT_TRUE(Shown("PopupPause")) << "a phone pauses a game sent to the background";
  const float before = game->timeCount;
  hp.RunFor(2.0f);
  hp.engine().NotifyFocus(true);
  hp.RunFor(1.0f);
  EXPECT_TRUE(Shown("HouseAd/Interstitial"));
  ASSERT_TRUE(Click("HouseAd/InterstitialClose"));
  hp.RunFor(1.0f);
  EXPECT_TRUE(Shown("PopupPause"));
  EXPECT_EQ(game->timeCount, before);
  ASSERT_TRUE(Click("ResumeButton"));
  hp.RunFor(1.0f);
  EXPECT_LT(game->timeCount, before);
}

TEST_F(CoveredScene, TheRescueVideosCardKeepsTheClockStoppedUntilItIsClosed) {
  AutoPlayer player(hp);
  ASSERT_EQ(player.PlayNewGame(AutoplayMode::Timer, kLosingSeed).outcome, GameOutcome::NoShuffle);
  game = hp.engine().Find<GameController>();
  board = game->gameBoard;
  ASSERT_TRUE(Click("WatchVideoButton"));
  hp.RunFor(5.5f);  // the countdown ends and the reward is given
  ASSERT_TRUE(Shown("HouseAd/Video"));
  ASSERT_EQ(game->ending(), GameController::Ending::None) << "the dead end is rescued";
  const float before = game->timeCount;
  hp.RunFor(10.0f);
  EXPECT_EQ(game->timeCount, before) << "the card \"Reward earned! Close to go on\" still covers the board";
  EXPECT_FALSE(game->isPlaying);

  ASSERT_TRUE(Click("HouseAd/VideoClose"));
  hp.RunFor(1.0f);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_LT(game->timeCount, before);
}

TEST_F(CoveredScene, TheWindowClosingMidLevelSavesTheTimeLeftAndTheBoardAsTheyStand) {
  ASSERT_TRUE(Click("TimerButton"));
  TapHintPair();
  hp.RunFor(1.0f);
  hp.RunFor(20.0f);  // time goes by with no match
  ASSERT_TRUE(Click("ShuffleButton"));
  const float left = game->timeCount;
  ASSERT_LT(left, 280.0f);
  std::vector<int> cells(120, -1);
  for (const Ref<Box>& box : board->remainingBoxes) cells[static_cast<std::size_t>(Cell(box->pos.x, box->pos.y))] = box->boxID;

  hp.engine().NotifyFocus(false);  // what the window reports as it closes

  const std::optional<GameStateData> saved = SavedRecord();
  ASSERT_TRUE(saved.has_value());
  EXPECT_FLOAT_EQ(saved->timeRemain, left);
  EXPECT_EQ(saved->boardData, cells) << "the shuffled board, not the one of the last match";
  EXPECT_EQ(saved->shufflecount, 2);

  Reload();
  ASSERT_TRUE(Click("ContinueButton"));
  EXPECT_FLOAT_EQ(game->timeCount, left) << "Continue gives back no time";
}

// Main Menu (or the window closing) in the moment between a match and its slide: the slide and the
// dead-end check run before the board is saved.
TEST_F(CoveredScene, LeavingRightAfterAMatchSavesTheBoardAfterItsSlide) {
  ASSERT_TRUE(Click("PlayButton"));
  game->level = 2;  // tiles slide up after every match
  std::vector<int> cells = EmptyCells();
  cells[Cell(3, 5)] = 4;
  cells[Cell(4, 5)] = 4;
  cells[Cell(9, 6)] = 7;
  cells[Cell(9, 7)] = 7;
  LoadBoard(cells);
  ASSERT_TRUE(Tap(*TileAt(3, 5)));
  ASSERT_TRUE(Tap(*TileAt(4, 5)));
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click("PopupPause/MainMenuButton"));

  const std::optional<GameStateData> saved = SavedRecord();
  ASSERT_TRUE(saved.has_value());
  // Saved as the level to come would be wrong too: the board is still in play, after its slide.
  ASSERT_FALSE(saved->loadNextLevel);
  std::vector<int> expected = EmptyCells();
  expected[Cell(9, 0)] = 7;
  expected[Cell(9, 1)] = 7;
  EXPECT_EQ(saved->boardData, expected);
}

TEST_F(CoveredScene, LeavingRightAfterAMatchThatLeavesNoMoveAndNoShuffleLeavesNothingToContinue) {
  ASSERT_TRUE(Click("PlayButton"));
  game->shuffleCount = 0;
  // Once the pair of 4s goes, the crossed pairs of 7s and 8s block each other: no move is left.
  std::vector<int> cells = EmptyCells();
  cells[Cell(0, 0)] = 4;
  cells[Cell(1, 0)] = 4;
  cells[Cell(5, 3)] = 7;
  cells[Cell(6, 4)] = 7;
  cells[Cell(6, 3)] = 8;
  cells[Cell(5, 4)] = 8;
  LoadBoard(cells);
  ASSERT_TRUE(Tap(*TileAt(0, 0)));
  ASSERT_TRUE(Tap(*TileAt(1, 0)));
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click("PopupPause/MainMenuButton"));
  hp.RunFor(1.0f);
  EXPECT_EQ(Saved(), "") << "the dead end ends the game before it is left";
  EXPECT_FALSE(Shown("ContinueButton"));
}

// Pausing in the moment between the last match and the level's end: the level-complete popup takes
// the pause popup's place.
TEST_F(CoveredScene, ThePauseRightBeforeALevelEndsGivesWayToItsPopup) {
  ASSERT_TRUE(Click("PlayButton"));
  std::vector<int> cells = EmptyCells();
  cells[Cell(3, 3)] = 5;
  cells[Cell(4, 3)] = 5;
  LoadBoard(cells);
  TapHintPair();
  ASSERT_TRUE(Click("PauseButton"));
  hp.RunFor(0.5f);
  EXPECT_TRUE(Shown("PopupComplete"));
  EXPECT_FALSE(Shown("PopupPause")) << "one popup at a time";
  ASSERT_TRUE(Click("NextLevelButton"));
  EXPECT_TRUE(game->isPlaying);
  EXPECT_TRUE(board->gameObject().activeSelf());
}

}  // namespace
}  // namespace twinpath
