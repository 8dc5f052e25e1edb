#pragma once

namespace twinpath {

// What the game flow asks of the menus: refresh the level label, fill the result popups, show them,
// toggle the pause from the back key, close a screen open over the main menu and tell whether the game
// screen is up. MenuController
// implements it.
class GameScreens {
 public:
  virtual ~GameScreens() = default;
  virtual bool IsInGame() const = 0;
  virtual void PauseButton() = 0;
  // Closes the topmost screen open over the main menu (the rate popup, the settings); false when the
  // bare main menu shows and nothing was closed.
  virtual bool CloseTopMenuScreen() = 0;
  virtual void UpdateLevel() = 0;
  virtual void UpdatePopupScore(int score, int highScore) = 0;
  virtual void ShowComplete() = 0;
  virtual void ShowWin() = 0;
  virtual void ShowTimedOutPopup() = 0;
  virtual void ShowNoShufflePopup() = 0;
};

}  // namespace twinpath
