#include "frontend/menu_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "ads/ad_manager.h"
#include "board/board.h"
#include "frontend/game_words.h"
#include "game/daily_results.h"
#include "game/game_controller.h"
#include "game/play_records.h"
#include "game/game_state_data.h"
#include "platform/engine.h"
#include "platform/platform.h"

namespace twinpath {

namespace {

void SetText(Label* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}

// The whole shuffles of a reward, or nothing for an amount the counter cannot take as it stands: not
// finite, below zero, or more than `count` has room for below the top of the integer range. A reward
// only ever adds shuffles, and every such amount is refused the same way.
std::optional<int> WholeShufflesToAdd(int count, float amount) {
  if (!std::isfinite(amount)) return std::nullopt;
  const double whole = std::trunc(static_cast<double>(amount));
  if (whole < 0.0) return std::nullopt;
  // A count below zero gives no extra room: the amount alone must fit the integer range.
  const double room = static_cast<double>(std::numeric_limits<int>::max()) - static_cast<double>(std::max(count, 0));
  if (whole > room) return std::nullopt;
  return static_cast<int>(whole);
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
  SetText(textUndoCount, std::to_string(gameController->undo.undosLeft()));
  SetText(textScore, GameWords().Number(gameController->score));
  if (timeBar != nullptr) timeBar->fillAmount = gameController->timeCount / gameController->mode().secondsPerLevel();
}

void MenuController::UpdateLevel() {
  if (gameController == nullptr) return;
  SetText(textLevel, LevelWords(gameController->level));
  // The daily deal says so, with its date, in the top bar.
  const GameMode mode = gameController->mode();
  SetText(textDaily, mode.daily() ? DailyCaptionWords(mode.date()) : "");
}

void MenuController::UpdatePopupScore(int score, int highScore) {
  for (Label* label : textScores) SetText(label, ScoreWords(score));
  for (Label* label : textHighScores) SetText(label, HiScoreWords(highScore));
}

void MenuController::ShowMainMenu() {
  gameState = MAIN_MENU;
  HideAll();
  // The game ends for good (when it does) before the menu's records are drawn.
  if (gameController != nullptr) gameController->ShowingMainMenu();
  SetShown(mainMenu, true);
  SetShown(continueButton, LoadableSavedGame().has_value());
  AdManager::HideBanner();
}

std::optional<GameStateData> MenuController::LoadableSavedGame() {
  const std::string text = services.prefs->GetString(kSavedGameKey, "");
  if (text.empty()) return std::nullopt;
  Log& log = *services.log;
  std::optional<GameStateData> record = GameStateData::FromString(text, log);
  if (!record) return std::nullopt;
  const float levelSeconds = GameController::SavedMode(*record, *services.prefs).secondsPerLevel();
  if (!record->Validate(BoardState::kPictureCount, log, levelSeconds)) return std::nullopt;
  return record;
}

bool MenuController::RefusedWhileLeaving(const char* action) {
  if (gameController == nullptr || !gameController->CoveredBy(Cover::Leaving)) return false;
  services.log->Debug(std::string(action) + " is ignored: the game is on its way to the main menu");
  return true;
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
  confirm.Drop();
}

void MenuController::ShowGameUI() {
  HideAll();
  SetShown(gameUI, true);
}

void MenuController::ShowComplete() {
  HideAllPopup();  // one popup at a time: an ending takes the pause popup's place
  SetShown(popupComplete, true);
  AdManager::ShowBanner();
}

void MenuController::ShowWin() {
  HideAllPopup();
  SetShown(popupWin, true);
  AdManager::ShowBanner();
}

void MenuController::ShowTimedOutPopup() {
  HideAllPopup();
  SetShown(popupTimedOut, true);
  AdManager::ShowBanner();
}

// The dead end offers the video, Restart and Quit, not Undo: a free way out of every dead end would
// leave the rescue nothing to rescue, and the game would end (for its records) only when the undos
// ran out.
void MenuController::ShowNoShufflePopup() {
  HideAllPopup();
  SetShown(popupNoShuffle, true);
  SetShown(buttonWatchVideo, AdManager::IsVideoAvailable());
  AdManager::ShowBanner();
}

void MenuController::ShowPopupRate() { SetShown(popupRate, true); }

bool MenuController::CloseTopMenuScreen() {
  if (confirm.asking()) {
    confirm.No();
    return true;
  }
  // The rate popup lies on the canvas over the whole main menu, the store notice over the menu's own
  // screens.
  for (GameObject* screen : {popupRate, popupStoreNotice, popupSettings, popupStats}) {
    if (screen != nullptr && screen->activeInHierarchy()) {
      screen->SetActive(false);
      return true;
    }
  }
  return false;
}

bool MenuController::AskedBefore(void (MenuController::*handler)(), const std::optional<QuestionWords>& question,
                                 GameObject* under) {
  if (!question || confirm.answeredYes()) return false;
  confirm.Ask([this, handler] { (this->*handler)(); }, under, *question);
  return true;
}

void MenuController::GiveUpSavedGame() {
  // Past the question, a saved game here is the one the player agreed to replace.
  if (std::optional<GameStateData> saved = LoadableSavedGame()) gameController->SavedGameGivenUp(*saved);
}

std::optional<QuestionWords> MenuController::SavedGameQuestion() {
  const std::optional<GameStateData> saved = LoadableSavedGame();
  if (!saved) return std::nullopt;
  // A level left through the main menu continues with the one after it.
  const int level = saved->loadNextLevel ? saved->level + 1 : saved->level;
  return ReplaceQuestion(GameController::SavedMode(*saved, *services.prefs), level, saved->score);
}

void MenuController::ConfirmNewGameButton() { confirm.Yes(); }

void MenuController::KeepGameButton() { confirm.No(); }

void MenuController::StartGame() {
  if (RefusedWhileLeaving("Play")) return;
  if (AskedBefore(&MenuController::StartGame, SavedGameQuestion())) return;
  GiveUpSavedGame();
  gameState = IN_GAME;
  ShowGameUI();
  gameController->NewGame();
  SetShown(timeBarBorder, false);
  AdManager::HideBanner();
}

void MenuController::StartDaily() {
  if (RefusedWhileLeaving("Daily")) return;
  // The daily deal replaces no saved game; played again the same day, the player hears whether the
  // new game counts.
  const std::string today = PlayRecords::Today(services);
  std::optional<QuestionWords> replay;
  if (const std::optional<DailyResults::Result> kept = DailyResults(*services.prefs, *services.log).Of(today)) {
    replay = ReplayDailyQuestion(kept->level, kept->score);
  }
  if (AskedBefore(&MenuController::StartDaily, replay)) return;
  gameState = IN_GAME;
  ShowGameUI();
  gameController->NewDailyGame(today);
  SetShown(timeBarBorder, false);
  AdManager::HideBanner();
}

void MenuController::StartGameTimer() {
  if (RefusedWhileLeaving("Timer")) return;
  if (AskedBefore(&MenuController::StartGameTimer, SavedGameQuestion())) return;
  GiveUpSavedGame();
  gameState = IN_GAME;
  ShowGameUI();
  gameController->NewGameTimer();
  SetShown(timeBarBorder, true);
  AdManager::HideBanner();
}

void MenuController::ContinueSavedGame() {
  if (RefusedWhileLeaving("Continue")) return;
  const std::string text = services.prefs->GetString(kSavedGameKey, "");
  if (!text.empty()) {
    // Everything is checked before a screen changes: a rejected record leaves the main menu up, the
    // banner as it was and the stored text as it is.
    std::optional<GameStateData> record = LoadableSavedGame();
    if (!record) return;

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
    // A board continued at its dead end shows that popup, banner and all.
    if (gameController->ending() != GameController::Ending::None) return;
  }
  AdManager::HideBanner();
}

void MenuController::PauseButton() {
  if (RefusedWhileLeaving("Pause") || gameController->EndingAlreadyShown("Pause")) return;
  // The back key over the question answers it with the safe choice.
  if (confirm.asking()) {
    confirm.No();
    return;
  }
  gameController->PauseGame();
  const bool paused = gameController->Paused();
  SetShown(popupPause, paused);
  if (paused) {
    AdManager::ShowBanner();
  } else {
    AdManager::HideBanner();
  }
}

void MenuController::HintButton() {
  if (gameController->isPlaying) gameController->ShowHint();
}

void MenuController::ShuffleButton() {
  if (gameController->isPlaying) gameController->ShuffleBoard();
}

void MenuController::AutoMatchButton() { gameController->AutoMatch(); }

void MenuController::UndoButton() { gameController->UndoMatch(); }

void MenuController::RestartButton() {
  if (RefusedWhileLeaving("Restart")) return;
  // A game in progress is lost to a restart; after a lost game or the victory nothing is.
  const bool inProgress = gameState == IN_GAME && gameController->ending() == GameController::Ending::None;
  std::optional<QuestionWords> question;
  if (inProgress) question = ReplaceQuestion(gameController->mode(), gameController->level, gameController->score);
  if (AskedBefore(&MenuController::RestartButton, question, popupPause)) return;
  AdManager::HideBanner();
  HideAllPopup();
  gameController->RestartGame();
}

void MenuController::NextLevelButton() {
  if (RefusedWhileLeaving("Next Level")) return;
  AdManager::HideBanner();
  HideAllPopup();
  gameController->NextLevel();
}

void MenuController::LeaveGame(bool save) {
  gameController->SetCovered(Cover::Leaving, true);
  // Saved before the board is cleared, so that the record holds the board in progress.
  if (save) gameController->SaveOnLeaving();
  if (gameController->gameBoard != nullptr) gameController->gameBoard->ClearAll();
  const Ref<MenuController> self(this);
  engine().tweens().DelayedCall(kBackToMenuSeconds, [self] {
    if (self) self->ShowMainMenu();
  });
}

void MenuController::MainMenuButton() {
  if (RefusedWhileLeaving("Main Menu")) return;
  // A daily deal is never saved: leaving it midway ends it, so the player is asked first.
  std::optional<QuestionWords> question;
  if (gameController->mode().daily() && gameController->GameOpen() &&
      gameController->ending() != GameController::Ending::NoShuffle) {
    question = LeaveDailyQuestion(gameController->level, gameController->score);
  }
  GameObject* under = popupComplete != nullptr && popupComplete->activeSelf() ? popupComplete : popupPause;
  if (AskedBefore(&MenuController::MainMenuButton, question, under)) return;
  LeaveGame(true);
}

void MenuController::QuitButton() {
  if (RefusedWhileLeaving("Quit")) return;
  LeaveGame(false);
}

void MenuController::RateButton() {
  // Without a browser the player hears why nothing happened, and where to rate instead.
  if (!AdManager::Rate()) SetText(rateMessage, NoBrowserWords());
}

void MenuController::CloseRateButton() {
  SetShown(popupRate, false);
  SetText(rateMessage, RateAskWords());
}

void MenuController::ViewVideoForMoreShuffle() {
  if (RefusedWhileLeaving("Watch Video")) return;
  SetShown(buttonWatchVideo, false);
  const Ref<MenuController> self(this);
  AdManager::ShowVideoReward([self](const std::string& type, float amount) {
    if (self) self->OnVideoRescue(type, amount);
  });
}

void MenuController::OnVideoRescue(const std::string& /*type*/, float amount) {
  if (RefusedWhileLeaving("The video reward")) return;
  // The reward comes from the ad network, later than the tap: only the dead end it was for can be
  // rescued, once.
  if (gameState != IN_GAME || gameController->ending() != GameController::Ending::NoShuffle) {
    services.log->Debug("The video reward is ignored: no dead end is showing");
    return;
  }
  if (std::optional<int> shuffles = WholeShufflesToAdd(gameController->shuffleCount, amount)) {
    gameController->GrantShuffles(*shuffles);
  } else {
    services.log->Error("Video reward amount " + std::to_string(amount) +
                          " is not a whole number of shuffles the counter can take; none added");
  }
  gameController->VideoRescue();
  ShowGameUI();
  AdManager::HideBanner();
}

}  // namespace twinpath
