#pragma once

#include <functional>

#include "frontend/game_words.h"

namespace twinpath {

class GameObject;
class Label;

// Asks before a new game replaces the saved game or the game in progress (or the main menu ends a
// daily deal): the question's popup shows,
// with the safe choice first, and the new game starts only on the player's yes. A popup it covers is
// hidden meanwhile (one popup at a time) and comes back on a no.
class NewGameConfirm {
 public:
  GameObject* popup = nullptr;  // "Start a new game?", set by the scene
  // The question's words, rewritten at each question; set by the scene.
  Label* title = nullptr;
  Label* message = nullptr;
  Label* yesCaption = nullptr;

  // Shows the question in `words`; `start` runs on yes. `under`, when given, is hidden until the
  // answer.
  void Ask(std::function<void()> start, GameObject* under, const QuestionWords& words);
  void Yes();
  void No();
  // Hidden with every popup: the question is dropped unanswered.
  void Drop();
  bool asking() const { return static_cast<bool>(start_); }
  // True while the yes runs the start it was asked for: the handler goes ahead without asking again.
  bool answeredYes() const { return answeredYes_; }

 private:
  std::function<void()> start_;
  GameObject* under_ = nullptr;
  bool answeredYes_ = false;
};

}  // namespace twinpath
