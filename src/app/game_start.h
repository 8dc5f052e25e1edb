#pragma once

#include <string_view>

#include "app/scene_loading.h"
#include "app/scene_main.h"

namespace twinpath {

class Engine;
class Platform;
struct Services;

// The scene a start of the game shows first.
inline constexpr std::string_view kFirstSceneName = kLoadingSceneName;

// Registers every scene of the game on the engine; the services are those the scenes may ask for.
void RegisterGameScenes(Engine& engine, const Services& services);

// Starting the game, whichever host runs it: the scenes registered, the player's stored sound choice
// applied to the buses, and the first scene loaded. The host then runs frames.
void LaunchGame(Platform& platform);

}  // namespace twinpath
