#include "frontend/feedback/grey_when_spent.h"

#include "platform/game_object.h"
#include "platform/platform.h"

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
  // What a screen reader says after the button's name: the count a sighted player reads on its badge.
  if (Button* button = gameObject().GetComponent<Button>()) {
    const int count = counter == Counter::Hints ? event.hints : counter == Counter::Shuffles ? event.shuffles : event.undosLeft;
    button->accessibleState = GameWords().SayCount("{n} left", "{n} left", count);
  }
}

}  // namespace twinpath
