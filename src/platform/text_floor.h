#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace twinpath {

class Label;

// Keeps every label under `root` (its own object when unset) readable on small screens: on each
// shape of the screen a label is drawn at its own size, or at ScreenShape::kSmallestTextPoints when
// that is more. Made after the scene's layout, it measures what the layout placed and scaled.
class TextFloor : public Component {
 public:
  ObjectRef root;

  void Awake() override;
  void OnResize(const ScreenShape& shape) override;

 private:
  struct Designed {
    Ref<Label> label;
    float fontSize = 0.0f;  // as the scene made it
  };
  void Apply(const ScreenShape& shape);
  void Collect(const GameObject& object);

  std::vector<Designed> labels_;
};

}  // namespace twinpath
