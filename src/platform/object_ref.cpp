/*
 * Resolves a stored slot and generation to an object or null.
 */
#include "platform/object_ref.h"

#include "platform/engine.h"

namespace twinpath {

GameObject* ObjectRef::get() const {
  return engine_ != nullptr ? engine_->Resolve(slot_, generation_) : nullptr;
}

}  // namespace twinpath
