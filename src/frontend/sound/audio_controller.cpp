#include "frontend/sound/audio_controller.h"

#include "platform/platform.h"

namespace twinpath {
namespace {

constexpr std::string_view kSfxMuteKey = "KEY_SFX_MUTE";
constexpr std::string_view kBgmMuteKey = "KEY_BGM_MUTE";

std::string& CurrentBgm() {
  static std::string name;
  return name;
}

// The facade is a door onto the running game's services. With no running game (a tool or a test
// without one) there is nothing to play on, so every call is a no-op rather than a crash.
const Services* Door() { return Platform::HasCurrent() ? &Platform::Current().services() : nullptr; }
AudioManager* Audio() { return Door() != nullptr ? Door()->audio : nullptr; }
Preferences* Prefs() { return Door() != nullptr ? Door()->prefs : nullptr; }

// Muted means a volume of exactly zero; a bus the manager does not have is reported as audible.
bool BusMuted(std::string_view bus) {
  AudioManager* audio = Audio();
  if (audio == nullptr) return false;
  const std::optional<float> volume = audio->BusVolume(bus);
  return volume.has_value() && *volume == 0.0f;
}

void StoreMute(std::string_view key, bool mute) {
  if (Preferences* prefs = Prefs()) prefs->SetInt(key, mute ? 1 : 0);
}

int LoadStatus(std::string_view key) {
  Preferences* prefs = Prefs();
  return prefs != nullptr ? prefs->GetInt(key, 0) : 0;
}

}  // namespace

void AudioController::PlaySFX(std::string_view name) {
  if (AudioManager* audio = Audio()) audio->Play(name, 1.0f);
}

void AudioController::PlayBGM(std::string_view name) {
  if (name == CurrentBgm()) return;  // already the current music, even if it has stopped since
  if (AudioManager* audio = Audio()) audio->StopBus(BGM_BUS);
  PlaySFX(name);
  CurrentBgm() = std::string(name);
}

void AudioController::SetGlobalVolume(float volume) {
  if (AudioManager* audio = Audio()) audio->SetMasterVolume(volume);
}

void AudioController::SetSFXVolume(float volume) {
  if (AudioManager* audio = Audio()) audio->SetBusVolume(SFX_BUS, volume);
}

void AudioController::SetBGMVolume(float volume) {
  if (AudioManager* audio = Audio()) audio->SetBusVolume(BGM_BUS, volume);
}

// Un-muting goes back to full volume, whatever the volume was before the mute.
void AudioController::ToggleGlobalMute(bool mute) { SetGlobalVolume(mute ? 0.0f : 1.0f); }

void AudioController::ToggleSFXMute(bool mute) {
  SetSFXVolume(mute ? 0.0f : 1.0f);
  StoreMute(kSfxMuteKey, mute);
}

void AudioController::ToggleBGMMute(bool mute) {
  SetBGMVolume(mute ? 0.0f : 1.0f);
  StoreMute(kBgmMuteKey, mute);
}

bool AudioController::IsGlobalMuted() {
  AudioManager* audio = Audio();
  return audio != nullptr && audio->MasterVolume() == 0.0f;
}

bool AudioController::IsSFXMuted() { return BusMuted(SFX_BUS); }

bool AudioController::IsBGMMuted() { return BusMuted(BGM_BUS); }

int AudioController::LoadSFXStatus() { return LoadStatus(kSfxMuteKey); }

int AudioController::LoadBGMStatus() { return LoadStatus(kBgmMuteKey); }

void AudioController::ApplyStoredMutes() {
  if (LoadSFXStatus() == 1) SetSFXVolume(0.0f);
  if (LoadBGMStatus() == 1) SetBGMVolume(0.0f);
}

const std::string& AudioController::currentBGMName() { return CurrentBgm(); }

void AudioController::ResetForNewRun() { CurrentBgm().clear(); }

}  // namespace twinpath
