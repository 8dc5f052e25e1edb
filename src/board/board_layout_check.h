#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twinpath {

// Checks a saved board before it is rebuilt, so that a bad record can neither crash the board nor
// make its shuffle loop endless. Returns what is wrong, or nothing when the layout is sound:
// rows and columns each 1..64, one entry per cell, entries -1 or a picture below `pictureCount`,
// every picture an even number of times.
std::optional<std::string> CheckBoardLayout(int rows, int columns, const std::vector<int>& boardData,
                                            int pictureCount);

}  // namespace twinpath
