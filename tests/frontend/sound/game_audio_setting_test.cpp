/*
 * Checks that the settings screen and the audio state follow each other in both directions.
 * Showing the screen copies the SFX and BGM bus volumes onto the switches without raising their
 * events, while flipping a switch goes through its event to the bus and the stored mute flag. The
 * fixture builds the switches under a hidden screen, ShowScreen brings them up to date, and the
 * tests then read the result from AudioController, the platform's buses or its preferences.
 * AudioController is reached through static calls, so it is reset before the scene is built.
 */
#include "frontend/sound/game_audio_setting.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/sound/audio_controller.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

// A settings screen with two sound switches and two music switches, wired as the scene does: each
// switch's event goes to SetSFXEnable / SetBGMEnable. The screen starts hidden.
class GameAudioSettingTest : public ::testing::Test {
 protected:
  GameAudioSettingTest() {
    AudioController::ResetForNewRun();
    Engine& engine = platform_.engine();
    screen_ = &engine.CreateObject("Settings");
    // Hidden before the component is added, so building the switches does not count as showing the
    // screen; the first ShowScreen does.
    screen_->SetActive(false);
    setting_ = &screen_->AddComponent<GameAudioSetting>();
    for (int i = 0; i < 2; ++i) {
      // Sound starts off and music on, the opposite of what the first test expects after showing,
      // so a screen that updated nothing would fail it.
      CustomToggle& sound = MakeSwitch("Sound", /*startOn=*/false);
      sound.toggleDelegate.Add([this](bool enable) { setting_->SetSFXEnable(enable); });
      setting_->SoundToggles.push_back(&sound);
      CustomToggle& music = MakeSwitch("Music", /*startOn=*/true);
      music.toggleDelegate.Add([this](bool enable) { setting_->SetBGMEnable(enable); });
      setting_->MusicToggles.push_back(&music);
    }
    engine.RunPendingAwake();
  }

  CustomToggle& MakeSwitch(const char* name, bool startOn) {
    Engine& engine = platform_.engine();
    GameObject& root = engine.CreateObject(name, screen_);
    auto& toggle = root.AddComponent<CustomToggle>();
    GameObject& on = engine.CreateObject("On", &root);
    GameObject& off = engine.CreateObject("Off", &root);
    on.SetActive(startOn);
    off.SetActive(!startOn);
    toggle.toggleState = startOn;
    toggle.OnGroup = on.ref();
    toggle.OffGroup = off.ref();
    return toggle;
  }

  // Hides first so that the second call is a real change from hidden to shown, even when the
  // screen is already up.
  void ShowScreen() {
    screen_->SetActive(false);
    screen_->SetActive(true);
  }

  // The state and both groups must agree. A switch with both groups visible is neither on nor off,
  // so a false result here does not imply ShowsOff.
  static bool ShowsOn(const CustomToggle& toggle) {
    return toggle.toggleState && toggle.OnGroup->activeSelf() && !toggle.OffGroup->activeSelf();
  }
  static bool ShowsOff(const CustomToggle& toggle) {
    return !toggle.toggleState && !toggle.OnGroup->activeSelf() && toggle.OffGroup->activeSelf();
  }

  HeadlessPlatform platform_;
  GameObject* screen_ = nullptr;
  GameAudioSetting* setting_ = nullptr;
};

TEST_F(GameAudioSettingTest, ShowingTheScreenMirrorsTheBusesAndChangesNothing) {
  platform_.audio().SetBusVolume("BGM", 0.0f);
  platform_.prefs().SetInt("KEY_BGM_MUTE", 0);  // the stored choice does not count, the bus does
  ShowScreen();
  for (const auto& toggle : setting_->SoundToggles) EXPECT_TRUE(ShowsOn(*toggle));
  for (const auto& toggle : setting_->MusicToggles) EXPECT_TRUE(ShowsOff(*toggle));
  EXPECT_EQ(platform_.audio().BusVolume("SFX"), 1.0f);
  EXPECT_EQ(platform_.audio().BusVolume("BGM"), 0.0f);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(platform_.prefs().GetInt("KEY_BGM_MUTE", -1), 0);
  // The sound switches went from off to on here. Had that raised their event, SetSFXEnable would
  // have written this key.
  EXPECT_FALSE(platform_.prefs().HasKey("KEY_SFX_MUTE"));
}

TEST_F(GameAudioSettingTest, SwitchingSoundOffMutesTheBusAndStoresTheChoice) {
  ShowScreen();
  CustomToggle& first = *setting_->SoundToggles[0];
  CustomToggle& second = *setting_->SoundToggles[1];
  ASSERT_TRUE(ShowsOn(first));
  first.Toggle();
  EXPECT_TRUE(ShowsOff(first));
  EXPECT_TRUE(AudioController::IsSFXMuted());
  // The stored value is the mute flag, the inverse of the switch: off is 1, on is 0.
  EXPECT_EQ(platform_.prefs().GetInt("KEY_SFX_MUTE", -1), 1);
  EXPECT_FALSE(AudioController::IsBGMMuted());
  EXPECT_TRUE(ShowsOn(second));  // the other switch catches up only when the screen is shown again

  ShowScreen();
  EXPECT_TRUE(ShowsOff(second));

  // This switch now shows off, so toggling it unmutes. Had it kept its old on state, the toggle
  // would have muted the bus again.
  second.Toggle();
  EXPECT_EQ(platform_.audio().BusVolume("SFX"), 1.0f);
  EXPECT_EQ(platform_.prefs().GetInt("KEY_SFX_MUTE", -1), 0);
}

TEST_F(GameAudioSettingTest, MusicSwitchesDriveTheMusicBus) {
  ShowScreen();
  CustomToggle& music = *setting_->MusicToggles[1];
  music.Toggle();
  EXPECT_TRUE(AudioController::IsBGMMuted());
  EXPECT_EQ(platform_.prefs().GetInt("KEY_BGM_MUTE", -1), 1);
  EXPECT_FALSE(AudioController::IsSFXMuted());
  music.Toggle();
  EXPECT_EQ(platform_.audio().BusVolume("BGM"), 1.0f);
  EXPECT_EQ(platform_.prefs().GetInt("KEY_BGM_MUTE", -1), 0);
}

TEST_F(GameAudioSettingTest, SetEnableCallsAreTheInverseMute) {
  setting_->SetSFXEnable(false);
  setting_->SetBGMEnable(false);
  EXPECT_TRUE(AudioController::IsSFXMuted());
  EXPECT_TRUE(AudioController::IsBGMMuted());
  setting_->SetBGMEnable(true);
  EXPECT_FALSE(AudioController::IsBGMMuted());
  EXPECT_EQ(AudioController::LoadSFXStatus(), 1);
  EXPECT_EQ(AudioController::LoadBGMStatus(), 0);
}

TEST_F(GameAudioSettingTest, ASwitchWhoseObjectIsGoneIsSkipped) {
  platform_.engine().Destroy(setting_->SoundToggles[0]->gameObject().ref());
  AudioController::SetSFXVolume(0.0f);
  ShowScreen();
  // The entry keeps its place in the list and reads as empty, so index 1 is still the second
  // switch.
  EXPECT_FALSE(setting_->SoundToggles[0]);
  EXPECT_TRUE(ShowsOff(*setting_->SoundToggles[1]));
}

}  // namespace
}  // namespace twinpath
