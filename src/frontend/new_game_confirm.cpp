/*
 * Holds one pending question at a time: Ask stores the start action and the covered popup, and
 * Yes, No and Drop each empty both and hide the question. Only No shows the covered popup again.
 */
#include "frontend/new_game_confirm.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

void NewGameConfirm::Ask(std::function<void()> start, GameObject* under, const QuestionWords& words) {
  if (title != nullptr) title->text = words.title;
  if (message != nullptr) message->text = words.message;
  if (yesCaption != nullptr) yesCaption->text = words.yes;
  start_ = std::move(start);
  under_ = under;
  if (under_ != nullptr) under_->SetActive(false);
  if (popup != nullptr) popup->SetActive(true);
}

void NewGameConfirm::Yes() {
  // The action leaves the member before it runs, so a start that calls Ask again keeps its new
  // question.
  std::function<void()> start = std::move(start_);
  start_ = nullptr;
  under_ = nullptr;
  if (popup != nullptr) popup->SetActive(false);
  if (!start) return;
  answeredYes_ = true;
  start();
  answeredYes_ = false;
}

void NewGameConfirm::No() {
  GameObject* under = under_;
  start_ = nullptr;
  under_ = nullptr;
  if (popup != nullptr) popup->SetActive(false);
  if (under != nullptr) under->SetActive(true);
}

void NewGameConfirm::Drop() {
  start_ = nullptr;
  under_ = nullptr;
  if (popup != nullptr) popup->SetActive(false);
}

}  // namespace twinpath
