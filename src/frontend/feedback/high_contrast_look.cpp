/*
 * Compares the wanted look with the one last applied and swaps the backdrop's picture and tint
 * when they differ. Tile edges are brought in line while the look is on, and once more in the
 * frame it goes off.
 */
#include "frontend/feedback/high_contrast_look.h"

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void HighContrastLook::Update() {
  const bool on = HighContrast();
  if (Image* ground = backdrop.get(); ground != nullptr && on != shown_) {
    // Saved once, before the first swap; saving again later could keep the plain look as the usual
    // one.
    if (!usualTint_) {
      usualBackdrop_ = ground->sprite;
      usualTint_ = ground->color;
    }
    ground->sprite = on ? plain : usualBackdrop_;
    ground->color = on ? kPlainBackdrop : *usualTint_;
  }
  // Tiles come and go with every deal: each is given its edge as it appears.
  if (on || shown_) {
    if (GameObject* container = tiles.get()) {
      for (GameObject* tile : container->children()) Edge(*tile, on);
    }
  }
  shown_ = on;
}

void HighContrastLook::Edge(GameObject& tile, bool shown) {
  GameObject* layer = nullptr;
  for (GameObject* child : tile.children()) {
    if (child->name() == kEdgeLayer) layer = child;
  }
  if (layer == nullptr) {
    // A tile without an edge has nothing to hide.
    if (!shown || edge == nullptr) return;
    layer = &engine().CreateObject(kEdgeLayer, &tile);
    Image& image = layer->AddComponent<Image>();
    image.sprite = edge;
    image.raycastTarget = false;
  }
  layer->size = tile.size;
  if (layer->activeSelf() != shown) layer->SetActive(shown);
}

}  // namespace twinpath
