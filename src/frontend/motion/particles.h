#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace twinpath {

// One short-lived piece of a burst: a sparkle that shrinks and fades, or a scrap of confetti that
// falls and flips. Positions are in the space of the Particles' object, canvas units, y up.
struct Particle {
  SpriteRef sprite;
  Color color;
  Vec2 at;
  Vec2 velocity;     // units per second
  Vec2 size{16.0f, 16.0f};
  float life = 0.4f;  // seconds
  float gravity = 0.0f;  // units per second squared, downwards
  float flip = 0.0f;     // turns per second of a flat scrap seen edge-on now and then; 0: a sparkle
};

// Draws bursts of particles with a fixed set of pictures made by the scene (`pieces`, hidden while
// unused): nothing is created while the game runs. Takes no tap. While pieces fly a tween runs, so
// the window keeps its full frame rate; then every piece is hidden and nothing is drawn again.
class Particles : public Component {
 public:
  std::vector<Ref<Image>> pieces;

  // Shows `particle` on a free piece (the oldest one when all are in use).
  void Emit(const Particle& particle);
  void Update() override;
  // Pieces in flight.
  int Live() const;

  // A number in 0..1 from the bursts' own sequence: the same bursts on every run, and the game's
  // random draws (deals, shuffles) stay untouched.
  float Draw();

 private:
  struct Flight {
    Particle particle;
    float age = 0.0f;
    bool live = false;
  };
  void Show(std::size_t index);

  std::vector<Flight> flights_;
  std::size_t next_ = 0;
  std::uint32_t seed_ = 0x9E3779B9u;
  Tween::Id awake_ = 0;
  float awakeUntil_ = 0.0f;
  float clock_ = 0.0f;
};

}  // namespace twinpath
