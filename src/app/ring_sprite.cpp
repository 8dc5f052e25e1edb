#include "app/ring_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace twinpath {

namespace {

// Distance from p to the rounded rectangle's outline (negative inside), for a rectangle of half-size
// (h, h) with corner radius r, centred at the origin.
float OutlineDistance(float px, float py, float h, float r) {
  const float qx = std::fabs(px) - (h - r);
  const float qy = std::fabs(py) - (h - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

SpriteRef RoundedRing(float radius, float stroke, float pixelsPerUnit) {
  const int corner = static_cast<int>(std::ceil(radius * pixelsPerUnit));
  const int side = 2 * corner + 4;  // a thin middle that stretches
  const float half = static_cast<float>(side) * 0.5f;
  const float r = radius * pixelsPerUnit;
  const float width = stroke * pixelsPerUnit;
  auto ring = std::make_shared<Sprite>();
  ring->name = "focus ring";
  ring->width = side;
  ring->height = side;
  ring->pixelsPerUnit = pixelsPerUnit;
  ring->slice = {corner, corner, corner, corner};
  ring->pixels.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float px = static_cast<float>(x) + 0.5f - half;
      const float py = static_cast<float>(y) + 0.5f - half;
      // The line lies just inside the outline, its straight runs on whole pixels (so the nine-slice
      // pieces meet without a seam); a pixel of coverage smooths the curves.
      const float d = OutlineDistance(px, py, half, r);
      const float coverage = std::clamp(0.5f - std::fabs(d + width * 0.5f) + width * 0.5f, 0.0f, 1.0f);
      const auto alpha = static_cast<std::uint32_t>(std::lround(coverage * 255.0f));
      ring->pixels[static_cast<std::size_t>(y * side + x)] = 0xFFFFFF00u | alpha;
    }
  }
  return ring;
}

}  // namespace twinpath
