#include <string>

#include "board/board.h"
#include "board/move_calculator.h"

namespace twinpath {

bool Board::RestoreState(const BoardState& before) {
  if (before.cols() != state.cols() || before.rows() != state.rows() || before.pictures() != state.pictures() ||
      before.pictures() > static_cast<int>(quickSameTypeList.size())) {
    log().Error("Board not restored: it was " + std::to_string(before.cols()) + " x " +
                std::to_string(before.rows()) + ", the board is " + std::to_string(state.cols()) + " x " +
                std::to_string(state.rows()));
    return false;
  }
  DeselectBoxes();
  for (const Ref<Box>& box : remainingBoxes) {
    if (box && GetBoxInData(box->pos) == box.get()) SetBoxInData(nullptr, box->pos);
  }
  // The tiles of one picture look alike: the k-th tile of a picture's list takes the k-th place of
  // that picture in `before`, and the matched ones come back as new tiles at the end of their list.
  for (int picture = 0; picture < before.pictures(); ++picture) {
    auto& list = quickSameTypeList[static_cast<std::size_t>(picture)];
    const int wanted = before.CountOf(picture);
    while (static_cast<int>(list.size()) > wanted) {
      Box* extra = list.back().get();
      list.pop_back();
      if (extra != nullptr) {
        DeleteBox(*extra);
        DestroyBox(*extra);
      }
    }
    for (int i = 0; i < wanted; ++i) {
      const Point p = before.TileAt(picture, i);
      if (i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)]) {
        SetBoxInData(list[static_cast<std::size_t>(i)].get(), p);
      } else {
        CreateBox(picture, p.x, p.y);
      }
    }
  }
  state = before;
  // The tiles have moved: a hint look would mark a pair that is not the one the hint meant.
  ClearStaleHintLooks(/*all=*/true);
  UpdateBoxesPosition();
  if (MoveCalculator::CheckMoveAvailable(*this)) ApplySmartHint();
  return true;
}

}  // namespace twinpath
