/*
 * Turns a level number into the words and the arrows of its slide rule. RuleWords and RuleArrows
 * switch over the same levels, 2 to 13, and must be changed together, or the title and the picture
 * disagree. Other numbers, such as 1, take the default: the words for no slides and an empty list,
 * which callers can test to leave the picture out.
 */
#include "frontend/motion/level_rule.h"

#include "platform/platform.h"

namespace twinpath {

namespace {

constexpr float kRight = 0.0f;
constexpr float kUp = 90.0f;
constexpr float kLeft = 180.0f;
constexpr float kDown = -90.0f;
// Where the arrow of a half sits.
constexpr Vec2 kCentre{0.0f, 0.0f};
// On a board of side 2 each half is 1 deep, so its middle lies 0.5 from the centre.
constexpr Vec2 kLeftHalf{-0.5f, 0.0f};
constexpr Vec2 kRightHalf{0.5f, 0.0f};
constexpr Vec2 kTopHalf{0.0f, 0.5f};
constexpr Vec2 kBottomHalf{0.0f, -0.5f};

}  // namespace

std::string RuleWords(int level) {
  const Words& words = GameWords();
  switch (level) {
    case 2: return words.Say("tiles slide up");
    case 3: return words.Say("tiles slide right");
    case 4: return words.Say("tiles slide down");
    case 5: return words.Say("tiles slide left");
    case 6: return words.Say("halves slide apart sideways");
    case 7: return words.Say("halves slide apart up and down");
    case 8: return words.Say("halves slide together up and down");
    case 9: return words.Say("halves slide together sideways");
    case 10: return words.Say("top slides right, bottom left");
    case 11: return words.Say("left slides up, right down");
    case 12: return words.Say("all slides to the middle");
    case 13: return words.Say("all slides to the corners");
    default: return words.Say("no slides");
  }
}

// The rule is already worded by RuleWords when it fills {rule}, so the sentence around it is
// looked up separately.
std::string RuleTitle(int level) {
  return GameWords().Say("Level {n}: {rule}", {{"n", level}, {"rule", RuleWords(level)}});
}

std::vector<RuleArrow> RuleArrows(int level) {
  switch (level) {
    case 2: return {{kCentre, kUp}};
    case 3: return {{kCentre, kRight}};
    case 4: return {{kCentre, kDown}};
    case 5: return {{kCentre, kLeft}};
    case 6: return {{kLeftHalf, kLeft}, {kRightHalf, kRight}};
    case 7: return {{kTopHalf, kUp}, {kBottomHalf, kDown}};
    case 8: return {{kTopHalf, kDown}, {kBottomHalf, kUp}};
    case 9: return {{kLeftHalf, kRight}, {kRightHalf, kLeft}};
    case 10: return {{kTopHalf, kRight}, {kBottomHalf, kLeft}};
    case 11: return {{kLeftHalf, kUp}, {kRightHalf, kDown}};
    // Each arrow points at the centre: the one at (-0.5, 0) points right, the one at (0, 0.5)
    // down. Level 13 uses the same places with the directions reversed.
    case 12: return {{kLeftHalf, kRight}, {kRightHalf, kLeft}, {kTopHalf, kDown}, {kBottomHalf, kUp}};
    case 13: return {{kLeftHalf, kLeft}, {kRightHalf, kRight}, {kTopHalf, kUp}, {kBottomHalf, kDown}};
    default: return {};
  }
}

}  // namespace twinpath
