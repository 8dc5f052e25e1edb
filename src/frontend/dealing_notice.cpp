/*
 * Compares the notice's own active flag with the board's state at each update and switches it only
 * when they differ.
 */
#include "frontend/dealing_notice.h"

#include "board/board.h"
#include "platform/game_object.h"

namespace twinpath {

void DealingNotice::Update() {
  GameObject* shown = notice.get();
  if (shown == nullptr || board == nullptr) return;
  const bool dealing = board->Dealing();
  if (shown->activeSelf() != dealing) shown->SetActive(dealing);
}

}  // namespace twinpath
