#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace twinpath {

class Particles;

// A short burst of sparkles along a match's connection line and around both tiles. Watches the
// line's bars (`bars`, the board's line images): the frame a line appears, sparkles fly from its
// length and its two ends. The bars and the particles share one space, the board's rectangle.
class MatchBurst : public Component {
 public:
  static constexpr float kSeconds = 0.45f;  // the longest a sparkle lives

  std::vector<Ref<Image>> bars;
  Particles* particles = nullptr;
  SpriteRef sparkle;
  float lineHeight = 24.0f;

  void Update() override;
  // Sparkles along the bar that starts at `from` and runs `length` units at `degrees`.
  void AlongBar(Vec2 from, float degrees, float length);
  // A ring of sparkles around one end of the line (a tile's centre).
  void AtTile(Vec2 centre);

 private:
  struct Seen {
    bool shown = false;
    Vec2 at;
    Vec2 size;
    float rotation = 0.0f;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::vector<Seen> seen_;
};

}  // namespace twinpath
