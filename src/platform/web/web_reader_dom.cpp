/*
 * Turns the scene's readable buttons and grids into JSON for the page, and turns presses and focus
 * there back into engine clicks or a component's callback. Sync keeps the last page it sent in
 * shown_, and the other methods look up their index or cell in that copy, so a press means what
 * the page was last told. Until Sync has run they find nothing and do nothing.
 */
#include "platform/web/web_reader_dom.h"

#include <nlohmann/json.hpp>

#include "platform/accessible_grid.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/web/browser.h"

namespace twinpath {

namespace {

// Device pixels to CSS pixels: at ratio 2, an x of 300 becomes 150. The ratio must not be zero.
nlohmann::json Place(const ReaderPlace& place, double ratio) {
  return {{"x", place.x / ratio}, {"y", place.y / ratio}, {"w", place.w / ratio}, {"h", place.h / ratio}};
}

}  // namespace

void WebReaderDom::Sync(const Engine& engine, const Letterbox& box, double ratio) {
  ReaderPage page = ReadPage(engine, box);
  // ratio_ starts at 0, so the first call with a real ratio sends even an empty page.
  if (page == shown_ && ratio == ratio_) return;
  shown_ = std::move(page);
  ratio_ = ratio;
  nlohmann::json out = {{"buttons", nlohmann::json::array()}, {"grids", nlohmann::json::array()}};
  for (const ReaderPage::Control& button : shown_.buttons) {
    nlohmann::json entry = Place(button.place, ratio);
    entry["name"] = button.name;
    entry["disabled"] = button.disabled;
    entry["focused"] = button.focused;
    out["buttons"].push_back(std::move(entry));
  }
  for (const ReaderPage::Grid& grid : shown_.grids) {
    nlohmann::json entry = Place(grid.place, ratio);
    entry["name"] = grid.name;
    entry["cols"] = grid.cols;
    entry["rows"] = grid.rows;
    entry["cells"] = grid.cells;
    entry["cursorCol"] = grid.cursorCol;
    entry["cursorRow"] = grid.cursorRow;
    out["grids"].push_back(std::move(entry));
  }
  // Replaced, not thrown: a name is the player's own text in places (nothing here may fail on it).
  tp_reader_sync(out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

bool WebReaderDom::Press(Engine& engine, int index) const {
  if (index < 0 || index >= static_cast<int>(shown_.buttons.size())) return false;
  const GameObject* object = shown_.buttons[static_cast<std::size_t>(index)].object.get();
  return object != nullptr && engine.Click(engine.WorldCenter(*object));
}

bool WebReaderDom::PressCell(Engine& engine, int col, int row) const {
  // Only the first grid answers, as col and row do not say which grid they mean.
  if (shown_.grids.empty()) return false;
  const ReaderPage::Grid& grid = shown_.grids.front();
  if (col < 0 || row < 0 || col >= grid.cols || row >= grid.rows) return false;
  return engine.Click(GridCellCentre(engine, grid, col, row));
}

void WebReaderDom::FocusCell(int col, int row) const {
  if (shown_.grids.empty()) return;
  const GameObject* object = shown_.grids.front().object.get();
  const AccessibleGrid* grid = object != nullptr ? object->GetComponent<AccessibleGrid>() : nullptr;
  if (grid != nullptr && grid->onFocus) grid->onFocus(col, row);
}

}  // namespace twinpath
