#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace twinpath {

class Label;

// Keeps every label under `root` (its own object when unset) readable on small screens: on each
// shape of the screen a label is drawn at its own size, or at ScreenShape::kSmallestTextPoints when
// that is more. Made after the scene's layout, it measures what the layout placed and scaled.
// A text wider than its label's box (a long translation) shrinks to fit it, down to kShrinkFloor of
// that size and never under the floor; a label's text is fitted again whenever it changes.
class TextFloor : public Component {
 public:
  ObjectRef root;

  static constexpr float kShrinkFloor = 0.65f;

  void Awake() override;
  void Update() override;
  void OnResize(const ScreenShape& shape) override;

 private:
  struct Designed {
    Ref<Label> label;
    float fontSize = 0.0f;  // as the scene made it
    float least = 0.0f;     // the floor, in the label's own units
    std::string fitted;     // the text its size was chosen for
  };
  static void Fit(Designed& d);
  void Apply(const ScreenShape& shape);
  void Collect(const GameObject& object);

  std::vector<Designed> labels_;
};

}  // namespace twinpath
