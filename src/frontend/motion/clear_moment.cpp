/*
 * Holds the popups that end a level at zero size while confetti falls over the emptied board.
 * Update works as a small state machine: a match that empties the board arms it, an active popup
 * from levelEnds starts the run, and Release ends it. The run's length is kept by a tween whose
 * completion calls Release; with reduced motion Release comes at once, after the sound.
 */
#include "frontend/motion/clear_moment.h"

#include <array>
#include <cmath>

#include "board/board.h"
#include "board/box.h"
#include "frontend/feedback/popup_scale_in.h"
#include "frontend/motion/particles.h"
#include "frontend/sound/audio_controller.h"
#include "game/game_controller.h"
#include "platform/comfort_choices.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

namespace {

constexpr std::array<Color, 6> kConfetti = {Color{1.0f, 0.54f, 0.0f, 1.0f},  Color{0.16f, 0.71f, 0.96f, 1.0f},
                                            Color{1.0f, 0.84f, 0.31f, 1.0f}, Color{0.4f, 0.8f, 0.4f, 1.0f},
                                            Color{0.93f, 0.33f, 0.5f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}};

}  // namespace

void ClearMoment::Update() {
  if (game == nullptr || board == nullptr) return;
  const bool hasTiles = !board->remainingBoxes.empty();
  // The last pair of the board was matched: its tiles are still shrinking, marked as matched (leaving
  // the game clears the board instead, and marks its tiles so).
  if (hasTiles) {
    // emptied_ lets one emptying arm the moment only once, since the shrinking tiles still count
    // in MatchedTilesLeft on later frames. Tiles back on the board reset it.
    emptied_ = false;
  } else if (!emptied_ && game->isPlaying && !running_ && MatchedTilesLeft()) {
    emptied_ = true;
    armed_ = true;
    armedFor_ = 0.0f;
  }

  if (armed_) {
    armedFor_ += engine().deltaTime();
    // Set from the first armed frame and written again on each one, so a popup that turns active
    // later is held too.
    Hold(true);
    bool ended = false;
    for (const ObjectRef& popup : levelEnds) {
      if (const GameObject* shown = popup.get(); shown != nullptr && shown->activeSelf()) ended = true;
    }
    if (ended) {
      armed_ = false;
      running_ = true;
      const bool won = victory.get() != nullptr && victory.get()->activeSelf();
      const float seconds = won ? kVictorySeconds : kSeconds;
      AudioController::PlaySFX(won ? "sfx_victory" : "sfx_clear");
      if (ReducedMotion()) {
        // No confetti to wait for: the popup shows at once.
        Release();
        return;
      }
      // A victory asks for 114 particles, another ending for 46.
      Throw(won ? 90 : 40, won ? 24 : 6, seconds);
      TweenService& tweens = engine().tweens();
      tweens.Cancel(tween_);
      // This tween changes nothing itself: it is a clock whose end lets the popups go.
      tween_ = tweens.Value(gameObject().ref(), 0.0f, 1.0f, seconds, [](float) {}).OnComplete([this] { Release(); }).id();
    } else if (armedFor_ > kArmedSeconds) {
      // No popup came in time. The scale must go back to 1, or a popup shown later would stay
      // invisible.
      armed_ = false;
      Hold(false);
    }
  } else if (running_) {
    Hold(true);
  }
}

// Asks the tile objects, because remainingBoxes is already empty by then. One tile destroyed but
// not cleared is enough.
bool ClearMoment::MatchedTilesLeft() const {
  const GameObject* tiles = board->boardTransform;
  if (tiles == nullptr) return false;
  for (const GameObject* tile : tiles->children()) {
    const Box* box = tile->GetComponent<Box>();
    if (box != nullptr && box->isDestroyed && !box->isCleared) return true;
  }
  return false;
}

void ClearMoment::Hold(bool held) {
  const Vec3 scale = held ? Vec3{0.0f, 0.0f, 1.0f} : Vec3{1.0f, 1.0f, 1.0f};
  for (const ObjectRef& popup : levelEnds) {
    if (GameObject* object = popup.get()) object->localScale = scale;
  }
  // The ad is remembered once seen active, so letting go restores the same object even if the
  // function no longer returns it.
  if (held && interstitial) {
    if (GameObject* ad = interstitial(); ad != nullptr && ad->activeSelf()) heldAd_ = ad->ref();
  }
  if (GameObject* ad = heldAd_.get()) ad->localScale = scale;
  if (!held) heldAd_ = ObjectRef{};
}

void ClearMoment::Release() {
  // Cleared along with the hold; left true, the next Update would shrink the popups again.
  running_ = false;
  Hold(false);
  // The popup grows in now, as it would have when it appeared.
  for (const ObjectRef& popup : levelEnds) {
    GameObject* object = popup.get();
    if (object == nullptr || !object->activeSelf()) continue;
    if (PopupScaleIn* grow = object->GetComponent<PopupScaleIn>()) grow->Play();
  }
}

void ClearMoment::Throw(int pieces, int stars, float seconds) {
  if (particles == nullptr) return;
  Particles& p = *particles;
  for (int i = 0; i < pieces + stars; ++i) {
    const bool isStar = i >= pieces;
    Particle bit;
    bit.sprite = isStar ? star : confetti;
    bit.color = kConfetti[static_cast<std::size_t>(i) % kConfetti.size()];
    // From a band above the board's top edge and from its middle, thrown up and out.
    const float x = (p.Draw() - 0.5f) * area.x;
    // With the default area, 560 high and centred, y runs from 84 to about 280, the top edge.
    const float y = area.y * (0.15f + 0.35f * p.Draw());
    bit.at = {x, y};
    bit.velocity = {(p.Draw() - 0.5f) * 220.0f, 60.0f + 160.0f * p.Draw()};
    bit.gravity = 520.0f;
    // No piece is given a longer life than the moment: for 0.7 s the lives run from 0.525 s to 0.7
    // s.
    bit.life = seconds * (0.75f + 0.25f * p.Draw());
    if (isStar) {
      // Stars leave flip at 0, so Particles shrinks and fades them instead of turning them over.
      const float side = 26.0f + 18.0f * p.Draw();
      bit.size = {side, side};
      bit.color = {1.0f, 0.84f, 0.31f, 1.0f};
    } else {
      bit.size = {10.0f + 6.0f * p.Draw(), 16.0f + 8.0f * p.Draw()};
      bit.flip = 1.5f + 2.0f * p.Draw();
    }
    p.Emit(bit);
  }
}

}  // namespace twinpath
