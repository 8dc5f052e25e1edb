#include "frontend/menu_controller.h"

#include <cmath>
#include <limits>
#include <optional>

#include "ads/ad_manager.h"
#include "board/board.h"
#include "game/game_controller.h"
#include "game/game_state_data.h"
#include "platform/platform.h"

namespace twinpath {

namespace {

constexpr const char* kSavedGameKey = "SavedGameState";

std::string SavedGameText() { return Platform::Current().prefs().GetString(kSavedGameKey, ""); }

void SetText(Label* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}

// `count` plus the reward amount truncated toward zero to whole shuffles. An amount that is not a
// number adds none, and the sum stops at the integer range rather than overflow.
int AddWholeShuffles(int count, float amount) {
  if (!std::isfinite(amount)) return count;
  const double sum = static_cast<double>(count) + std::trunc(static_cast<double>(amount));
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  if (sum >= kMax) return std::numeric_limits<int>::max();
  if (sum <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

MenuController* MenuController::instance = nullptr;

void MenuController::Awake() { instance = this; }

void MenuController::Start() { ShowMainMenu(); }

void MenuController::Update() {
  if (gameState == IN_GAME) UpdateUI();
}

void MenuController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MenuController::SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void MenuController::UpdateUI() {
  if (gameController == nullptr) return;
  SetText(textHintCount, std::to_string(gameController->hintCount));
  SetText(textShuffleCount, std::to_string(gameController->shuffleCount));
  SetText(textScore, std::to_string(gameController->score));
  if (timeBar != nullptr) timeBar->fillAmount = gameController->timeCount / GameController::TIME_EACH_LEVEL;
}

void MenuController::UpdateLevel() {
  if (gameController == nullptr) return;
  SetText(textLevel, "Level " + std::to_string(gameController->level));
}

void MenuController::UpdatePopupScore(int score, int highScore) {
  for (Label* label : textScores) SetText(label, "Score: " + std::to_string(score));
  for (Label* label : textHighScores) SetText(label, "Hi-Score: " + std::to_string(highScore));
}

void MenuController::ShowMainMenu() {
  gameState = MAIN_MENU;
  HideAll();
  SetShown(mainMenu, true);
  if (gameController != nullptr) gameController->isPlaying = false;
  SetShown(continueButton, !SavedGameText().empty());
  AdManager::HideBanner();
}

void MenuController::HideAll() {
  SetShown(mainMenu, false);
  SetShown(gameUI, false);
  HideAllPopup();
}

void MenuController::HideAllPopup() {
  SetShown(popupWin, false);
  SetShown(popupComplete, false);
  SetShown(popupTimedOut, false);
  SetShown(popupNoShuffle, false);
  SetShown(popupRate, false);
  SetShown(popupPause, false);
}

void MenuController::ShowGameUI() {
  HideAll();
  SetShown(gameUI, true);
}

void MenuController::ShowComplete() {
  SetShown(popupComplete, true);
  AdManager::ShowBanner();
}

void MenuController::ShowWin() {
  SetShown(popupWin, true);
  AdManager::ShowBanner();
}

void MenuController::ShowTimedOutPopup() {
  SetShown(popupTimedOut, true);
  AdManager::ShowBanner();
}

void MenuController::ShowNoShufflePopup() {
  SetShown(popupNoShuffle, true);
  SetShown(buttonWatchVideo, AdManager::IsVideoAvailable());
  AdManager::ShowBanner();
}

void MenuController::ShowPopupRate() { SetShown(popupRate, true); }

void MenuController::StartGame() {
  gameState = IN_GAME;
  ShowGameUI();
  gameController->NewGame();
  SetShown(timeBarBorder, false);
  AdManager::HideBanner();
}

void MenuController::StartGameTimer() {
  gameState = IN_GAME;
  ShowGameUI();
  gameController->NewGameTimer();
  SetShown(timeBarBorder, true);
  AdManager::HideBanner();
}

void MenuController::ContinueSavedGame() {
  const std::string text = SavedGameText();
  if (!text.empty()) {
    Log& log = Platform::Current().log();
    // Everything is checked before a screen changes: a rejected record leaves the main menu up, the
    // banner as it was and the stored text as it is.
    std::optional<GameStateData> record = GameStateData::FromString(text, log);
    if (!record) return;
    const int pictures =
        gameController->gameBoard != nullptr ? static_cast<int>(gameController->gameBoard->spriteLibrary.size()) : 0;
    if (!record->Validate(pictures, log)) return;

    const GAME_STATE previousState = gameState;
    const bool menuShown = mainMenu != nullptr && mainMenu->activeSelf();
    const bool borderShown = timeBarBorder != nullptr && timeBarBorder->activeSelf();

    gameState = IN_GAME;
    HideAll();
    SetShown(gameUI, true);
    SetShown(timeBarBorder, record->isTimer);
    if (!gameController->LoadFromGameStateData(*record)) {
      // The game controller found a fault the checks above missed; it changed nothing, so neither do
      // the screens.
      gameState = previousState;
      SetShown(gameUI, false);
      SetShown(mainMenu, menuShown);
      SetShown(timeBarBorder, borderShown);
      return;
    }
  }
  AdManager::HideBanner();
}

void MenuController::PauseButton() {
  const bool playing = gameController->PauseGame();
  SetShown(popupPause, !playing);
  if (playing) {
    AdManager::HideBanner();
  } else {
    AdManager::ShowBanner();
  }
}

void MenuController::HintButton() {
  if (gameController->isPlaying) gameController->ShowHint();
}

void MenuController::ShuffleButton() {
  if (gameController->isPlaying) gameController->ShuffleBoard();
}

void MenuController::AutoMatchButton() { gameController->AutoMatch(); }

void MenuController::RestartButton() {
  AdManager::HideBanner();
  HideAllPopup();
  gameController->RestartGame();
}

void MenuController::NextLevelButton() {
  AdManager::HideBanner();
  HideAllPopup();
  gameController->NextLevel();
}

void MenuController::LeaveGame(bool save) {
  if (gameController->gameBoard != nullptr) gameController->gameBoard->ClearAll();
  if (save) gameController->SaveGameState();
  const Ref<MenuController> self(this);
  Platform::Current().tweens().DelayedCall(kBackToMenuSeconds, [self] {
    if (self) self->ShowMainMenu();
  });
}

void MenuController::MainMenuButton() { LeaveGame(true); }

void MenuController::QuitButton() { LeaveGame(false); }

void MenuController::RateButton() { AdManager::Rate(); }

void MenuController::CloseRateButton() { SetShown(popupRate, false); }

void MenuController::ViewVideoForMoreShuffle() {
  SetShown(buttonWatchVideo, false);
  const Ref<MenuController> self(this);
  AdManager::ShowVideoReward([self](const std::string& type, float amount) {
    if (self) self->OnVideoRescue(type, amount);
  });
}

void MenuController::OnVideoRescue(const std::string& /*type*/, float amount) {
  gameController->shuffleCount = AddWholeShuffles(gameController->shuffleCount, amount);
  gameController->VideoRescue();
  ShowGameUI();
  AdManager::HideBanner();
}

}  // namespace twinpath
