#include "frontend/feedback/grey_when_spent.h"

namespace twinpath {

void GreyWhenSpent::Awake() { hold_.Listen(game, this); }

void GreyWhenSpent::OnDestroy() { hold_.Stop(); }

bool GreyWhenSpent::Spent(Counter counter, const GameEvent& event) {
  switch (counter) {
    case Counter::Hints: return event.hints <= 0;
    case Counter::Shuffles: return event.shuffles <= 0;
    case Counter::Undos: return !event.canUndo;
  }
  return false;
}

void GreyWhenSpent::Heard(const GameEvent& event) {
  if (event.kind == GameEvent::Kind::CursorMoved) return;
  if (Image* image = disc.get()) image->color = Spent(counter, event) ? kSpent : Color{};
}

}  // namespace twinpath
