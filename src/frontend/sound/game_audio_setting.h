#pragma once

#include <vector>

#include "frontend/sound/custom_toggle.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace twinpath {

// On the settings screen: every time it is shown, sets the sound and music switches from the buses;
// the scene attaches SetSFXEnable / SetBGMEnable to the switches' events.
class GameAudioSetting : public Component {
 public:
  std::vector<Ref<CustomToggle>> SoundToggles;
  std::vector<Ref<CustomToggle>> MusicToggles;

  void OnEnable() override;

  // A switch that is on means its bus is audible.
  void SetSFXEnable(bool enable);
  void SetBGMEnable(bool enable);
};

}  // namespace twinpath
