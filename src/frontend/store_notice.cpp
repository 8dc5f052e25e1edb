#include "frontend/store_notice.h"

#include <algorithm>

#include "frontend/path_line_fit.h"
#include "frontend/store_notice_words.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

void StoreNotice::Update() {
  GameObject* screen = popup.get();
  if (prefs == nullptr || screen == nullptr) return;
  // Put away, by its button or by the back key.
  if (showing_ && !screen->activeSelf()) {
    showing_ = false;
    waiting_.pop_front();
  }
  if (showing_) {
    // A new shape of the screen brings a new text floor, and may narrow the card: the path is fitted again.
    if (TextFloorOfWhere() != fittedFloor_ || (where && where->gameObject().size.x != fittedWidth_)) FitWhere();
    return;
  }
  for (StoreProblem& problem : prefs->TakeProblems()) waiting_.push_back(std::move(problem));
  if (!waiting_.empty()) Show(waiting_.front());
}

void StoreNotice::Dismiss() {
  if (GameObject* screen = popup.get()) screen->SetActive(false);
}

void StoreNotice::Show(const StoreProblem& problem) {
  const StoreNoticeWords words = WordsFor(problem);
  if (title) title->text = words.title;
  if (line) line->text = words.line;
  wherePath_ = words.where;
  FitWhere();
  popup.get()->SetActive(true);
  showing_ = true;
}

// The least font size the path's label may have on this screen, as it is scaled there.
float StoreNotice::TextFloorOfWhere() const {
  if (!where) return 0.0f;
  const float scale = engine().WorldTransform(where->gameObject()).AxisScale().y;
  return engine().screen().Units(ScreenShape::kSmallestTextPoints) / (scale > 0.0f ? scale : 1.0f);
}

// A long path shrinks to the text floor, then breaks after a '/', rather than leave the card.
void StoreNotice::FitWhere() {
  if (!where) return;
  if (whereLargest_ <= 0.0f) whereLargest_ = where->fontSize;
  where->sizedByOwner = true;
  const float floor = fittedFloor_ = TextFloorOfWhere();
  fittedWidth_ = where->gameObject().size.x;
  const FittedPath fitted = FitPath(wherePath_, fittedWidth_, std::max(whereLargest_, floor), floor);
  where->text = fitted.text;
  where->fontSize = fitted.fontSize;
}

}  // namespace twinpath
