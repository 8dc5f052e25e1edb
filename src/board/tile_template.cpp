/*
 * Builds the recipe for a tile: each run of the prefab's function creates a fresh object, wires
 * its click and hangs two images under it.
 */
#include "board/tile_template.h"

#include "platform/engine.h"
#include "platform/ui.h"

namespace twinpath {

Prefab<Box> MakeTileTemplate(TileFrames frames) {
  return Prefab<Box>([frames](Engine& engine) -> Box& {
    GameObject& tile = engine.CreateObject("Tile");
    Box& box = tile.AddComponent<Box>();
    Box* self = &box;
    // The handler holds a plain pointer to this run's Box, so it is valid only while that Box
    // lives.
    tile.AddComponent<Button>().onClick = [self] { self->Select(); };
    Image& frame = engine.CreateObject("Frame", &tile).AddComponent<Image>();
    Image& picture = engine.CreateObject("Picture", &tile).AddComponent<Image>();
    frame.sprite = frames.normal;
    box.boxRender = frame;
    box.render = picture;
    box.boxNormal = frames.normal;
    box.boxSelected = frames.selected;
    box.boxHint = frames.hint;
    return box;
  });
}

}  // namespace twinpath
