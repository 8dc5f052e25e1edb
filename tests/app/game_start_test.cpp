/*
 * Launches the game on a headless platform and checks how the stored mute keys set the two audio
 * buses, and which scene comes first. The preferences are filled before the platform takes them
 * over, so that the launch finds them. Results are read from the platform's audio and from
 * AudioController's static queries, which name no platform, so launches within a test follow one
 * another.
 */
#include "app/game_start.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "frontend/sound/audio_controller.h"
#include "platform/headless/headless_platform.h"
#include "platform/memory_preferences.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// What a start of the game does with the player's stored sound choice: a stored 1 mutes its bus, a
// stored 0 or no key leaves the bus at the manager's starting volume, and nothing is written.
struct StoredMuteCase {
  const char* name;
  // An empty value means the key is never written, as on a first start, which differs from a
  // stored 0.
  std::optional<int> sfxKey;
  std::optional<int> bgmKey;
  float expectedSfx;
  float expectedBgm;
};

class StoredMuteTest : public ::testing::TestWithParam<StoredMuteCase> {};

TEST_P(StoredMuteTest, TheBusesFollowTheStoredChoice) {
  const StoredMuteCase& c = GetParam();
  auto prefs = std::make_unique<MemoryPreferences>();
  if (c.sfxKey) prefs->SetInt("KEY_SFX_MUTE", *c.sfxKey);
  if (c.bgmKey) prefs->SetInt("KEY_BGM_MUTE", *c.bgmKey);
  HeadlessPlatform hp(1, std::move(prefs));
  LaunchGame(hp.platform());
  // Exact comparison holds because 0 and 1 have exact float values.
  EXPECT_EQ(hp.audio().BusVolume("SFX"), c.expectedSfx);
  EXPECT_EQ(hp.audio().BusVolume("BGM"), c.expectedBgm);
  // The expected mute state follows from the volume: 0 is muted, 1 is not.
  EXPECT_EQ(AudioController::IsSFXMuted(), c.expectedSfx == 0.0f);
  EXPECT_EQ(AudioController::IsBGMMuted(), c.expectedBgm == 0.0f);
  EXPECT_EQ(hp.prefs().HasKey("KEY_SFX_MUTE"), c.sfxKey.has_value()) << "a start writes no key";
  EXPECT_EQ(hp.prefs().HasKey("KEY_BGM_MUTE"), c.bgmKey.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredMuteTest,
                         ::testing::Values(StoredMuteCase{"NothingStored", {}, {}, 1.0f, 1.0f},
                                           StoredMuteCase{"SoundMuted", 1, 0, 0.0f, 1.0f},
                                           StoredMuteCase{"MusicMuted", {}, 1, 1.0f, 0.0f},
                                           StoredMuteCase{"BothMuted", 1, 1, 0.0f, 0.0f},
                                           StoredMuteCase{"BothSwitchedOn", 0, 0, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameStart, AMuteChosenInOneRunHoldsInTheNext) {
  // Outlives the first platform, which owns its preferences and takes them along when the block
  // ends.
  MemoryPreferences kept;
  {
    HeadlessPlatform first(1, std::make_unique<MemoryPreferences>());
    LaunchGame(first.platform());
    AudioController::ToggleBGMMute(true);
    // Only the music key is carried over, so the sound bus must start unmuted. Had the toggle
    // stored nothing, -1 would be copied, which is not the 1 that mutes.
    kept.SetInt("KEY_BGM_MUTE", first.prefs().GetInt("KEY_BGM_MUTE", -1));
  }
  // The platform takes ownership, so it gets a copy.
  auto prefs = std::make_unique<MemoryPreferences>(kept);
  HeadlessPlatform second(1, std::move(prefs));
  LaunchGame(second.platform());
  EXPECT_TRUE(AudioController::IsBGMMuted());
  EXPECT_FALSE(AudioController::IsSFXMuted());
}

TEST(GameStart, LoadsTheFirstScene) {
  HeadlessPlatform hp;
  LaunchGame(hp.platform());
  EXPECT_EQ(hp.engine().activeScene(), kFirstSceneName);
}

}  // namespace
}  // namespace twinpath
