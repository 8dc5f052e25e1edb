#pragma once

#include <string>
#include <vector>

#include "platform/letterbox.h"
#include "platform/object_ref.h"

namespace twinpath {

class Engine;

// Where a piece is drawn, in window pixels (its top-left corner, y down, and its size).
struct ReaderPlace {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool operator==(const ReaderPlace&) const = default;
};

// What a screen reader's page mirrors of the scene: the buttons a tap would press now, named, where
// they are drawn and in the scene's order, then the board's grid with its named cells.
struct ReaderPage {
  struct Control {
    ObjectRef object;
    std::string name;  // with its state ("Hint, 3 left")
    ReaderPlace place;
    bool disabled = false;
    bool focused = false;  // the keyboard's focus is on it
    bool operator==(const Control&) const = default;
  };
  struct Grid {
    ObjectRef object;
    std::string name;
    ReaderPlace place;
    int cols = 0;
    int rows = 0;
    std::vector<std::string> cells;  // row-major
    int cursorCol = -1;
    int cursorRow = -1;
    bool operator==(const Grid&) const = default;
  };
  std::vector<Control> buttons;
  std::vector<Grid> grids;
  bool operator==(const ReaderPage&) const = default;
};

// The page for what `engine` shows now through `box`. A button covered where a tap would land (under a
// popup's dim) is left out, and so is every button inside a grid: those are its cells.
ReaderPage ReadPage(const Engine& engine, const Letterbox& box);
// The centre of cell (col, row) of `grid`, in canvas units: where a tap on it lands.
Vec2 GridCellCentre(const Engine& engine, const ReaderPage::Grid& grid, int col, int row);

}  // namespace twinpath
