#pragma once

#include "platform/sprite.h"

namespace twinpath {

// `top` drawn over `base` as one picture, for a look that is an overlay (an outline, brackets) where the
// image showing it has room for a single sprite. Both must be plain pixel pictures of one size; if not
// (placeholders without pixels, pictures cut from a sheet), `top` is returned as it is.
SpriteRef LayeredOver(const SpriteRef& base, const SpriteRef& top);

}  // namespace twinpath
