#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace twinpath {

class Board;
class GameController;
class Particles;

// A cleared board gets its moment: when the last pair leaves, the popups that end the level (and an
// interstitial shown with them) are held back while confetti falls over the empty board and a
// rising shimmer plays; then they grow in as always. The victory after the last level gets a longer
// moment with more confetti and stars, and its own fanfare. The rules' steps run at their times: a
// held popup is shown (active) at once, only drawn at zero size, so it neither shows nor takes taps.
class ClearMoment : public Component {
 public:
  static constexpr float kSeconds = 0.7f;
  static constexpr float kVictorySeconds = 1.4f;
  // Armed by a match that emptied the board, the moment gives up when no ending popup follows.
  static constexpr float kArmedSeconds = 1.0f;

  GameController* game = nullptr;
  Board* board = nullptr;
  Particles* particles = nullptr;
  std::vector<ObjectRef> levelEnds;  // the popups held: level complete, victory
  ObjectRef victory;                 // the one of them that is the victory
  std::function<GameObject*()> interstitial;  // the interstitial's object when it exists, or null
  SpriteRef confetti;
  SpriteRef star;
  Vec2 area{1050.0f, 560.0f};  // the board's rectangle the confetti falls over, centred

  void Update() override;
  bool holding() const { return armed_ || running_; }
  // Confetti over the board: `pieces` scraps and `stars` stars.
  void Throw(int pieces, int stars, float seconds);

 private:
  void Hold(bool held);
  void Release();

  bool MatchedTilesLeft() const;

  bool emptied_ = false;
  bool armed_ = false;
  bool running_ = false;
  float armedFor_ = 0.0f;
  Tween::Id tween_ = 0;
  ObjectRef heldAd_;
};

}  // namespace twinpath
