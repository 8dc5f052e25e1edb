#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ui.h"

namespace twinpath {

// The seconds left, beside the time bar: "4:59", read from the bar's fill so it always says what the
// bar shows. Whole seconds, rounded up, so "0:00" means the time is out.
class SecondsLeft : public Component {
 public:
  Ref<Image> bar;
  Ref<Label> label;
  // The time a full bar stands for: the level's seconds, which the relaxed timer doubles.
  std::function<float()> fullSeconds = [] { return 300.0f; };

  void Update() override;
  static std::string Text(float seconds);
};

}  // namespace twinpath
