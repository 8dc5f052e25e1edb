#pragma once

#include "platform/accessible_grid.h"
#include "platform/engine.h"
#include "platform/letterbox.h"
#include "platform/ui.h"

namespace twinpath {

// Walks what is shown in drawing order and hands every image and label to a renderer, with the
// transform from its object's space to window pixels (canvas units have their origin at the centre
// and y up; pixels start at the top-left corner and run down).
inline Affine CanvasToPixels(const Letterbox& box) {
  return Affine::Translation(box.ToPixels({0.0f, 0.0f})) * Affine::Scale({box.scale, -box.scale});
}

template <typename OnImage, typename OnLabel>
void VisitDrawnPieces(const Engine& engine, const Letterbox& box, OnImage&& onImage, OnLabel&& onLabel) {
  const Affine canvasToPixels = CanvasToPixels(box);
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

// The same walk for a screen reader's page: every shown Button and AccessibleGrid, in drawing order
// (the scene's order), with the same transform to window pixels.
template <typename OnButton, typename OnGrid>
void VisitReaderPieces(const Engine& engine, const Letterbox& box, OnButton&& onButton, OnGrid&& onGrid) {
  const Affine canvasToPixels = CanvasToPixels(box);
  engine.VisitShown([&](const GameObject& object, const Affine& world) {
    const Affine toPixels = canvasToPixels * world;
    for (const auto& component : object.components()) {
      if (const auto* button = dynamic_cast<const Button*>(component.get())) {
        onButton(object, *button, toPixels);
      } else if (const auto* grid = dynamic_cast<const AccessibleGrid*>(component.get())) {
        onGrid(object, *grid, toPixels);
      }
    }
  });
}

}  // namespace twinpath
