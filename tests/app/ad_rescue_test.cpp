// The house ads in the main scene, end to end: the banner with the popups, an interstitial at a
// completed level, and the rescue of a stuck game by the rewarded video.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ads/ad_manager.h"
#include "app/autoplay.h"
#include "app/house_ads.h"
#include "app/scene_fixture.h"
#include "frontend/motion/clear_moment.h"
#include "platform/ads/offline_ad_service.h"

namespace twinpath {
namespace {

using testing::SceneRig;

// Seed 2 of the hint-pair player runs out of shuffles on level 3 (see the autoplay tests).
constexpr std::uint32_t kLosingSeed = 2;

class HouseAdScene : public ::testing::Test, public SceneRig {
 public:
  HouseAdScene() : SceneRig(1, nullptr, std::make_unique<OfflineAdService>(HouseAdConfig(0.0))) {}

  // The board down to one connectable pair, which the next two taps clear.
  void LastPair() {
    std::vector<int> cells = EmptyCells();
    cells[Cell(3, 3)] = 5;
    cells[Cell(4, 3)] = 5;
    LoadBoard(cells);
  }
  bool ShownIfThere(std::string_view name) {
    GameObject* object = hp.engine().FindObject(name);
    return object != nullptr && object->activeInHierarchy();
  }
};

TEST_F(HouseAdScene, TheBannerStaysOffTheMainMenuAndPlayAndShowsWithThePause) {
  hp.RunFor(1.0f);  // the banner has loaded
  EXPECT_FALSE(ShownIfThere("HouseAd/Banner")) << "the main menu hides it";
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  EXPECT_FALSE(ShownIfThere("HouseAd/Banner"));
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_TRUE(Shown("HouseAd/Banner"));
  ASSERT_TRUE(Click("ResumeButton"));
  EXPECT_FALSE(Shown("HouseAd/Banner"));
}

TEST_F(HouseAdScene, ACompletedLevelShowsAnInterstitialOverItsPopupWithTheBanner) {
  ASSERT_TRUE(Click("PlayButton"));
  // The start counts as the last attempt: the first interstitial may come two minutes on.
  hp.RunFor(121.0f);
  LastPair();
  TapHintPair();
  hp.RunFor(0.5f + ClearMoment::kSeconds);  // past the cleared board's moment
  ASSERT_TRUE(Shown("PopupComplete"));
  EXPECT_TRUE(Shown("HouseAd/Interstitial"));
  EXPECT_TRUE(Shown("HouseAd/Banner"));
  EXPECT_FALSE(Click("NextLevelButton")) << "the interstitial takes every tap";
  ASSERT_TRUE(Click("HouseAd/InterstitialClose"));
  EXPECT_FALSE(Shown("HouseAd/Interstitial"));
  ASSERT_TRUE(Click("NextLevelButton"));
  EXPECT_FALSE(Shown("HouseAd/Banner"));
  EXPECT_EQ(game->level, 2);

  // The next level comes too soon for another.
  hp.RunFrame();
  LastPair();
  TapHintPair();
  hp.RunFor(0.5f);
  ASSERT_TRUE(Shown("PopupComplete"));
  EXPECT_FALSE(Shown("HouseAd/Interstitial"));
}

TEST_F(HouseAdScene, AStuckGameIsRescuedByTheRewardedVideoAndPlayGoesOn) {
  AutoPlayer player(hp);
  const GameRecord record = player.PlayNewGame(AutoplayMode::Normal, kLosingSeed);
  ASSERT_EQ(record.outcome, GameOutcome::NoShuffle);
  game = hp.engine().Find<GameController>();
  board = game->gameBoard;
  ASSERT_TRUE(Shown("PopupNoShuffle"));
  ASSERT_TRUE(Shown("WatchVideoButton")) << "a rewarded video is ready";
  EXPECT_TRUE(Shown("HouseAd/Banner"));
  const int score = game->score;

  ASSERT_TRUE(Click("WatchVideoButton"));
  EXPECT_FALSE(Shown("WatchVideoButton"));
  EXPECT_TRUE(Shown("HouseAd/Video"));
  hp.RunFor(4.5f);
  EXPECT_FALSE(game->isPlaying) << "no reward before the countdown ends";
  hp.RunFor(0.6f);
  // Three shuffles given, one spent at once on the stuck board; the video's card still covers play.
  EXPECT_EQ(game->shuffleCount, 2);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_FALSE(Shown("PopupNoShuffle"));
  EXPECT_FALSE(Shown("HouseAd/Banner"));
  ASSERT_TRUE(Click("HouseAd/VideoClose"));
  EXPECT_FALSE(Shown("HouseAd/Video"));
  hp.RunFrame();
  EXPECT_TRUE(game->isPlaying);

  TapHintPair();
  hp.RunFor(0.5f);
  EXPECT_EQ(game->score, score + 10) << "play resumes";
  EXPECT_FALSE(AdManager::IsVideoAvailable()) << "the next video comes 10 s after the reward";
  hp.RunFor(10.0f);
  EXPECT_TRUE(AdManager::IsVideoAvailable());
}

TEST_F(HouseAdScene, AVideoClosedEarlyLeavesTheGameStuck) {
  AutoPlayer player(hp);
  ASSERT_EQ(player.PlayNewGame(AutoplayMode::Normal, kLosingSeed).outcome, GameOutcome::NoShuffle);
  game = hp.engine().Find<GameController>();
  ASSERT_TRUE(Click("WatchVideoButton"));
  hp.RunFor(2.0f);
  ASSERT_TRUE(Click("HouseAd/VideoClose"));
  hp.RunFor(30.0f);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_TRUE(Shown("PopupNoShuffle"));
  EXPECT_FALSE(Shown("WatchVideoButton"));
  EXPECT_FALSE(AdManager::IsVideoAvailable()) << "nothing asks for another video after such a close";
}

TEST(AdAutoplay, RescueModeWatchesTheVideoAndCountsTheRescues) {
  std::ostringstream out, err;
  AutoplayOptions options;
  options.seed = kLosingSeed;
  options.rescue = true;
  ASSERT_EQ(RunAutoplay(options, out, err), 0) << err.str();
  const std::string text = out.str();
  const std::size_t summary = text.find("mode=normal seed=2 result=");
  ASSERT_NE(summary, std::string::npos) << text;
  const std::size_t rescues = text.find(" rescues=", summary);
  ASSERT_NE(rescues, std::string::npos) << text;
  EXPECT_GE(std::stoi(text.substr(rescues + 9)), 1) << text;
  EXPECT_EQ(text.find("result=no-shuffle level=3 "), std::string::npos) << "rescued past where it was stuck";
  EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST(AdAutoplay, EachStartLogsInToTheAnalyticsFileOfTheDataDirectory) {
  // A directory of its own, so that two test runs at once never share the file.
  std::string pattern = (std::filesystem::temp_directory_path() / "twinpath-ad-autoplay-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  for (int start = 0; start < 2; ++start) {
    std::ostringstream out, err;
    AutoplayOptions options;
    options.dataDir = dir.string();
    ASSERT_EQ(RunAutoplay(options, out, err), 0) << err.str();
  }
  std::ifstream in(dir / "analytics.jsonl");
  int logins = 0;
  for (std::string line; std::getline(in, line);) logins += line.find("\"event\":\"login\"") != std::string::npos;
  EXPECT_EQ(logins, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace twinpath
