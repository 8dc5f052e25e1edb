/*
 * Reaches the engine through the owning object, so `owner_` must be set.
 */
#include "platform/component.h"

#include "platform/game_object.h"

namespace twinpath {

Engine& Component::engine() const { return owner_->engine(); }

}  // namespace twinpath
