#include "board/board_layout_check.h"

#include <map>

#include "board/path_grid.h"

namespace twinpath {

namespace {
// The move search's grid bounds every board.
constexpr int kMaxSide = PathGrid::kMaxPlaySide;
}

std::optional<std::string> CheckBoardLayout(int rows, int columns, const std::vector<int>& boardData,
                                            int pictureCount) {
  if (rows < 1 || rows > kMaxSide) {
    return "rowCount " + std::to_string(rows) + " is outside 1.." + std::to_string(kMaxSide);
  }
  if (columns < 1 || columns > kMaxSide) {
    return "collumCount " + std::to_string(columns) + " is outside 1.." + std::to_string(kMaxSide);
  }
  const std::size_t expected = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
  if (boardData.size() != expected) {
    return "boardData has " + std::to_string(boardData.size()) + " entries, expected " +
           std::to_string(expected);
  }
  std::map<int, int> counts;
  for (std::size_t i = 0; i < boardData.size(); ++i) {
    const int picture = boardData[i];
    if (picture == -1) continue;
    if (picture < 0 || picture >= pictureCount) {
      std::string allowed = pictureCount > 0 ? "-1 or a picture 0.." + std::to_string(pictureCount - 1)
                                             : "-1 (there are no pictures)";
      return "boardData[" + std::to_string(i) + "] is " + std::to_string(picture) + ", expected " +
             allowed;
    }
    ++counts[picture];
  }
  // Tiles leave in pairs of one picture, so an odd count could never be cleared (and no shuffle
  // could ever find a move for the last tile).
  for (const auto& [picture, count] : counts) {
    if (count % 2 != 0) {
      return "picture " + std::to_string(picture) + " appears an odd number of times (" +
             std::to_string(count) + ")";
    }
  }
  return std::nullopt;
}

}  // namespace twinpath
