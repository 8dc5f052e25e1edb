#pragma once

#include "platform/letterbox.h"
#include "platform/reader_page.h"

namespace twinpath {

class Engine;

// The page a screen reader reads, kept in step with the scene: each shown button a real <button> with
// its name and state over its drawn place, in the scene's order, and the board a grid of named cells
// (web/twinpath_library.js builds them, with textContent and aria-label only). Sent again only when
// something a reader would notice changed. A press or a focus on them comes back here.
class WebReaderDom {
 public:
  // `ratio`: device pixels per CSS pixel.
  void Sync(const Engine& engine, const Letterbox& box, double ratio);
  // The page's button `index` was pressed: a tap at its centre, as a finger would.
  bool Press(Engine& engine, int index) const;
  // A cell of the grid was pressed, or took the reader's focus.
  bool PressCell(Engine& engine, int col, int row) const;
  void FocusCell(int col, int row) const;

 private:
  ReaderPage shown_;
  double ratio_ = 0.0;
};

}  // namespace twinpath
