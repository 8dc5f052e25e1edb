#pragma once

#include "board/box.h"
#include "platform/prefab.h"
#include "platform/sprite.h"

namespace twinpath {

struct TileFrames {
  SpriteRef normal;
  SpriteRef selected;
  SpriteRef hint;
};

// The tile template the board copies: an object carrying the Box and a Button that calls Select, with
// the frame image ("Frame", boxRender) and over it the picture image ("Picture", render), both centred.
Prefab<Box> MakeTileTemplate(TileFrames frames = {});

}  // namespace twinpath
