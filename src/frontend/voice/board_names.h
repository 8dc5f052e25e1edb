#pragma once

#include <cstdint>
#include <string>

#include "frontend/voice/voice_words.h"
#include "game/events_hold.h"
#include "game/game_events.h"
#include "platform/component.h"

namespace twinpath {

class AccessibleGrid;
class Board;
class GameController;

// Keeps the board's reader grid in step with the tiles: every cell named by its picture and place,
// read again on a frame whose cells or language differ from the last ones read; the cursor's cell
// as the game tells it.
class BoardNames : public Component, public GameListener {
 public:
  GameController* game = nullptr;
  Ref<Board> board;
  Ref<AccessibleGrid> grid;
  PictureNames pictureNames;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Heard(const GameEvent& event) override;

 private:
  EventsHold hold_;
  std::uint64_t readHash_ = 0;
  int readCols_ = -1;
  std::string readLanguage_;
};

}  // namespace twinpath
