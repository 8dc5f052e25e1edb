#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace twinpath {

class Board;
class GameController;

// The rule you are playing: at the start of each level a banner over the board names the level's
// slide with a picture of arrows ("Level 3: tiles slide right") for a moment, and a small picture of
// the same arrows stays in the top bar during play. Neither takes a tap.
class RuleBanner : public Component {
 public:
  static constexpr float kSeconds = 1.6f;      // the banner from its first to its last frame
  static constexpr float kFadeSeconds = 0.3f;  // at each end
  static constexpr float kTitleSmallestFont = 18.0f;

  // One picture of a rule: arrow objects (hidden when the rule needs fewer) over a square of side
  // 2 x `spread` units.
  struct Picture {
    ObjectRef square;  // what the arrows lie on
    std::vector<ObjectRef> arrows;
    float spread = 1.0f;
  };

  GameController* game = nullptr;
  Board* board = nullptr;
  ObjectRef banner;
  Ref<Label> title;
  Picture bannerPicture;
  Picture barPicture;

  void Update() override;
  // Shows the banner for `level` now.
  void Show(int level);
  bool showing() const;
  // The title's size in a box `boxWidth` wide, at most `largest` (the scene's size).
  static float TitleFontSize(const std::string& title, float boxWidth, float largest);

 private:
  static void Draw(Picture& picture, int level);
  void Fade(float alpha);

  std::optional<float> titleX_;     // where the scene put the title, beside the picture
  std::optional<float> titleFont_;  // the scene's size of the title
  int shownLevel_ = 0;
  int barLevel_ = -1;
  std::uint64_t shownGeneration_ = ~std::uint64_t{0};
  Tween::Id tween_ = 0;
};

}  // namespace twinpath
