/*
 * Shows why two tiles could not be joined: bars trace the blocked route, marks sit on its
 * blockers, and a note appears when the route needs three turns. Each showing starts by hiding the
 * previous one, so pieces the new route does not use stay hidden, and a delayed call clears the
 * display unless a newer reason has replaced it.
 */
#include <algorithm>
#include <cstddef>

#include "board/blocked_route.h"
#include "board/board.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween.h"

namespace twinpath {

void Board::ShowFailReason(Point a, Point b) {
  HideFailReason();
  if (!showFailReasons) return;
  const std::optional<BlockedRoute> route = FindBlockedRoute(state, a, b);
  if (!route) return;
  // Bar k joins points k and k + 1, so a route of four points uses three bars.
  for (std::size_t k = 0; k < failRouteBars.size(); ++k) {
    Image* image = failRouteBars[k].get();
    if (image == nullptr || k + 1 >= route->points.size()) continue;
    PlaceBar(image->gameObject(), route->points[k], route->points[k + 1], image->gameObject().size.y);
    image->gameObject().SetActive(true);
  }
  for (std::size_t k = 0; k < blockerMarks.size() && k < route->blockers.size(); ++k) {
    if (Image* mark = blockerMarks[k].get()) {
      mark->gameObject().anchoredPosition = CellPosition(route->blockers[k]);
      mark->gameObject().SetActive(true);
    }
  }
  if (route->needsThreeTurns) {
    if (GameObject* note = failReasonNote.get()) {
      // Just above the two tiles, where the player is looking, without covering them; below them
      // when the board's top edge is in the way.
      const Vec2 from = CellPosition(a);
      const Vec2 to = CellPosition(b);
      const float offset = boxSize.y * 0.85f;
      float y = std::max(from.y, to.y) + offset;
      if (y > boardRect.height * 0.5f - boxSize.y * 0.4f) y = std::min(from.y, to.y) - offset;
      note->anchoredPosition = {(from.x + to.x) * 0.5f, y};
      note->SetActive(true);
    }
  }
  // The number ties the timer to this showing: if reason 2 appears while the timer of reason 1
  // runs, that timer finds 2 and leaves it up.
  const std::uint64_t shown = ++failReasonsShown_;
  const Ref<Board> self(this);
  engine().tweens().DelayedCall(kFailReasonSeconds, [self, shown] {
    if (self && self->failReasonsShown_ == shown) self->HideFailReason();
  });
}

void Board::HideFailReason() {
  for (const Ref<Image>& image : failRouteBars) {
    if (image) image->gameObject().SetActive(false);
  }
  for (const Ref<Image>& mark : blockerMarks) {
    if (mark) mark->gameObject().SetActive(false);
  }
  if (GameObject* note = failReasonNote.get()) note->SetActive(false);
}

// Only the bars decide; blocker marks and the note are not asked.
bool Board::FailReasonShown() const {
  for (const Ref<Image>& image : failRouteBars) {
    if (image && image->gameObject().activeSelf()) return true;
  }
  return false;
}

}  // namespace twinpath
