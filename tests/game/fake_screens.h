#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/game_controller.h"
#include "game/game_screens.h"

namespace twinpath::testing {

// The menus as the game sees them: whether the game screen is up, and a record of every call.
// PauseButton toggles the pause of `game` as the real menu does.
class FakeScreens : public GameScreens {
 public:
  bool inGame = true;
  GameController* game = nullptr;
  // How many screens are open over the main menu; CloseTopMenuScreen closes one.
  int openMenuScreens = 0;
  // Calls in order: "UpdateLevel 3" (the level at the call), "UpdatePopupScore 120 100",
  // "ShowComplete", "ShowWin", "ShowTimedOutPopup", "ShowNoShufflePopup", "PauseButton",
  // "CloseTopMenuScreen" (only when one was closed).
  std::vector<std::string> calls;
  // Runs after each call is recorded, e.g. to put it on a wider timeline.
  std::function<void(const std::string&)> onCall;

  bool IsInGame() const override { return inGame; }
  void PauseButton() override {
    Note("PauseButton");
    if (game != nullptr) game->PauseGame();
  }
  bool CloseTopMenuScreen() override {
    if (openMenuScreens <= 0) return false;
    --openMenuScreens;
    Note("CloseTopMenuScreen");
    return true;
  }
  void UpdateLevel() override { Note("UpdateLevel " + std::to_string(game != nullptr ? game->level : -1)); }
  void UpdatePopupScore(int score, int highScore) override {
    Note("UpdatePopupScore " + std::to_string(score) + " " + std::to_string(highScore));
  }
  void ShowComplete() override { Note("ShowComplete"); }
  void ShowWin() override { Note("ShowWin"); }
  void ShowTimedOutPopup() override { Note("ShowTimedOutPopup"); }
  void ShowNoShufflePopup() override { Note("ShowNoShufflePopup"); }

  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  // Calls that start with `prefix`, e.g. every "UpdateLevel".
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& c : calls) {
      if (c.rfind(prefix, 0) == 0) found.push_back(c);
    }
    return found;
  }

 private:
  void Note(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

}  // namespace twinpath::testing
