/*
 * Keeps label font sizes readable on small screens. Apply, run at the start and on each resize,
 * gathers the labels, works out each one's floor and fits it; Update refits only labels whose text
 * has changed. Both paths size through Fit, using the records in labels_.
 */
#include "platform/text_floor.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/text_fit.h"
#include "platform/ui.h"

namespace twinpath {

void TextFloor::Awake() { Apply(engine().screen()); }

void TextFloor::OnResize(const ScreenShape& shape) { Apply(shape); }

void TextFloor::Update() {
  for (Designed& d : labels_) {
    if (d.label && d.label->text != d.fitted) Fit(d);
  }
}

void TextFloor::Fit(Designed& d) {
  Label& label = *d.label;
  if (label.sizedByOwner) return;
  const float base = std::max(d.fontSize, d.least);
  const float width = label.gameObject().size.x;
  d.fitted = label.text;
  if (label.text.empty() || width <= 0.0f) {
    label.fontSize = base;
    return;
  }
  // Designed 40 with floor 30: the fit may go down to 26, but the result stops at 30.
  label.fontSize = std::max(FitFontSize(label.text, width, base, base * kShrinkFloor), d.least);
}

void TextFloor::Collect(const GameObject& object) {
  if (Label* label = object.GetComponent<Label>()) {
    const bool known = std::any_of(labels_.begin(), labels_.end(),
                                   [label](const Designed& d) { return d.label.get() == label; });
    // The size is recorded once, since Fit overwrites fontSize; recording it again would take a
    // shrunk size as the designed one.
    if (!known) labels_.push_back({Ref<Label>(label), label->fontSize, 0.0f, {}});
  }
  for (const GameObject* child : object.children()) Collect(*child);
}

void TextFloor::Apply(const ScreenShape& shape) {
  // Empty refs go first: the loop below dereferences every label unchecked.
  std::erase_if(labels_, [](const Designed& d) { return !d.label; });
  Collect(root ? *root.get() : gameObject());
  const float least = shape.Units(ScreenShape::kSmallestTextPoints);
  for (Designed& d : labels_) {
    // Measured as drawn: a label under a scaled parent (the board) shows at its world size.
    const float scale = engine().WorldTransform(d.label->gameObject()).AxisScale().y;
    d.least = scale > 0.0f ? least / scale : 0.0f;
    Fit(d);
  }
}

}  // namespace twinpath
