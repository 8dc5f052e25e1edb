#pragma once

#include "frontend/sound/custom_toggle.h"
#include "platform/component.h"
#include "platform/preferences.h"

namespace twinpath {

class Board;

// The switches of the player aids (smart hints, fair deals, the reason a pair fails) on the settings
// screen. Each is remembered in the preferences like the sound switches, 1 on and 0 off; the first two
// are off when absent, the reason a pair fails on. The
// board takes the stored choices when the scene is built, the switches show them whenever the
// screen opens, and a press stores the new choice and hands it to the board at once.
class PlayerAidSettings : public Component {
 public:
  static constexpr const char* kSmartHintsKey = "KEY_SMART_HINTS";
  static constexpr const char* kFairDealsKey = "KEY_FAIR_DEALS";
  static constexpr const char* kShowFailReasonsKey = "KEY_SHOW_WHY";

  // Filled by the scene.
  Board* board = nullptr;
  Preferences* prefs = nullptr;  // set by the scene
  Ref<CustomToggle> smartHintsToggle;
  Ref<CustomToggle> fairDealsToggle;
  Ref<CustomToggle> showFailReasonsToggle;

  void Awake() override;
  void OnEnable() override;
  void SetSmartHints(bool on);
  void SetFairDeals(bool on);
  void SetShowFailReasons(bool on);

 private:
  Preferences& Store() const;
};

}  // namespace twinpath
