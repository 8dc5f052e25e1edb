#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace twinpath {

class Engine;

// The lines a test that drives the real window reads to know where to click, printed only when they
// change. Positions are whole window points (`toWindow` maps canvas points there).
//   "hint X1 Y1 X2 Y2"   the centres of the board's hint pair; "hint none" while there is none
//   "button NAME X Y W H"  a shown button's centre and the width and height of where a tap lands on
//                          it (tiles aside); "button NAME hidden" once it is not
//   "board X Y W H"        the centre and size of the board's tiles (15 x 8 cells), shown; "board hidden"
class DebugLines {
 public:
  using ToWindow = std::function<Vec2(Vec2)>;
  explicit DebugLines(ToWindow toWindow) : toWindow_(std::move(toWindow)) {}

  // The hint line, when it differs from the last one given.
  std::optional<std::string> Hint(const Engine& engine);
  // The button lines that differ from what was last given, in creation order of the buttons, and the
  // board's line when it changed.
  std::vector<std::string> Buttons(const Engine& engine);

 private:
  std::string Point(Vec2 canvas) const;
  std::optional<std::string> BoardLine(const Engine& engine) const;

  ToWindow toWindow_;
  std::string lastHint_;
  std::string lastBoard_;
  std::map<std::string, std::string> lastButtons_;  // name to its "X Y W H"
};

}  // namespace twinpath
