#pragma once

#include <string_view>

#include "platform/component.h"

namespace twinpath {

// The loading screen's one job: two seconds after it starts, the scene the game runs in replaces it.
class LoadingScene : public Component {
 public:
  static constexpr float kSecondsShown = 2.0f;
  static constexpr std::string_view kNextScene = "main";

  void Start() override;
};

}  // namespace twinpath
