#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/ui.h"

namespace twinpath {

// Fades a button's disc while the count on its badge is spent (0 or less), so a player sees at a
// glance that no hint or shuffle is left.
class GreyWhenSpent : public Component {
 public:
  static constexpr Color kSpent{1.0f, 1.0f, 1.0f, 0.4f};  // faded: the ground shows through

  Ref<Label> count;
  Ref<Image> disc;

  void Update() override;
};

}  // namespace twinpath
