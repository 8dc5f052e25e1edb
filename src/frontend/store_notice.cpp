#include "frontend/store_notice.h"

#include "frontend/store_notice_words.h"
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
  if (where) where->text = words.where;
  popup.get()->SetActive(true);
  showing_ = true;
}

}  // namespace twinpath
