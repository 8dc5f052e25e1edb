#pragma once

#include <cmath>
#include <optional>

#include "platform/geometry.h"

namespace twinpath {

// A 2 x 3 affine matrix: p' = (a c; b d) p + (tx, ty). Places an object's own space (origin at its
// pivot, y up, canvas units) in the canvas.
struct Affine {
  float a = 1.0f, b = 0.0f;  // image of the x axis
  float c = 0.0f, d = 1.0f;  // image of the y axis
  float tx = 0.0f, ty = 0.0f;

  static Affine Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
  // Counter-clockwise by `degrees`.
  static Affine Rotation(float degrees) {
    if (degrees == 0.0f) return {};
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(radians));
    const float sn = static_cast<float>(std::sin(radians));
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
  }
  static Affine Scale(Vec2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // A direction: the translation does not apply.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // The inverse, or nothing when the matrix flattens space (a scale of zero).
  std::optional<Affine> Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float k = 1.0f / det;
    Affine inv{d * k, -b * k, -c * k, a * k, 0.0f, 0.0f};
    inv.tx = -(inv.a * tx + inv.c * ty);
    inv.ty = -(inv.b * tx + inv.d * ty);
    return inv;
  }

  // Lengths of the transformed unit axes: the object's scale in the canvas.
  Vec2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
  // The turn of the x axis, in degrees counter-clockwise.
  float RotationDegrees() const {
    return static_cast<float>(std::atan2(static_cast<double>(b), static_cast<double>(a)) * 180.0 /
                              3.14159265358979323846);
  }
  // True when axes stay parallel to the canvas's (no turn other than by whole quarter turns of zero).
  bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

  // This after `inner`: (this * inner) p = this(inner(p)).
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b,        m.b * n.a + m.d * n.b,        m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d,        m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace twinpath
