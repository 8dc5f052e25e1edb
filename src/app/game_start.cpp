#include "app/game_start.h"

#include <string>

#include "app/scene_loading.h"
#include "frontend/sound/audio_controller.h"
#include "platform/platform.h"

namespace twinpath {

void RegisterGameScenes(Engine& engine, const Services& /*services*/) {
  RegisterLoadingScene(engine);
  // A player's window or page never holds a frame for a deal's search.
  RegisterMainScene(engine, /*dealsInSlices=*/true);
}

void LaunchGame(Platform& platform) {
  RegisterGameScenes(platform.engine(), platform.services());
  AudioController::ResetForNewRun();
  AudioController::ApplyStoredMutes();
  platform.engine().LoadScene(kFirstSceneName);
}

}  // namespace twinpath
