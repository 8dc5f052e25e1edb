#pragma once

#include "platform/engine.h"
#include "platform/letterbox.h"
#include "platform/ui.h"

namespace twinpath {

// Walks what is shown in drawing order and hands every image and label to a renderer, with the
// transform from its object's space to window pixels (canvas units have their origin at the centre
// and y up; pixels start at the top-left corner and run down).
template <typename OnImage, typename OnLabel>
void VisitDrawnPieces(const Engine& engine, const Letterbox& box, OnImage&& onImage, OnLabel&& onLabel) {
  const Vec2 origin = box.ToPixels({0.0f, 0.0f});
  const Affine canvasToPixels = Affine::Translation(origin) * Affine::Scale({box.scale, -box.scale});
  engine.VisitShown([&](const GameObject& object, const Affine& world) {
    const Affine toPixels = canvasToPixels * world;
    for (const auto& component : object.components()) {
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        onImage(object, *image, toPixels);
      } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
        onLabel(object, *label, toPixels);
      }
    }
  });
}

}  // namespace twinpath
