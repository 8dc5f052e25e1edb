#include "frontend/feedback/tile_looks.h"

#include <cmath>
#include <numbers>

#include "frontend/feedback/any_shown.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

float TileLooks::GlowAt(float seconds) {
  const float wave = 0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * seconds / kGlowPeriod);
  return kGlowLow + (1.0f - kGlowLow) * wave;
}

void TileLooks::Update() {
  GameObject* container = tiles.get();
  if (container == nullptr) return;
  if (!AnyShown(popups)) glowSeconds_ = std::fmod(glowSeconds_ + engine().deltaTime(), kGlowPeriod);
  const float glow = GlowAt(glowSeconds_);
  GameObject* lifted = nullptr;
  for (GameObject* tile : container->children()) {
    bool selected = false;
    for (GameObject* layer : tile->children()) {
      Image* image = layer->GetComponent<Image>();
      if (image == nullptr) continue;
      selected = selected || (selectedLook != nullptr && image->sprite == selectedLook);
      const bool hinted = hintLook != nullptr && image->sprite == hintLook;
      const float brightness = hinted ? glow : 1.0f;
      image->color.r = image->color.g = image->color.b = brightness;
    }
    for (GameObject* layer : tile->children()) layer->anchoredPosition = {0.0f, selected ? lift : 0.0f};
    if (selected) lifted = tile;
  }
  // A lifted tile lies over its neighbours, whose frames would otherwise cover the edge of its outline.
  if (lifted != nullptr && lifted != container->children().back()) lifted->SetAsLastSibling();
}

}  // namespace twinpath
