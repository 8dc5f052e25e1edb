/*
 * Linear scan of object references; an empty list gives false.
 */
#include "frontend/feedback/any_shown.h"

#include <algorithm>

#include "platform/game_object.h"

namespace twinpath {

bool AnyShown(const std::vector<ObjectRef>& objects) {
  // The reference is tested first, so a dead one is never dereferenced.
  return std::any_of(objects.begin(), objects.end(),
                     [](const ObjectRef& object) { return object && object->activeInHierarchy(); });
}

}  // namespace twinpath
