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
  if (showing_) return;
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
  if (where) {
    if (whereLargest_ <= 0.0f) whereLargest_ = where->fontSize;
    // A long path shrinks to the text floor, then breaks after a '/', rather than leave the card.
    const float scale = engine().WorldTransform(where->gameObject()).AxisScale().y;
    const float floor = engine().screen().Units(ScreenShape::kSmallestTextPoints) / (scale > 0.0f ? scale : 1.0f);
    const FittedPath fitted =
        FitPath(words.where, where->gameObject().size.x, whereLargest_, std::min(whereLargest_, floor));
    where->text = fitted.text;
    where->fontSize = fitted.fontSize;
  }
  popup.get()->SetActive(true);
  showing_ = true;
}

}  // namespace twinpath
