#pragma once

#include <unordered_map>

#include "board/board.h"
#include "board/board_watcher.h"
#include "frontend/feedback/tile_looks.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace twinpath {

class Box;

// The tiles' pictures catch up with the rules: after a layout each tile glides from where it was
// drawn to its new cell (a slide eases out quickly, a shuffle flies in a small arc), and a tile that
// made no pair gives a short shake. The model has moved already; only the tile's rectangle, which is
// what is drawn and what a tap hits, is on its way. Sits anywhere in the scene; watches `board`.
// With reduced motion the tiles jump to their cells instead, each moved one outlined for a moment
// (its "MovedMark" layer), and a refused tile keeps still.
class TileMotion : public Component, public BoardWatcher {
 public:
  static constexpr float kSlideSeconds = 0.15f;
  // The board holds Shuffle and Auto back for exactly as long as the tiles are in flight.
  static constexpr float kFlightSeconds = Board::kShuffleSettleSeconds;
  static constexpr float kFlightArc = 26.0f;  // how high a flying tile rises halfway, canvas units
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeWidth = 7.0f;  // the shake's first swing, canvas units

  static constexpr float kMarkSeconds = 0.5f;  // how long a tile that jumped stays outlined
  static constexpr const char* kMarkName = TileLooks::kMarkLayer;

  Board* board = nullptr;
  // The outline of a tile that jumped, drawn over the tile at its size; none: no outline.
  SpriteRef movedMark;
  Color markColor{0.10f, 0.16f, 0.20f, 1.0f};

  void Awake() override;
  void OnDestroy() override;
  // Meets the tiles no layout has shown it yet (a board rebuilt from a saved game is not laid out
  // again), on the cells where they are drawn, so that their first slide glides from there too.
  void Update() override;

  void LaidOut() override;
  void Shuffling() override { shuffling_ = true; }
  void Refused(Box& first, Box& second, bool samePicture) override;

  // Whether the tile's picture is still on its way to its cell or shaking.
  bool Moving(const Box& box) const;
  // How far the tile is drawn from its cell now.
  Vec2 OffsetOf(const Box& box) const;

  // Progress 0..1 to how far along the way: the slide's cubic ease-out and the flight's ease-in-out.
  static float SlideEase(float t);
  static float FlightEase(float t);
  // The shake's sideways offset `seconds` into it: swings that die away, ending on 0.
  static float ShakeAt(float seconds);

 private:
  struct Motion {
    ObjectRef tile;
    Vec2 home;        // the cell's anchored position
    Vec2 from;        // where the way started, relative to home
    float progress = 1.0f;
    bool flight = false;
    float shake = 0.0f;  // sideways
    Tween::Id glide = 0;
    Tween::Id shaking = 0;
  };

  void Apply(Motion& motion) const;
  // Outlines a tile that jumped to its cell, for kMarkSeconds.
  void Mark(GameObject& tile);
  Vec2 Way(const Motion& motion) const;
  Motion* Find(const Box& box);
  // A tile's entry at rest on its cell; the tile is known from now on.
  Motion& Meet(Box& box);
  const Motion* Find(const Box& box) const;

  std::unordered_map<const Box*, Motion> motions_;
  bool shuffling_ = false;
};

}  // namespace twinpath
