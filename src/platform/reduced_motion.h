#pragma once

#include <string_view>

namespace twinpath {

class Os;
class Preferences;

// The player's "Reduced motion" choice, 1 on and 0 off; absent, the game follows the system's wish.
inline constexpr std::string_view kReducedMotionKey = "KEY_REDUCED_MOTION";

// Whether the game keeps still: no glides, flights, shakes, sparkles, confetti, scale-ins or drifting
// decorations; tiles jump to their cells (marked for a moment) and matched tiles leave at once.
bool ReducedMotion(const Preferences& prefs, const Os& os);
// The current platform's answer: the one value every motion component asks. Without a platform (a
// component tested alone) things move.
bool ReducedMotion();

}  // namespace twinpath
