/*
 * Turns a newly shown connection line into sparkles. Update compares each bar with its state in
 * the previous frame, and one changed visible bar makes the whole line burst: AlongBar for every
 * visible bar, AtTile for the first start and the last end. The bars must therefore be listed in
 * the order of the path. Both helpers use particles without a check of their own, so it must be
 * set before they are called.
 */
#include "frontend/motion/match_burst.h"

#include <cmath>
#include <numbers>

#include "frontend/motion/particles.h"
#include "platform/game_object.h"

namespace twinpath {

namespace {
constexpr Color kGold{1.0f, 0.62f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}  // namespace

void MatchBurst::Update() {
  if (particles == nullptr) return;
  seen_.resize(bars.size());
  bool changed = false;
  std::vector<Seen> now(bars.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Image* bar = bars[i].get();
    if (bar == nullptr) continue;
    const GameObject& object = bar->gameObject();
    now[i] = {object.activeSelf(), object.anchoredPosition, object.size, object.rotation};
    // A bar that disappears does not count as a change. A line that stays put bursts once, and the
    // same line bursts again only after a frame in which it was seen hidden.
    if (now[i].shown && !(now[i] == seen_[i])) changed = true;
  }
  seen_ = now;
  if (!changed) return;
  // A new line: every bar it shows, and the two tiles at its ends.
  bool first = true;
  Vec2 end;
  for (const Seen& bar : now) {
    if (!bar.shown) continue;
    // The bar starts a quarter of the line's height before its start point and is half a height
    // longer than its segment.
    const float angle = bar.rotation * kDegrees;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    // With a line height of 24, a level bar at x 0 that is 112 wide starts its segment at 6, is
    // 100 long and ends at 106.
    const float quarter = lineHeight * 0.25f;
    const Vec2 start{bar.at.x + dir.x * quarter, bar.at.y + dir.y * quarter};
    const float length = std::max(0.0f, bar.size.x - lineHeight * 0.5f);
    if (first) AtTile(start);
    first = false;
    AlongBar(start, bar.rotation, length);
    end = {start.x + dir.x * length, start.y + dir.y * length};
  }
  if (!first) AtTile(end);
}

void MatchBurst::AlongBar(Vec2 from, float degrees, float length) {
  const float angle = degrees * kDegrees;
  const Vec2 dir{std::cos(angle), std::sin(angle)};
  // About one sparkle per 55 units and at least two: a length of 100 gives 2, a length of 220
  // gives 4.
  const int count = std::max(2, static_cast<int>(length / 55.0f));
  for (int i = 0; i < count; ++i) {
    Particles& p = *particles;
    // Each sparkle gets a random place within its own equal share of the length, so they cannot
    // all bunch up at one end.
    const float along = (static_cast<float>(i) + p.Draw()) / static_cast<float>(count) * length;
    const float side = (p.Draw() - 0.5f) * 2.0f;
    Particle sparkleBit;
    sparkleBit.sprite = sparkle;
    sparkleBit.color = p.Draw() < 0.5f ? kGold : kWhite;
    sparkleBit.at = {from.x + dir.x * along, from.y + dir.y * along};
    // Off the line to either side, drifting a little upwards.
    sparkleBit.velocity = {-dir.y * side * 70.0f, dir.x * side * 70.0f + 25.0f};
    const float side2 = 22.0f + 14.0f * p.Draw();
    sparkleBit.size = {side2, side2};
    sparkleBit.life = 0.3f + 0.15f * p.Draw();
    p.Emit(sparkleBit);
  }
}

void MatchBurst::AtTile(Vec2 centre) {
  constexpr int kRing = 6;
  for (int i = 0; i < kRing; ++i) {
    Particles& p = *particles;
    // The six directions are 60 degrees apart and each is turned by less than 24, so neighbours
    // keep more than 36 degrees between them.
    const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.4f * p.Draw()) / kRing;
    const float speed = 90.0f + 60.0f * p.Draw();
    Particle bit;
    bit.sprite = sparkle;
    bit.color = i % 2 == 0 ? kGold : kWhite;
    bit.at = {centre.x + std::cos(angle) * 12.0f, centre.y + std::sin(angle) * 12.0f};
    bit.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    const float side = 24.0f + 14.0f * p.Draw();
    bit.size = {side, side};
    bit.life = 0.35f + 0.1f * p.Draw();
    p.Emit(bit);
  }
}

}  // namespace twinpath
