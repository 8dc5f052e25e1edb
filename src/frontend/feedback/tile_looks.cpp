#include "frontend/feedback/tile_looks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/feedback/any_shown.h"
#include "platform/comfort_choices.h"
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
  // Kept still, a hinted tile shows its brackets without the glow.
  const float glow = ReducedMotion() ? 1.0f : GlowAt(glowSeconds_);
  std::vector<ObjectRef> raised;
  for (GameObject* tile : container->children()) {
    bool selected = false;
    bool hinted = false;
    for (GameObject* layer : tile->children()) {
      Image* image = layer->GetComponent<Image>();
      // The outline of a tile that jumped keeps its own colour.
      if (image == nullptr || layer->name() == kMarkLayer) continue;
      selected = selected || (selectedLook != nullptr && image->sprite == selectedLook);
      const bool hintFrame = hintLook != nullptr && image->sprite == hintLook;
      hinted = hinted || hintFrame;
      const float brightness = hintFrame ? glow : 1.0f;
      image->color.r = image->color.g = image->color.b = brightness;
    }
    for (GameObject* layer : tile->children()) layer->anchoredPosition = {0.0f, selected ? lift : 0.0f};
    // A matched tile shrinks away under the tiles that slide into its cell.
    const bool gone = placeOf && placeOf(*tile) < 0;
    if ((selected || hinted) && !gone) raised.push_back(tile->ref());
  }
  Raise(*container, raised);
}

// A lifted tile lies over its neighbours, whose frames would otherwise cover the edge of its outline,
// and a hinted tile's brackets reach over its neighbours too. Once a tile is neither, it goes back to
// its place in the board's drawing order, so its shadow no longer falls on the tile below.
void TileLooks::Raise(GameObject& container, const std::vector<ObjectRef>& raised) {
  const std::vector<GameObject*>& children = container.children();
  const bool sameSet = raised == raised_;
  bool onTop = raised.size() <= children.size();
  for (std::size_t i = 0; onTop && i < raised.size(); ++i) {
    onTop = children[children.size() - raised.size() + i] == raised[i].get();
  }
  if (sameSet && onTop) return;
  if (!sameSet && !raised_.empty() && placeOf) {
    // Someone was let go: the order the board's layout gave, raised tiles aside.
    std::vector<GameObject*> order(children.begin(), children.end());
    std::stable_sort(order.begin(), order.end(),
                     [this](GameObject* a, GameObject* b) { return placeOf(*a) < placeOf(*b); });
    for (GameObject* tile : order) tile->SetAsLastSibling();
  }
  for (const ObjectRef& ref : raised) {
    if (GameObject* tile = ref.get()) tile->SetAsLastSibling();
  }
  raised_ = raised;
}

}  // namespace twinpath
