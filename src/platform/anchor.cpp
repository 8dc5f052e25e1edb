/*
 * Turns an anchor's placement into its object's size and pivot position, at Awake from the
 * engine's current screen and later from each new shape, so both paths end in Place.
 */
#include "platform/anchor.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void Anchor::Awake() { Apply(engine().screen()); }

void Anchor::OnResize(const ScreenShape& shape) { Apply(shape); }

void Anchor::Apply(const ScreenShape& shape) {
  GameObject& object = gameObject();
  const GameObject* parent = object.parent();
  Vec2 centre;
  Vec2 size = parent != nullptr ? parent->size : shape.canvas;
  if (safeArea) {
    centre = {(shape.left() + shape.right()) * 0.5f, (shape.top() + shape.bottom()) * 0.5f};
    size = {shape.right() - shape.left(), shape.top() - shape.bottom()};
  }
  const AnchorPlacement* chosen = &placement;
  // Compact wins when both shapes apply; a compact screen without a placement of its own still
  // tries `narrow`.
  if (compact && shape.compact()) {
    chosen = &*compact;
  } else if (narrow && shape.narrow()) {
    chosen = &*narrow;
  }
  Place(object, *chosen, centre, size);
}

void Anchor::Place(GameObject& object, const AnchorPlacement& p, Vec2 areaCentre, Vec2 areaSize) {
  Vec2 size = p.size.value_or(object.size);
  if (p.min.x != p.max.x) size.x = (p.max.x - p.min.x) * areaSize.x + p.sizeDelta.x;
  if (p.min.y != p.max.y) size.y = (p.max.y - p.min.y) * areaSize.y + p.sizeDelta.y;
  object.size = size;
  // The anchor point measured from the area's centre: {0, 1} gives (-0.5, 0.5), in an 800 x 600
  // area 400 left and 300 up.
  const Vec2 middle{(p.min.x + p.max.x) * 0.5f - 0.5f, (p.min.y + p.max.y) * 0.5f - 0.5f};
  const Vec2 centre{areaCentre.x + middle.x * areaSize.x + p.offset.x,
                    areaCentre.y + middle.y * areaSize.y + p.offset.y};
  // The position is the pivot's.
  object.anchoredPosition = {centre.x + (object.pivot.x - 0.5f) * size.x, centre.y + (object.pivot.y - 0.5f) * size.y};
}

}  // namespace twinpath
