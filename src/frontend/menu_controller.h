#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/new_game_confirm.h"
#include "game/game_screens.h"
#include "game/game_state_data.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace twinpath {

class GameController;

// Owns the screens: the main menu, the in-game display with its counters and time bar, and the six
// popups. Keeps which screen is current, refreshes the counters every frame in game, fills the result
// popups' score labels and carries the handlers that the scene binds to its buttons. The screen
// objects are made by the scene; this only shows, hides and writes them.
class MenuController : public Component, public GameScreens {
 public:
  enum GAME_STATE { MAIN_MENU = 0, IN_GAME = 1 };

  // The single menu of the running scene; set when it is created, cleared when it goes away.
  static MenuController* instance;

  GAME_STATE gameState = MAIN_MENU;

  // Filled by the scene.
  GameController* gameController = nullptr;
  Services services;
  GameObject* mainMenu = nullptr;
  GameObject* continueButton = nullptr;
  GameObject* gameUI = nullptr;
  GameObject* popupWin = nullptr;
  GameObject* popupComplete = nullptr;
  GameObject* popupPause = nullptr;
  GameObject* popupTimedOut = nullptr;
  GameObject* popupNoShuffle = nullptr;
  GameObject* popupRate = nullptr;
  // The settings screen, a screen of the main menu.
  GameObject* popupSettings = nullptr;
  // The statistics screen, a screen of the main menu too.
  GameObject* popupStats = nullptr;
  // What the preferences store could not do (StoreNotice), over the main menu's screens.
  GameObject* popupStoreNotice = nullptr;
  GameObject* buttonWatchVideo = nullptr;
  // "Start a new game?": asked before Play, Timer, Daily or Restart replace a game (its popup is the
  // scene's).
  NewGameConfirm confirm;
  Label* textHintCount = nullptr;
  Label* textShuffleCount = nullptr;
  Label* textUndoCount = nullptr;
  Label* textScore = nullptr;
  Label* textLevel = nullptr;
  // The rate popup's message: its ask, or why no store page opened.
  Label* rateMessage = nullptr;
  // "DAILY 2026-01-04" over the level in a daily deal; empty in any other game.
  Label* textDaily = nullptr;
  GameObject* timeBarBorder = nullptr;
  Image* timeBar = nullptr;
  std::vector<Label*> textScores;
  std::vector<Label*> textHighScores;

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Refreshing the display.
  void UpdateUI();
  void UpdateLevel() override;
  void UpdatePopupScore(int score, int highScore) override;

  // Screens.
  void ShowMainMenu();
  void HideAll();
  void HideAllPopup();
  void ShowGameUI();
  void ShowComplete() override;
  void ShowWin() override;
  void ShowTimedOutPopup() override;
  void ShowNoShufflePopup() override;
  void ShowPopupRate();

  // Button handlers.
  void StartGame();
  void StartGameTimer();
  // The daily deal of today's date.
  void StartDaily();
  void ContinueSavedGame();
  void PauseButton() override;
  void HintButton();
  void ShuffleButton();
  void AutoMatchButton();
  void UndoButton();
  void RestartButton();
  void NextLevelButton();
  void MainMenuButton();
  void QuitButton();
  void RateButton();
  // Closes the rate popup without rating.
  void CloseRateButton();
  void ViewVideoForMoreShuffle();
  // The question before a new game replaces one: start it, or keep the game.
  void ConfirmNewGameButton();
  void KeepGameButton();
  void OnVideoRescue(const std::string& type, float amount);

  // GameScreens.
  bool IsInGame() const override { return gameState == IN_GAME; }
  bool CloseTopMenuScreen() override;

  // How long the tiles shrink away before the main menu comes back.
  static constexpr float kBackToMenuSeconds = 0.5f;

 private:
  static void SetShown(GameObject* object, bool shown);
  // Saves when asked, clears the board and brings the main menu back once the tiles have shrunk away.
  void LeaveGame(bool save);
  // True, with one log line, while the game is on its way to the main menu: the player's choice to
  // leave stands, so nothing resumes play or starts a level until the main menu shows.
  bool RefusedWhileLeaving(const char* action);
  // The stored saved game when it would load (parsed and checked), else nothing; a refused record
  // is logged and its text left in place.
  std::optional<GameStateData> LoadableSavedGame();
  // True when `handler` must ask `question` first (a saved game or the game in progress replaced, a
  // daily deal left or played again): it is asked, over `under` when given, and the handler runs
  // again on yes. No question: the handler goes ahead.
  bool AskedBefore(void (MenuController::*handler)(), const std::optional<QuestionWords>& question,
                   GameObject* under = nullptr);
  // "Your timer game (level 4, 320 points) will be replaced." when a saved game would load.
  std::optional<QuestionWords> SavedGameQuestion();
  // The saved game a new game replaces ends for good, given up.
  void GiveUpSavedGame();
};

}  // namespace twinpath
