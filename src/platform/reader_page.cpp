/*
 * Turns the drawn scene into a list of buttons and grids for a screen reader, and a grid cell back
 * into a point on the canvas. ReadPage receives each piece with its transform from
 * VisitReaderPieces and filters it before recording its name and place. GridCellCentre takes a
 * Grid from such a page and measures its object afresh, so the point follows the engine's present
 * layout, not the recorded place.
 */
#include "platform/reader_page.h"

#include <algorithm>

#include "platform/drawn_pieces.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/reader_name.h"

namespace twinpath {

namespace {

ReaderPlace PlaceOf(const GameObject& object, const Affine& toPixels) {
  const RectGeometry r = object.rect();
  // All four corners are transformed because a flip or a turn changes which of them is leftmost or
  // topmost; the result is the upright box around them.
  const Vec2 corners[] = {toPixels.Apply({r.x, r.y}), toPixels.Apply({r.x + r.width, r.y}),
                          toPixels.Apply({r.x, r.y + r.height}), toPixels.Apply({r.x + r.width, r.y + r.height})};
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Vec2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  return {left, top, right - left, bottom - top};
}

// The search starts at the parent, so an object that itself carries the grid does not count as
// inside it.
bool InsideGrid(const GameObject& object) {
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (up->GetComponent<AccessibleGrid>() != nullptr) return true;
  }
  return false;
}

// A tap at the button's centre reaches it: nothing that takes taps lies over it.
bool Reachable(const Engine& engine, const GameObject& object) {
  // The hit may be a part of the button, such as its caption, so the walk climbs to the nearest
  // Button. If that is another button, or there is none, the tap would not press this one.
  for (const GameObject* hit = engine.HitTest(engine.WorldCenter(object)); hit != nullptr; hit = hit->parent()) {
    if (hit->GetComponent<Button>() != nullptr) return hit == &object;
  }
  return false;
}

}  // namespace

ReaderPage ReadPage(const Engine& engine, const Letterbox& box) {
  ReaderPage page;
  VisitReaderPieces(
      engine, box,
      [&](const GameObject& object, const Button& button, const Affine& toPixels) {
        if (InsideGrid(object) || !Reachable(engine, object)) return;
        page.buttons.push_back(
            {object.ref(), ReaderName(object), PlaceOf(object, toPixels), !button.interactable, button.keyboardFocus});
      },
      [&](const GameObject& object, const AccessibleGrid& grid, const Affine& toPixels) {
        // A 9 by 6 grid needs exactly 54 names, or the whole grid is left out. The sign checks
        // matter too: -9 times -6 is also 54.
        if (grid.cols <= 0 || grid.rows <= 0 || grid.cellNames.size() != static_cast<std::size_t>(grid.cols * grid.rows)) {
          return;
        }
        page.grids.push_back({object.ref(), GameWords().Say(grid.name), PlaceOf(object, toPixels), grid.cols, grid.rows,
                              grid.cellNames, grid.cursorCol, grid.cursorRow});
      });
  return page;
}

Vec2 GridCellCentre(const Engine& engine, const ReaderPage::Grid& grid, int col, int row) {
  const GameObject* object = grid.object.get();
  // The object may have gone since the page was read; the answer is then (0, 0).
  if (object == nullptr || grid.cols <= 0 || grid.rows <= 0) return {};
  const Vec2 centre = engine.WorldCenter(*object);
  const Vec2 size = engine.WorldSize(*object);
  const Vec2 cell{size.x / static_cast<float>(grid.cols), size.y / static_cast<float>(grid.rows)};
  // Rows count down from the top while canvas y goes up, hence the minus below. With 8 columns on
  // a width of 800 centred at x = 0, column 0 lies at -400 + 0.5 * 100 = -350.
  return {centre.x - size.x * 0.5f + (static_cast<float>(col) + 0.5f) * cell.x,
          centre.y + size.y * 0.5f - (static_cast<float>(row) + 0.5f) * cell.y};
}

}  // namespace twinpath
