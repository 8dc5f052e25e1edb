/*
 * Checks what the static audio calls play, which volumes they set and what they store, against
 * whichever platform is current. A mute choice goes to two places, the bus volume and the
 * preferences, and the tests read them apart because they can disagree. The controller also
 * remembers the name of the current music between calls, so the fixtures create a platform and
 * then reset the controller, and reset it again at the end. One fixture looks at the resulting
 * state, another at the order of the calls, and the last test runs with no platform at all.
 */
#include "frontend/sound/audio_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// In-memory preferences that count writes, to see that a mute choice is stored on every call.
class CountingPreferences : public MemoryPreferences {
 public:
  void SetInt(std::string_view key, int value) override {
    // Counts the call before passing it on, so writing an unchanged value counts as well.
    ++writes[std::string(key)];
    MemoryPreferences::SetInt(key, value);
  }
  std::map<std::string, int> writes;
};

class AudioControllerTest : public ::testing::Test {
 protected:
  AudioControllerTest() {
    auto prefs = std::make_unique<CountingPreferences>();
    // The raw pointer is taken before the ownership moves to the platform, since the unique
    // pointer is empty afterwards. It stays valid as long as platform_ lives.
    prefs_ = prefs.get();
    platform_ = std::make_unique<HeadlessPlatform>(1, std::move(prefs));
    AudioController::ResetForNewRun();
  }
  // The body of a destructor runs before the members are destroyed, so the reset still finds the
  // platform in place.
  ~AudioControllerTest() override { AudioController::ResetForNewRun(); }

  HeadlessAudio& audio() { return platform_->audio(); }
  // A bus that does not exist reads as -1, a value no test sets, so a wrong bus name fails the
  // comparison.
  float Volume(std::string_view bus) { return audio().BusVolume(bus).value_or(-1.0f); }

  CountingPreferences* prefs_;
  std::unique_ptr<HeadlessPlatform> platform_;
};

TEST_F(AudioControllerTest, PlaySfxPlaysAtFullVolumeFactor) {
  AudioController::PlaySFX("sfx_sel1");
  AudioController::PlaySFX("sfx_sel1");
  AudioController::PlaySFX("no_such_sound");  // unknown names are the manager's concern
  ASSERT_EQ(audio().played().size(), 3u);
  EXPECT_EQ(audio().PlayedNames(), (std::vector<std::string>{"sfx_sel1", "sfx_sel1", "no_such_sound"}));
  for (const auto& played : audio().played()) EXPECT_EQ(played.volumeFactor, 1.0f);
  // A sound effect must neither stop a bus nor become the current music.
  EXPECT_TRUE(audio().stoppedBuses().empty());
  EXPECT_TRUE(AudioController::currentBGMName().empty());
}

// The two buses behave alike; each case names one and the other bus must stay untouched.
struct BusCase {
  const char* name;
  std::string_view bus;
  std::string_view otherBus;
  const char* key;
  std::function<void(bool)> toggleMute;
  std::function<void(float)> setVolume;
  std::function<bool()> isMuted;
  std::function<int()> loadStatus;
};

class BusMuteTest : public AudioControllerTest, public ::testing::WithParamInterface<BusCase> {};

TEST_P(BusMuteTest, MuteSetsZeroAndStoresOneUnmuteSetsOneAndStoresZero) {
  const BusCase& c = GetParam();
  EXPECT_EQ(c.loadStatus(), 0);  // never written: reads as on
  EXPECT_FALSE(c.isMuted());

  c.toggleMute(true);
  EXPECT_EQ(Volume(c.bus), 0.0f);
  EXPECT_EQ(Volume(c.otherBus), 1.0f);
  // The fallback of -1 tells a stored value from a missing key; a fallback of 0 would hide a
  // missing write after the unmute.
  EXPECT_EQ(prefs_->GetInt(c.key, -1), 1);
  EXPECT_EQ(c.loadStatus(), 1);
  EXPECT_TRUE(c.isMuted());

  c.toggleMute(false);
  EXPECT_EQ(Volume(c.bus), 1.0f);
  EXPECT_EQ(prefs_->GetInt(c.key, -1), 0);
  EXPECT_EQ(c.loadStatus(), 0);
  EXPECT_FALSE(c.isMuted());
}

