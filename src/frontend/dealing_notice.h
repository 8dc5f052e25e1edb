#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

namespace twinpath {

class Board;

// Shows its notice ("Dealing...") while the board is still drawing a deal or a shuffle over several
// updates, so that the wait reads as the game at work rather than a board that forgot its tiles.
class DealingNotice : public Component {
 public:
  const Board* board = nullptr;
  ObjectRef notice;

  void Update() override;
};

}  // namespace twinpath
