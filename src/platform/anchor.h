#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/screen_shape.h"

namespace twinpath {

// Where an object sits in its parent's rectangle, measured from the parent's edges rather than by
// fixed canvas numbers.
struct AnchorPlacement {
  // Anchor points in the parent's rectangle, 0..1 from its lower-left corner. Where `min` and `max`
  // differ on an axis the object stretches between them.
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
  // The rectangle's centre from the anchor point (from the middle of a stretch), y up.
  Vec2 offset;
  // On a stretched axis, the size beyond the stretch (negative: inset); elsewhere ignored.
  Vec2 sizeDelta;
  // A size of its own on an axis that does not stretch; the object's own size when absent.
  std::optional<Vec2> size;

  // At a point of the parent's rectangle ({0, 1}: the upper-left corner), `offset` from it.
  static AnchorPlacement At(Vec2 anchor, Vec2 offset = {}) {
    AnchorPlacement p;
    p.min = p.max = anchor;
    p.offset = offset;
    return p;
  }
  // Over the whole parent, `inset` in from each edge.
  static AnchorPlacement Fill(Insets inset = {}) {
    AnchorPlacement p;
    p.min = {0.0f, 0.0f};
    p.max = {1.0f, 1.0f};
    p.offset = {(inset.left - inset.right) * 0.5f, (inset.bottom - inset.top) * 0.5f};
    p.sizeDelta = {-(inset.left + inset.right), -(inset.bottom + inset.top)};
    return p;
  }
};

// Keeps its object where its placement says, in its parent's rectangle (the canvas for a root
// object; the canvas's safe rectangle with `safeArea`), from its Awake on and again at every change
// of the screen's shape. On a phone's screen (ScreenShape::compact) `compact` stands in when given,
// on a canvas narrower than 16:9 `narrow`.
class Anchor : public Component {
 public:
  AnchorPlacement placement;
  std::optional<AnchorPlacement> compact;
  std::optional<AnchorPlacement> narrow;
  // Measures from the canvas's safe rectangle (the object's parent must fill the canvas).
  bool safeArea = false;

  void Awake() override;
  void OnResize(const ScreenShape& shape) override;

  // Places `object` as `placement` says in an area of `areaSize` whose centre lies `areaCentre`
  // from the centre of the object's parent.
  static void Place(GameObject& object, const AnchorPlacement& placement, Vec2 areaCentre, Vec2 areaSize);

 private:
  void Apply(const ScreenShape& shape);
};

}  // namespace twinpath
