#pragma once

#include <vector>

#include "platform/object_ref.h"

namespace twinpath {

// True when at least one of `objects` is alive and shown.
bool AnyShown(const std::vector<ObjectRef>& objects);

}  // namespace twinpath
