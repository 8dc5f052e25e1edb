#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace twinpath {

// One arrow of a rule's picture: where it sits on a board of side 2 (-1..1 each way, y up) and which
// way it points (degrees, counter-clockwise from pointing right).
struct RuleArrow {
  Vec2 at;
  float degrees = 0.0f;
};

// The slide rule of a level in the player's words and language ("tiles slide right"); levels without
// a rule say so ("no slides").
std::string RuleWords(int level);
// "Level 3: tiles slide right".
std::string RuleTitle(int level);
// The arrows that picture the rule, one per half that slides (none for a level without a rule).
std::vector<RuleArrow> RuleArrows(int level);

}  // namespace twinpath
