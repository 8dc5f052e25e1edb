#include "platform/text_floor.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

void TextFloor::Awake() { Apply(engine().screen()); }

void TextFloor::OnResize(const ScreenShape& shape) { Apply(shape); }

void TextFloor::Collect(const GameObject& object) {
  if (Label* label = object.GetComponent<Label>()) {
    const bool known = std::any_of(labels_.begin(), labels_.end(),
                                   [label](const Designed& d) { return d.label.get() == label; });
    if (!known) labels_.push_back({Ref<Label>(label), label->fontSize});
  }
  for (const GameObject* child : object.children()) Collect(*child);
}

void TextFloor::Apply(const ScreenShape& shape) {
  std::erase_if(labels_, [](const Designed& d) { return !d.label; });
  Collect(root ? *root.get() : gameObject());
  const float least = shape.Units(ScreenShape::kSmallestTextPoints);
  for (const Designed& d : labels_) {
    // Measured as drawn: a label under a scaled parent (the board) shows at its world size.
    const float scale = engine().WorldTransform(d.label->gameObject()).AxisScale().y;
    d.label->fontSize = scale > 0.0f ? std::max(d.fontSize, least / scale) : d.fontSize;
  }
}

}  // namespace twinpath
