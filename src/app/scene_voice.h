#pragma once

#include <vector>

#include "platform/object_ref.h"

namespace twinpath {

class Board;
class GameController;
class SceneKit;

// What a player who cannot see the screen hears and walks: the announcer's listener ("GameVoice",
// telling the game's events and each of `popups` as it shows), the board's reader grid on "Tiles"
// (an AccessibleGrid kept named by "BoardNames"), whose focus moves the keyboard's cursor, and the
// names of the buttons that show only an icon and of the settings' switches (with "on" or "off").
void BuildVoice(SceneKit& kit, GameController& game, Board& board, const std::vector<ObjectRef>& popups);

}  // namespace twinpath
