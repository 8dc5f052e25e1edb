#pragma once

#include <string>
#include <vector>

#include "board/point.h"
#include "game/game_events.h"

namespace twinpath {

// The names of the tile pictures by their English words (catalog msgids), picture n at element n.
using PictureNames = std::vector<std::string>;

// A picture's name in the player's language ("Fox"); "empty" for none or a number without a name.
std::string PictureWords(const PictureNames& names, int picture);
// A cell as the cursor or the reader's grid says it: "Fox, row 3, column 5" (rows and columns from 1,
// counted from the top-left).
std::string CellWords(const PictureNames& names, int picture, Point cell);
// What a sighted player sees happen at `event`, in a sentence; empty when there is nothing to say.
// `scoreBefore`: the score the player saw before it (a match tells the points it added).
std::string EventWords(const PictureNames& names, const GameEvent& event, int scoreBefore);
// A popup as it appears: its title, then its choices ("Paused. Choices: Resume, Restart, Main Menu").
std::string PopupWords(const std::string& title, const std::vector<std::string>& choices);

}  // namespace twinpath
