#include "frontend/sound/game_audio_setting.h"

#include "frontend/sound/audio_controller.h"
#include "platform/game_object.h"

namespace twinpath {

// The bus is asked again for each switch; a switch whose object is gone is skipped.
void GameAudioSetting::OnEnable() {
  for (const Ref<CustomToggle>& toggle : SoundToggles) {
    if (toggle) toggle->SetDisplay(!AudioController::IsSFXMuted());
  }
  for (const Ref<CustomToggle>& toggle : MusicToggles) {
    if (toggle) toggle->SetDisplay(!AudioController::IsBGMMuted());
  }
}

void GameAudioSetting::SetSFXEnable(bool enable) { AudioController::ToggleSFXMute(!enable); }

void GameAudioSetting::SetBGMEnable(bool enable) { AudioController::ToggleBGMMute(!enable); }

}  // namespace twinpath
