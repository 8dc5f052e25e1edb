#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace twinpath {

// The logical canvas fitted whole into a window of `pixels`, centred, with bars where the shapes
// differ. Canvas points have their origin at the canvas's centre, y up; pixels count from the
// window's top-left corner, y down.
struct Letterbox {
  Vec2 canvas{1280.0f, 720.0f};
  float scale = 1.0f;  // pixels per canvas unit
  Vec2 offset;         // pixel position of the canvas's top-left corner

  static Letterbox Fit(Vec2 canvas, Vec2 pixels) {
    Letterbox box;
    box.canvas = canvas;
    if (canvas.x <= 0.0f || canvas.y <= 0.0f || pixels.x <= 0.0f || pixels.y <= 0.0f) return box;
    box.scale = std::min(pixels.x / canvas.x, pixels.y / canvas.y);
    box.offset = {(pixels.x - canvas.x * box.scale) * 0.5f, (pixels.y - canvas.y * box.scale) * 0.5f};
    return box;
  }

  Vec2 ToPixels(Vec2 p) const {
    return {offset.x + (p.x + canvas.x * 0.5f) * scale, offset.y + (canvas.y * 0.5f - p.y) * scale};
  }
  Vec2 ToCanvas(Vec2 pixel) const {
    return {(pixel.x - offset.x) / scale - canvas.x * 0.5f, canvas.y * 0.5f - (pixel.y - offset.y) / scale};
  }
  // Whether a pixel lies on the canvas rather than on a bar.
  bool OnCanvas(Vec2 pixel) const {
    const Vec2 p = ToCanvas(pixel);
    return p.x >= -canvas.x * 0.5f && p.x <= canvas.x * 0.5f && p.y >= -canvas.y * 0.5f && p.y <= canvas.y * 0.5f;
  }
};

}  // namespace twinpath