TEST_P(BusMuteTest, UnmuteGoesToFullVolumeNotThePreviousOne) {
  const BusCase& c = GetParam();
  // The quiet volume of 0.3 is not remembered: muting overwrites it with 0, and unmuting sets 1.
  c.setVolume(0.3f);
  EXPECT_FALSE(c.isMuted());  // quiet is not muted
  c.toggleMute(true);
  c.toggleMute(false);
  EXPECT_EQ(Volume(c.bus), 1.0f);
}

TEST_P(BusMuteTest, MutedIsReadFromTheBusNotFromTheStoredChoice) {
  const BusCase& c = GetParam();
  c.setVolume(0.0f);
  EXPECT_TRUE(c.isMuted());
  EXPECT_FALSE(prefs_->HasKey(c.key));  // a volume change stores nothing

  c.setVolume(1.0f);
  // The stored choice is written behind the controller's back. The bus is still at full volume, so
  // isMuted stays false, while loadStatus reads the preferences and reports 1.
  prefs_->SetInt(c.key, 1);
  EXPECT_FALSE(c.isMuted());
  EXPECT_EQ(c.loadStatus(), 1);

  c.setVolume(0.0001f);
  EXPECT_FALSE(c.isMuted());  // only exactly zero is a mute
}

TEST_P(BusMuteTest, ChoiceIsWrittenOnEveryCallEvenWhenUnchanged) {
  const BusCase& c = GetParam();
  c.toggleMute(true);
  c.toggleMute(true);
  c.toggleMute(true);
  // Three equal choices give three writes; the call does not compare with the stored value first.
  EXPECT_EQ(prefs_->writes[c.key], 3);
  EXPECT_EQ(prefs_->GetInt(c.key), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, BusMuteTest,
    ::testing::Values(BusCase{"Sfx", "SFX", "BGM", "KEY_SFX_MUTE", AudioController::ToggleSFXMute,
                              AudioController::SetSFXVolume, AudioController::IsSFXMuted,
                              AudioController::LoadSFXStatus},
                      BusCase{"Bgm", "BGM", "SFX", "KEY_BGM_MUTE", AudioController::ToggleBGMMute,
                              AudioController::SetBGMVolume, AudioController::IsBGMMuted,
                              AudioController::LoadBGMStatus}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioControllerTest, GlobalMuteUsesTheMasterVolumeAndStoresNothing) {
  AudioController::SetGlobalVolume(0.5f);
  EXPECT_EQ(audio().MasterVolume(), 0.5f);
  EXPECT_FALSE(AudioController::IsGlobalMuted());
  AudioController::ToggleGlobalMute(true);
  EXPECT_EQ(audio().MasterVolume(), 0.0f);
  EXPECT_TRUE(AudioController::IsGlobalMuted());
  EXPECT_FALSE(AudioController::IsSFXMuted());  // the buses keep their own volumes
  AudioController::ToggleGlobalMute(false);
  // As with the buses, unmuting goes to full volume and not back to the 0.5 set earlier.
  EXPECT_EQ(audio().MasterVolume(), 1.0f);
  EXPECT_TRUE(prefs_->values().empty());
}

TEST_F(AudioControllerTest, PlayBgmSwitchesMusicOnlyForANewName) {
  AudioController::PlayBGM("");  // equals the empty start name: nothing happens
  EXPECT_TRUE(audio().played().empty());
  EXPECT_TRUE(audio().stoppedBuses().empty());

  AudioController::PlayBGM("bgm_theme");
  EXPECT_EQ(audio().stoppedBuses(), (std::vector<std::string>{"BGM"}));
  EXPECT_EQ(audio().PlayedNames(), (std::vector<std::string>{"bgm_theme"}));
  EXPECT_EQ(audio().played()[0].volumeFactor, 1.0f);
  EXPECT_EQ(AudioController::currentBGMName(), "bgm_theme");

  AudioController::PlayBGM("bgm_theme");  // same name: no stop, no play, even if it ended meanwhile
  EXPECT_EQ(audio().stoppedBuses().size(), 1u);
  EXPECT_EQ(audio().played().size(), 1u);

  AudioController::PlayBGM("BGM_THEME");  // names compare case-sensitively
  EXPECT_EQ(audio().stoppedBuses().size(), 2u);
  EXPECT_EQ(audio().PlayedNames().back(), "BGM_THEME");
  EXPECT_EQ(AudioController::currentBGMName(), "BGM_THEME");

  // The reset forgets the name, which is what the check for a repeated name compares with.
  AudioController::ResetForNewRun();
  EXPECT_EQ(AudioController::currentBGMName(), "");
}

// An audio manager that writes every call into one journal, with a configurable set of buses.
class JournalAudio : public AudioManager {
 public:
  void Play(std::string_view sound, float factor) override {
    // std::to_string writes a float with six decimals, so a factor of 1 appears in the journal as
    // 1.000000.
    journal.push_back("play " + std::string(sound) + " " + std::to_string(factor));
  }
  void StopBus(std::string_view bus) override { journal.push_back("stop " + std::string(bus)); }
  void SetBusVolume(std::string_view bus, float volume) override {
    journal.push_back("volume " + std::string(bus));
    // A bus outside the map is journaled but not created, so its volume goes on reading as absent.
    if (auto it = buses.find(std::string(bus)); it != buses.end()) it->second = volume;
  }
  std::optional<float> BusVolume(std::string_view bus) const override {
    if (auto it = buses.find(std::string(bus)); it != buses.end()) return it->second;
    return std::nullopt;
  }
  void SetMasterVolume(float volume) override { master = volume; }
  float MasterVolume() const override { return master; }

  std::map<std::string, float> buses;
  std::vector<std::string> journal;
  float master = 1.0f;
};

class JournalPlatformTest : public ::testing::Test {
 protected:
  JournalPlatformTest() {
    // Only the log, the preferences and the audio manager are supplied here.
    Services services;
    services.log = &log_;
    services.prefs = &prefs_;
    services.audio = &audio_;
    platform_ = std::make_unique<Platform>(services);
    AudioController::ResetForNewRun();
  }
  ~JournalPlatformTest() override { AudioController::ResetForNewRun(); }

  // The services are declared before the platform that points to them. Members are destroyed in
  // reverse order, so the platform goes first.
  MemoryLog log_;
  MemoryPreferences prefs_;
  JournalAudio audio_;
  std::unique_ptr<Platform> platform_;
};

TEST_F(JournalPlatformTest, PlayBgmStopsTheMusicBusBeforePlaying) {
  audio_.buses = {{"SFX", 1.0f}, {"BGM", 1.0f}};
  AudioController::PlayBGM("bgm_loop");
  // The order is the point here: stopping the bus after the play call would cut off the new music
  // as well.
  EXPECT_EQ(audio_.journal, (std::vector<std::string>{"stop BGM", "play bgm_loop 1.000000"}));
}

TEST_F(JournalPlatformTest, MissingBusesCountAsNotMutedAndLogNothing) {
  audio_.buses = {};  // a configuration without the game's buses
  EXPECT_FALSE(AudioController::IsSFXMuted());
  EXPECT_FALSE(AudioController::IsBGMMuted());
  AudioController::ToggleSFXMute(true);  // the choice is still stored
  // The mute has no bus to act on, so the sound still reads as not muted although the stored
  // choice says 1.
  EXPECT_FALSE(AudioController::IsSFXMuted());
  EXPECT_EQ(AudioController::LoadSFXStatus(), 1);
  EXPECT_TRUE(log_.debug().empty());
  EXPECT_TRUE(log_.errors().empty());
}

TEST(AudioControllerWithoutPlatformTest, EveryOperationIsANoOp) {
  // The test means nothing while a platform is current, so it ends here if one is.
  ASSERT_FALSE(Platform::HasCurrent());
  AudioController::ResetForNewRun();
  AudioController::PlaySFX("sfx_win");
  AudioController::ToggleSFXMute(true);
  AudioController::ToggleBGMMute(true);
  AudioController::ToggleGlobalMute(true);
  EXPECT_FALSE(AudioController::IsSFXMuted());
  EXPECT_FALSE(AudioController::IsBGMMuted());
  EXPECT_FALSE(AudioController::IsGlobalMuted());
  // The mute calls above had nowhere to store their choice, so the status reads 0, the same as
  // when nothing was ever written.
  EXPECT_EQ(AudioController::LoadSFXStatus(), 0);
  EXPECT_EQ(AudioController::LoadBGMStatus(), 0);
}

}  // namespace
}  // namespace twinpath
