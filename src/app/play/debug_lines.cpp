/*
 * Turns the state of the engine's scene into text lines about the hint pair, the buttons and the
 * board, and hands out a line only when it differs from the one remembered. Every position passes
 * through toWindow_ and is rounded, so movement too small to change a rounded number yields no
 * line. Hint keeps its own memory, while Buttons also asks BoardLine for the board and remembers
 * that answer for it.
 */
#include "app/play/debug_lines.h"

#include <cmath>
#include <set>

#include "board/board.h"
#include "board/box.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace twinpath {

std::string DebugLines::Point(Vec2 canvas) const {
  const Vec2 p = toWindow_(canvas);
  return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

std::optional<std::string> DebugLines::Hint(const Engine& engine) {
  // lastHint_ starts empty, so the first call returns a line even when it is "hint none".
  std::string line = "hint none";
  if (const Board* board = engine.Find<Board>(); board != nullptr) {
    const Box* first = board->hint1.get();
    const Box* second = board->hint2.get();
    if (board->IsOnBoard(first) && board->IsOnBoard(second) && first->gameObject().activeInHierarchy() &&
        second->gameObject().activeInHierarchy()) {
      line = "hint " + Point(engine.WorldCenter(first->gameObject())) + " " +
             Point(engine.WorldCenter(second->gameObject()));
    }
  }
  if (line == lastHint_) return std::nullopt;
  lastHint_ = line;
  return line;
}

std::optional<std::string> DebugLines::BoardLine(const Engine& engine) const {
  const Board* board = engine.Find<Board>();
  if (board == nullptr || board->boardTransform == nullptr) return std::nullopt;
  const GameObject& tiles = *board->boardTransform;
  // Hidden is worth telling only after a board line was given; Buttons then stores "board hidden",
  // so it is not repeated.
  if (!tiles.activeInHierarchy()) return lastBoard_.empty() ? std::nullopt : std::optional<std::string>("board hidden");
  const Vec2 centre = engine.WorldCenter(tiles), size = engine.WorldSize(tiles);
  const Vec2 corner = toWindow_({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f});
  // Two mapped corners are subtracted because toWindow_ maps points, not lengths: corners at x 10
  // and 110 give a width of 100, and any offset cancels out.
  const Vec2 opposite = toWindow_({centre.x + size.x * 0.5f, centre.y + size.y * 0.5f});
  return "board " + Point(centre) + " " + std::to_string(std::lround(std::fabs(opposite.x - corner.x))) + " " +
         std::to_string(std::lround(std::fabs(opposite.y - corner.y)));
}

std::vector<std::string> DebugLines::Buttons(const Engine& engine) {
  std::vector<std::string> lines;
  std::set<std::string> shown;
  for (const Button* button : engine.FindAll<Button>()) {
    const GameObject& object = button->gameObject();
    // Tiles are many and nameless to a player; the hint line places them.
    if (!object.activeInHierarchy() || object.GetComponent<Box>() != nullptr) continue;
    const std::string& name = object.name();
    // Inactive buttons were skipped above, so a hidden one never takes the name from a shown one.
    if (!shown.insert(name).second) continue;  // the first of a name stands for it
    // The centre, then the hit box's width and height in the same window points.
    const RectGeometry box = engine.HitBox(object);
    const Vec2 corner = toWindow_({box.x, box.y});
    const Vec2 opposite = toWindow_({box.x + box.width, box.y + box.height});
    const std::string at = Point(engine.WorldCenter(object)) + " " +
                           std::to_string(std::lround(std::fabs(opposite.x - corner.x))) + " " +
                           std::to_string(std::lround(std::fabs(opposite.y - corner.y)));
    // A new name gets an empty entry here, which never equals `at`, so its line is always given.
    std::string& last = lastButtons_[name];
    if (last != at) {
      last = at;
      lines.push_back("button " + name + " " + at);
    }
  }
  if (std::optional<std::string> board = BoardLine(engine); board && *board != lastBoard_) {
    lastBoard_ = *board;
    lines.push_back(*board);
  }
  // Erasing a button that is gone makes it report "hidden" once, and its full line again if it
  // returns in the same place.
  for (auto it = lastButtons_.begin(); it != lastButtons_.end();) {
    if (shown.count(it->first) == 0) {
      if (!it->second.empty()) lines.push_back("button " + it->first + " hidden");
      it = lastButtons_.erase(it);
    } else {
      ++it;
    }
  }
  return lines;
}

}  // namespace twinpath
