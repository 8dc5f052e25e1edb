#pragma once

#include <string_view>

namespace twinpath {

class Os;
class Preferences;

// The player's choices for an easier game to take in. Each is stored as 1 on and 0 off; while the
// player has not chosen, the game follows the system's wish.

// Reduced motion: no glides, flights, shakes, sparkles, confetti, scale-ins or drifting decorations;
// tiles jump to their cells (marked for a moment) and matched tiles leave at once.
inline constexpr std::string_view kReducedMotionKey = "KEY_REDUCED_MOTION";
// High contrast: a plain backdrop and strongly outlined tiles.
inline constexpr std::string_view kHighContrastKey = "KEY_HIGH_CONTRAST";

bool ReducedMotion(const Preferences& prefs, const Os& os);
bool HighContrast(const Preferences& prefs, const Os& os);
// The current platform's answers: the one value every motion component (and the look) asks. Without
// a platform (a component tested alone), things move and look as usual.
bool ReducedMotion();
bool HighContrast();

}  // namespace twinpath
