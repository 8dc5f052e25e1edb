/*
 * Sets the disc's colour afresh from the badge text on each update, keeping no state.
 */
#include "frontend/feedback/grey_when_spent.h"

#include <optional>

#include "frontend/feedback/label_number.h"

namespace twinpath {

void GreyWhenSpent::Update() {
  const Label* shown = count.get();
  Image* image = disc.get();
  if (shown == nullptr || image == nullptr) return;
  const std::optional<long long> left = LabelNumber(shown->text);
  // Text that is not a number counts as not spent.
  const bool spent = left && *left <= 0;
  image->color = spent ? kSpent : Color{};
}

}  // namespace twinpath
