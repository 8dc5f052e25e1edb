#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace twinpath {

// Distances in from each edge of a rectangle.
struct Insets {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  friend bool operator==(Insets a, Insets b) = default;
};

// The shape of the screen the scene is laid out on, one value handed to every component on each
// change: the logical canvas (origin at its centre, y up), the part of it no notch or rounded corner
// covers, and how large a canvas unit is for the player's finger and eye.
struct ScreenShape {
  // The reference canvas keeps this height and takes the window's shape between 4:3 and 21:9 (as
  // screens sold as 21:9 are: 2560 x 1080 and 3440 x 1440 are a little wider still).
  static constexpr float kReferenceHeight = 720.0f;
  static constexpr float kNarrowest = 4.0f / 3.0f;
  static constexpr float kWidest = 2.4f;
  // A fingertip: the smallest side of a button's hit box and, with the text floor, what a phone needs.
  static constexpr float kThumbPoints = 44.0f;
  static constexpr float kSmallestTextPoints = 12.0f;
  // Below this window height (points) the screen is a phone's: the board takes the whole height.
  static constexpr float kCompactHeightPoints = 560.0f;

  Vec2 canvas{1280.0f, kReferenceHeight};
  Insets safe;                 // canvas units
  float pointsPerUnit = 1.0f;  // window points (CSS pixels on the web) per canvas unit

  friend bool operator==(const ScreenShape& a, const ScreenShape& b) = default;

  // The canvas for a window of `points` (any unit: only the shape counts).
  static Vec2 CanvasFor(Vec2 points) {
    if (points.x <= 0.0f || points.y <= 0.0f) return {1280.0f, kReferenceHeight};
    const float aspect = std::clamp(points.x / points.y, kNarrowest, kWidest);
    return {kReferenceHeight * aspect, kReferenceHeight};
  }
  // The shape for a window of `points` with `safePoints` covered at its edges; the canvas is fitted
  // whole into the window (letterboxed only outside 4:3 .. 21:9).
  static ScreenShape ForWindow(Vec2 points, Insets safePoints = {}) {
    ScreenShape shape;
    shape.canvas = CanvasFor(points);
    if (points.x > 0.0f && points.y > 0.0f) {
      shape.pointsPerUnit = std::min(points.x / shape.canvas.x, points.y / shape.canvas.y);
    }
    const float k = 1.0f / shape.pointsPerUnit;
    // The bars of a letterbox already keep the canvas off the window's edges.
    const float barX = (points.x - shape.canvas.x * shape.pointsPerUnit) * 0.5f;
    const float barY = (points.y - shape.canvas.y * shape.pointsPerUnit) * 0.5f;
    shape.safe = {std::max(0.0f, safePoints.left - barX) * k, std::max(0.0f, safePoints.right - barX) * k,
                  std::max(0.0f, safePoints.top - barY) * k, std::max(0.0f, safePoints.bottom - barY) * k};
    return shape;
  }

  bool compact() const { return canvas.y * pointsPerUnit < kCompactHeightPoints; }
  // Narrower than 16:9 (a tablet's 4:3 or 16:10).
  bool narrow() const { return canvas.x * 9.0f < canvas.y * 16.0f - 0.5f; }
  // Canvas units that make `points` on the screen.
  float Units(float points) const { return points / pointsPerUnit; }

  // The safe rectangle's edges in canvas coordinates.
  float left() const { return -canvas.x * 0.5f + safe.left; }
  float right() const { return canvas.x * 0.5f - safe.right; }
  float top() const { return canvas.y * 0.5f - safe.top; }
  float bottom() const { return -canvas.y * 0.5f + safe.bottom; }
};

}  // namespace twinpath
