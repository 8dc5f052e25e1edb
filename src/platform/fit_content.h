#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace twinpath {

// Shrinks an object that fills its parent (a popup's dim, after its Anchor) so that its centred
// content of `content` size fits the parent with `margin` to spare on each axis; the object itself
// still covers the whole parent. Never enlarges.
class FitContent : public Component {
 public:
  Vec2 content;
  Vec2 margin{40.0f, 20.0f};

  void Awake() override;
  void OnResize(const ScreenShape& shape) override;

 private:
  void Apply(Vec2 area);
};

}  // namespace twinpath
