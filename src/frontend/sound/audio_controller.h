#pragma once

#include <string>
#include <string_view>

namespace twinpath {

// All sound goes through here: effects on the "SFX" bus, music on "BGM". A mute is a bus volume of
// exactly 0; the player's choice is stored under "KEY_SFX_MUTE" / "KEY_BGM_MUTE".
class AudioController {
 public:
  static constexpr std::string_view SFX_BUS = "SFX";
  static constexpr std::string_view BGM_BUS = "BGM";

  static void PlaySFX(std::string_view name);
  static void PlayBGM(std::string_view name);
  static void SetGlobalVolume(float volume);
  static void SetSFXVolume(float volume);
  static void SetBGMVolume(float volume);
  static void ToggleGlobalMute(bool mute);
  static void ToggleSFXMute(bool mute);
  static void ToggleBGMMute(bool mute);
  static bool IsGlobalMuted();
  static bool IsSFXMuted();
  static bool IsBGMMuted();
  static int LoadSFXStatus();
  static int LoadBGMStatus();

  // Mutes every bus the player muted in an earlier run (a stored 1); the others keep the volume the
  // audio manager starts them with. Writes nothing.
  static void ApplyStoredMutes();

  static const std::string& currentBGMName();
  // Forgets the music name (a new platform starts a new run).
  static void ResetForNewRun();
};

}  // namespace twinpath
