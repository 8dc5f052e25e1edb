/*
 * Makes tiles glide, fly or shake although the board's layout places them at once. Each tile has a
 * Motion holding its cell (home), the offset it started from and its progress, and Apply draws the
 * tile from these. After a layout LaidOut puts each moved tile back where it was last drawn and
 * starts a tween towards the new cell. Refused adds a sideways shake through a second tween on the
 * same entry. Entries are keyed by the Box's address and checked against the tile's ref.
 */
#include "frontend/motion/tile_motion.h"

#include <cmath>
#include <numbers>

#include "board/board.h"
#include "board/box.h"
#include "frontend/sound/audio_controller.h"
#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

// Fast start, soft landing: at t = 0.5 the slide has covered 0.875 of the way.
float TileMotion::SlideEase(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}

// Slow at both ends. The two halves meet at t = 0.5, where both give 0.5.
float TileMotion::FlightEase(float t) {
  return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
}

// Zero at and beyond both ends, so a finished shake leaves no offset behind.
float TileMotion::ShakeAt(float seconds) {
  if (seconds <= 0.0f || seconds >= kShakeSeconds) return 0.0f;
  const float t = seconds / kShakeSeconds;
  // Three swings, each smaller than the last.
  return kShakeWidth * std::sin(2.0f * std::numbers::pi_v<float> * 3.0f * t) * (1.0f - t);
}

void TileMotion::Awake() {
  if (board != nullptr) board->AddWatcher(this);
}

// The board holds this object as a watcher, so it must be taken off before it goes.
void TileMotion::OnDestroy() {
  if (board != nullptr) board->RemoveWatcher(this);
}

TileMotion::Motion* TileMotion::Find(const Box& box) {
  auto it = motions_.find(&box);
  if (it == motions_.end()) return nullptr;
  // A new tile can sit where a destroyed one was.
  if (it->second.tile != box.gameObject().ref()) {
    motions_.erase(it);
    return nullptr;
  }
  return &it->second;
}

// The same check as above, but a stale entry stays in the map, because a const method can't erase
// it.
const TileMotion::Motion* TileMotion::Find(const Box& box) const {
  auto it = motions_.find(&box);
  if (it == motions_.end() || it->second.tile != box.gameObject().ref()) return nullptr;
  return &it->second;
}

// Takes the tile's present position as its home, and replaces an old entry under the same address.
TileMotion::Motion& TileMotion::Meet(Box& box) {
  Motion fresh;
  fresh.tile = box.gameObject().ref();
  fresh.home = box.gameObject().anchoredPosition;
  return motions_.insert_or_assign(&box, fresh).first->second;
}

// Gives new tiles an entry while they rest on their cells, so a later layout has an old place to
// glide from.
void TileMotion::Update() {
  if (board == nullptr) return;
  for (const Ref<Box>& ref : board->remainingBoxes) {
    if (Box* box = ref.get(); box != nullptr && Find(*box) == nullptr) Meet(*box);
  }
}

// What is left of the way to the cell. In flight the sine adds an arc that is 0 at both ends and
// highest halfway.
Vec2 TileMotion::Way(const Motion& m) const {
  if (m.progress >= 1.0f) return {};
  const float left = 1.0f - (m.flight ? FlightEase(m.progress) : SlideEase(m.progress));
  Vec2 way{m.from.x * left, m.from.y * left};
  if (m.flight) way.y += kFlightArc * std::sin(std::numbers::pi_v<float> * m.progress);
  return way;
}

void TileMotion::Apply(Motion& m) const {
  GameObject* tile = m.tile.get();
  if (tile == nullptr) return;
  const Vec2 way = Way(m);
  // Glide and shake are added up here, so the two tweens can run together without overwriting each
  // other.
  tile->anchoredPosition = {m.home.x + way.x + m.shake, m.home.y + way.y};
}

