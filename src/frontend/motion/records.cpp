/*
 * Fills in the record lines of the result popups and of the main menu. NewBest keeps the last
 * ending it heard and reads it when its popup is enabled, so the event has to arrive before the
 * popup shows. MenuRecords keeps nothing and reads the stored values afresh each time it is
 * enabled.
 */
#include "frontend/motion/records.h"

#include "frontend/game_words.h"
#include "game/daily_results.h"
#include "game/game_controller.h"
#include "game/play_records.h"
#include "platform/game_object.h"
#include "platform/preferences.h"

namespace twinpath {

// Heard while the popup is hidden: the ending is told just before its popup shows.
void NewBest::Awake() { hold_.Listen(game, this); }

void NewBest::OnDestroy() { hold_.Stop(); }

void NewBest::Heard(const GameEvent& event) {
  if (event.kind == GameEvent::Kind::EndingShown) ending_ = event;
  // A new level drops the old ending, so a popup enabled without a new one makes no claim.
  if (event.kind == GameEvent::Kind::LevelStarted) ending_.reset();
}

void NewBest::OnEnable() { Show(); }

void NewBest::Show() {
  const bool levelEnd = ending_ && ending_->ending == GameEvent::Ending::LevelComplete;
  const RecordStanding standing = ending_ ? ending_->standing : RecordStanding{};
  // Only a game's end stores a record, so only it claims one.
  const bool claim = ending_ && !levelEnd && (standing.beaten || standing.first);
  // A first record is named as such even if beaten is set too. The text is written even when the
  // ribbon stays hidden.
  if (Label* text = badge.get()) text->text = standing.first ? FirstRecordWords() : NewBestWords();
  if (GameObject* shown = ribbon.get()) shown->SetActive(claim);
  if (Label* text = oldRecord.get()) {
    text->text = BestToBeatWords(standing.before);
    // Shown only at a level's end and only if a record existed, so no best of 0 appears.
    text->gameObject().SetActive(levelEnd && standing.hadRecord);
  }
}

bool NewBest::shownBest() const {
  const GameObject* shown = ribbon.get();
  return shown != nullptr && shown->activeSelf();
}

void MenuRecords::OnEnable() {
  if (game == nullptr || game->services.prefs == nullptr) return;
  Preferences& prefs = *game->services.prefs;
  const int normal = prefs.GetInt(GameController::HighScoreKey(false), 0);
  const int timer = prefs.GetInt(GameController::HighScoreKey(true), 0);
  int streak = 0;
  // Without a log the streak stays 0, and the two scores are still shown.
  if (game->services.log != nullptr) {
    streak = DailyResults(prefs, *game->services.log).Streak(PlayRecords::Today(game->services));
  }
  if (Label* text = label.get()) text->text = MenuRecordsWords(normal, timer, streak);
}

}  // namespace twinpath
