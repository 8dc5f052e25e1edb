#pragma once

#include <functional>
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/ui.h"

namespace twinpath {

// Colours the time bar by the time its fill stands for: green, amber under a minute, red for the last
// twenty seconds.
class TimeBarColour : public Component {
 public:
  static constexpr Color kPlenty{0.30f, 0.80f, 0.35f, 1.0f};
  static constexpr Color kHurry{1.0f, 0.72f, 0.10f, 1.0f};
  static constexpr Color kLast{0.95f, 0.26f, 0.21f, 1.0f};
  static constexpr float kHurrySeconds = 60.0f;
  static constexpr float kLastSeconds = 20.0f;

  Ref<Image> bar;
  // The time a full bar stands for: the level's seconds, which the relaxed timer doubles.
  std::function<float()> fullSeconds = [] { return 300.0f; };

  void Update() override;
  static Color ColourFor(float secondsLeft);
};

}  // namespace twinpath
