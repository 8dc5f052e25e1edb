/*
 * Turns a tile's state into what is drawn: the frame's sprite is the only record of the hint look,
 * so each change of look overwrites the one before. Taps leave through Select to the owning board.
 */
#include "board/box.h"

#include "board/board.h"
#include "platform/game_object.h"

namespace twinpath {

void Box::UpdateScaling() {
  const Vec2 cell = gameObject().size;
  // The frame overlaps its neighbours a little; the drawing order decides which lies on top.
  if (boxRender) boxRender->gameObject().size = {cell.x * 1.16f, cell.y * 1.15f};
  if (render) render->gameObject().size = {cell.x * 0.9f, cell.y * 0.9f};
}

void Box::Select() {
  if (mother != nullptr) mother->BoxSelect(*this);
}

void Box::OnSelected() {
  if (boxRender) boxRender->sprite = boxSelected;
}

void Box::OnDeSelected() {
  gameObject().localScale = {1.0f, 1.0f, 1.0f};
  if (boxRender) boxRender->sprite = boxNormal;
}

void Box::OnHint() {
  if (boxRender) boxRender->sprite = boxHint;
}

bool Box::ShowsHint() const { return boxRender && boxHint != nullptr && boxRender->sprite == boxHint; }

void Box::ClearHint() {
  // A tile selected after its hint no longer carries the hint sprite, so its selected look
  // survives this call.
  if (ShowsHint()) boxRender->sprite = boxNormal;
}

std::string Box::ToString() const {
  return "BoxID: " + std::to_string(boxID) + ", X: " + std::to_string(pos.x) +
         ", Y: " + std::to_string(pos.y);
}

int Box::SortBySortOrder(const Box& a, const Box& b) {
  // Gives 1, 0 or -1 by comparing; a subtraction could overflow for orders far apart.
  return (a.sortOrder > b.sortOrder) - (a.sortOrder < b.sortOrder);
}

}  // namespace twinpath