void TileMotion::LaidOut() {
  const bool flight = shuffling_;
  // Used up by this layout, so the next one slides unless the flag is set again.
  shuffling_ = false;
  if (board == nullptr) return;
  TweenService& tweens = engine().tweens();
  const bool still = ReducedMotion();
  bool anyMoves = false;
  // Entries of tiles that are gone.
  for (auto it = motions_.begin(); it != motions_.end();) {
    it = it->second.tile ? std::next(it) : motions_.erase(it);
  }
  for (const Ref<Box>& ref : board->remainingBoxes) {
    Box* box = ref.get();
    if (box == nullptr) continue;
    GameObject& tile = box->gameObject();
    const Vec2 home = tile.anchoredPosition;  // the layout just put it on its cell
    Motion* known = Find(*box);
    if (known == nullptr) {
      Meet(*box);  // a tile of a new deal starts on its cell
      continue;
    }
    Motion& m = *known;
    // The layout has already overwritten the tile's position, so the drawn place is worked out
    // from the old home, which must be read before it is replaced. A tile moved from x = 100 to
    // 160 gets from.x = -60; halfway through the slide's time it is drawn at 152.5.
    const Vec2 drawn{m.home.x + Way(m).x, m.home.y + Way(m).y};
    m.home = home;
    m.from = {drawn.x - home.x, drawn.y - home.y};
    tweens.Cancel(m.glide);
    m.glide = 0;
    if (std::fabs(m.from.x) < 0.01f && std::fabs(m.from.y) < 0.01f) {
      m.progress = 1.0f;
      Apply(m);
      continue;
    }
    anyMoves = true;
    if (still) {
      m.progress = 1.0f;
      Apply(m);
      Mark(tile);
      continue;
    }
    m.progress = 0.0f;
    m.flight = flight;
    Apply(m);
    // The tween keeps the key and looks the entry up at each step, because a Motion may be erased
    // while the tween runs.
    const Box* key = box;
    m.glide = tweens
                  .Value(m.tile, 0.0f, 1.0f, flight ? kFlightSeconds : kSlideSeconds,
                         [this, key](float t) {
                           auto it = motions_.find(key);
                           if (it == motions_.end()) return;
                           it->second.progress = t;
                           Apply(it->second);
                         })
                  .id();
  }
  // One sound for the whole layout, however many tiles move.
  if (anyMoves) AudioController::PlaySFX("sfx_slide");
}

void TileMotion::Mark(GameObject& tile) {
  if (movedMark == nullptr) return;
  GameObject* mark = nullptr;
  // The outline is made once per tile and found again by name; its size is copied each time to
  // follow the tile's.
  for (GameObject* layer : tile.children()) {
    if (layer->name() == kMarkName) mark = layer;
  }
  if (mark == nullptr) {
    mark = &engine().CreateObject(kMarkName, &tile);
    Image& image = mark->AddComponent<Image>();
    image.sprite = movedMark;
    image.color = markColor;
    image.raycastTarget = false;
  }
  mark->size = tile.size;
  mark->SetActive(true);
  TweenService& tweens = engine().tweens();
  const ObjectRef shown = mark->ref();
  tweens.CancelAll(shown);
  // A later jump within the time starts the outline's time again.
  tweens.Value(shown, 0.0f, 1.0f, kMarkSeconds, [](float) {}).OnComplete([shown] {
    if (GameObject* object = shown.get()) object->SetActive(false);
  });
}

void TileMotion::Refused(Box& /*first*/, Box& second, bool samePicture) {
  // Another picture: the selection moves, and a soft miss says it was no pair.
  if (!samePicture) AudioController::PlaySFX("sfx_miss");
  // Reduced motion drops the shake, but the miss has already been heard.
  if (ReducedMotion()) return;
  Motion* m = Find(second);
  if (m == nullptr) m = &Meet(second);
  TweenService& tweens = engine().tweens();
  // Only the earlier shake is stopped; a glide under way goes on.
  tweens.Cancel(m->shaking);
  const Box* key = &second;
  m->shaking = tweens
                   .Value(m->tile, 0.0f, kShakeSeconds, kShakeSeconds,
                          [this, key](float seconds) {
                            auto it = motions_.find(key);
                            if (it == motions_.end()) return;
                            it->second.shake = ShakeAt(seconds);
                            Apply(it->second);
                          })
                   .id();
}

bool TileMotion::Moving(const Box& box) const {
  const Motion* m = Find(box);
  if (m == nullptr) return false;
  TweenService& tweens = const_cast<TileMotion*>(this)->engine().tweens();
  return tweens.IsRunning(m->glide) || tweens.IsRunning(m->shaking);
}

Vec2 TileMotion::OffsetOf(const Box& box) const {
  // Measured from the cell the board computes; a box without a board is compared with itself and
  // gives zero.
  const Vec2 cell = box.mother != nullptr ? box.mother->CellPosition(box.pos) : box.gameObject().anchoredPosition;
  const Vec2 at = box.gameObject().anchoredPosition;
  return {at.x - cell.x, at.y - cell.y};
}

}  // namespace twinpath
