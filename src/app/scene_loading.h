#pragma once

#include <string_view>

namespace twinpath {

class Engine;

// The scene "loading", built in code: shown first, it gives way to the scene "main" after two seconds.
//
// Object names (Engine::FindObject):
//   "Canvas", "Background"
//   "LoadingScreen" with
//     "Emblem": two tiles of one picture ("Emblem/LeftTile", "Emblem/RightTile") joined by a bright
//               bar ("Emblem/Line"), floating up and down
//     "Sparkle" (turning) holding "Sparkle/Glint" (blinking)
//     "Title" (swelling), "Tagline"
//     "ProgressTrack" holding "ProgressFill" (fills over the two seconds), "LoadingLabel"
//   "Loading": carries the LoadingScene component
inline constexpr std::string_view kLoadingSceneName = "loading";

void BuildLoadingScene(Engine& engine);
// Registers BuildLoadingScene under kLoadingSceneName.
void RegisterLoadingScene(Engine& engine);

}  // namespace twinpath
