/*
 * Flies short-lived particles on a fixed pool of images. Emit puts a particle into a slot of
 * flights_, which runs parallel to pieces, and Update ages and moves each live slot, then has Show
 * draw it. A slot is freed and its image hidden when its life is over. Time is summed in clock_,
 * which Emit uses to decide how long the tween that keeps frames coming must run.
 */
#include "frontend/motion/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

float Particles::Draw() {
  // xorshift32
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void Particles::Emit(const Particle& particle) {
  // Sparkles and confetti are all particles: kept still, none fly.
  if (pieces.empty() || ReducedMotion()) return;
  flights_.resize(pieces.size());
  // The search starts at next_ and wraps: with 4 pieces and next_ at 3 it tries 3, 0, 1, 2. If all
  // are live, the slot at next_ is taken over and its flight cut short.
  std::size_t index = next_ % pieces.size();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::size_t candidate = (next_ + i) % pieces.size();
    if (!flights_[candidate].live) {
      index = candidate;
      break;
    }
  }
  next_ = index + 1;
  flights_[index] = Flight{particle, 0.0f, true};
  Show(index);
  // A tween with an end keeps the window drawing every frame while pieces fly.
  const float until = clock_ + particle.life;
  // The tween is replaced only by a particle that ends later: with one running until 10.4, a
  // particle ending at 10.35 leaves it alone.
  if (until > awakeUntil_ + 1e-4f) {
    TweenService& tweens = engine().tweens();
    tweens.Cancel(awake_);
    awake_ = tweens.Value(gameObject().ref(), 0.0f, 1.0f, until - clock_, [](float) {}).id();
    awakeUntil_ = until;
  }
}

void Particles::Show(std::size_t index) {
  Image* image = pieces[index].get();
  if (image == nullptr) return;
  const Flight& f = flights_[index];
  const Particle& p = f.particle;
  const float t = std::clamp(f.age / p.life, 0.0f, 1.0f);
  GameObject& object = image->gameObject();
  object.anchoredPosition = p.at;
  Vec2 size = p.size;
  float alpha = 1.0f;
  if (p.flip > 0.0f) {
    // A flat scrap turning over: seen full, then edge-on, then full again.
    size.x *= 0.25f + 0.75f * std::fabs(std::cos(2.0f * std::numbers::pi_v<float> * p.flip * f.age));
    // Opaque for 70% of its life, then a straight fade: at t = 0.85 alpha is 0.5.
    alpha = t < 0.7f ? 1.0f : (1.0f - t) / 0.3f;
  } else {
    // Slow at first, faster towards the end: at t = 0.5 the size is still 75% and alpha 0.875.
    const float shrink = 1.0f - t * t;
    size = {size.x * shrink, size.y * shrink};
    alpha = 1.0f - t * t * t;
  }
  object.size = size;
  image->sprite = p.sprite;
  image->color = {p.color.r, p.color.g, p.color.b, p.color.a * alpha};
  if (!object.activeSelf()) object.SetActive(true);
}

void Particles::Update() {
  const float dt = engine().deltaTime();
  clock_ += dt;
  // Both lengths are checked, since pieces is public and may have changed since Emit last sized
  // flights_.
  for (std::size_t i = 0; i < flights_.size() && i < pieces.size(); ++i) {
    Flight& f = flights_[i];
    if (!f.live) continue;
    f.age += dt;
    Image* image = pieces[i].get();
    if (f.age >= f.particle.life || image == nullptr) {
      f.live = false;
      if (image != nullptr) image->gameObject().SetActive(false);
      continue;
    }
    Particle& p = f.particle;
    p.at = {p.at.x + p.velocity.x * dt, p.at.y + p.velocity.y * dt};
    p.velocity.y -= p.gravity * dt;
    Show(i);
  }
}

int Particles::Live() const {
  return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.live; }));
}

}  // namespace twinpath
