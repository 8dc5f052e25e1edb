#include "frontend/loading_scene.h"

#include "platform/engine.h"

namespace twinpath {

void LoadingScene::Start() {
  Engine* engine = &this->engine();
  // The engine outlives its tweens, and a scene load drops nothing the call needs.
  engine->tweens().DelayedCall(kSecondsShown, [engine] { engine->LoadScene(kNextScene); });
}

}  // namespace twinpath
