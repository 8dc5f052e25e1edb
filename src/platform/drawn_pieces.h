#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/damage.h"
#include "platform/engine.h"
#include "platform/letterbox.h"
#include "platform/ui.h"

namespace twinpath {

// The member of a cached layer an object is drawn in: the layer's child it lies under (the layer
// itself for the layer's own pieces), as a key; 0 outside every cached layer.
inline std::uint64_t CachedLayerMember(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o->cachedLayer()) {
      const GameObject* member = &object;
      while (member != o && member->parent() != o) member = member->parent();
      return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(member));
    }
  }
  return 0;
}

// The whole pixels an object's rectangle reaches into, after its transform to pixels.
inline PixelRect RectPixels(const GameObject& object, const Affine& toPixels) {
  const RectGeometry r = object.rect();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Vec2& corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                             Vec2{r.x + r.width, r.y + r.height}}) {
    const Vec2 p = toPixels.Apply(corner);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return {static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), static_cast<int>(std::ceil(maxX)),
          static_cast<int>(std::ceil(maxY))};
}

// Walks what is shown in drawing order and hands every image and label to a renderer, with the
// transform from its object's space to window pixels (canvas units have their origin at the centre
// and y up; pixels start at the top-left corner and run down) and its cached layer member. Returns
// the pixels of the first cached layer shown, empty when none is.
template <typename OnImage, typename OnLabel>
PixelRect VisitDrawnPieces(const Engine& engine, const Letterbox& box, OnImage&& onImage, OnLabel&& onLabel) {
  const Vec2 origin = box.ToPixels({0.0f, 0.0f});
  const Affine canvasToPixels = Affine::Translation(origin) * Affine::Scale({box.scale, -box.scale});
  PixelRect layer;
  bool layerSeen = false;
  engine.VisitShown([&](const GameObject& object, const Affine& world) {
    const Affine toPixels = canvasToPixels * world;
    if (object.cachedLayer() && !layerSeen) {
      layer = RectPixels(object, toPixels);
      layerSeen = true;
    }
    std::uint64_t member = 0;
    bool located = false;
    for (const auto& component : object.components()) {
      const auto* image = dynamic_cast<const Image*>(component.get());
      const auto* label = image == nullptr ? dynamic_cast<const Label*>(component.get()) : nullptr;
      if (image == nullptr && label == nullptr) continue;
      if (!located) {
        member = CachedLayerMember(object);
        located = true;
      }
      if (image != nullptr) {
        onImage(object, *image, toPixels, member);
      } else {
        onLabel(object, *label, toPixels, member);
      }
    }
  });
  return layer;
}

}  // namespace twinpath
