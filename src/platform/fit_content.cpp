/*
 * Waking and resizing both recompute scale and size from the parent's size, or the canvas for a
 * root, so repeated calls never compound.
 */
#include "platform/fit_content.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

namespace {

Vec2 ParentArea(const GameObject& object, Vec2 canvas) {
  return object.parent() != nullptr ? object.parent()->size : canvas;
}

}  // namespace

void FitContent::Awake() { Apply(ParentArea(gameObject(), engine().canvasSize())); }

void FitContent::OnResize(const ScreenShape& shape) { Apply(ParentArea(gameObject(), shape.canvas)); }

void FitContent::Apply(Vec2 area) {
  GameObject& object = gameObject();
  float k = 1.0f;
  if (content.x > 0.0f) k = std::min(k, (area.x - margin.x) / content.x);
  if (content.y > 0.0f) k = std::min(k, (area.y - margin.y) / content.y);
  // Keeps k positive when the margin exceeds the area, since k divides below.
  k = std::max(k, 0.1f);
  object.localScale = {k, k, 1.0f};
  // Area height 720, margin 20 and content 1000 give k 0.7 and height about 1029, which scales
  // back to 720.
  object.size = {area.x / k, area.y / k};
}

}  // namespace twinpath
