/*
 * Shows stored records in two places: NewBest marks a score that beats the old one, and
 * MenuRecords writes both modes' bests into a label. Each refreshes in OnEnable and does nothing
 * without a game.
 */
#include "frontend/motion/records.h"

#include <optional>

#include "frontend/feedback/label_number.h"
#include "game/game_controller.h"
#include "platform/game_object.h"
#include "platform/preferences.h"

namespace twinpath {

namespace {

// Gives 0 when there are no preferences, so any score above zero then counts as a best.
int StoredRecord(const GameController& game, bool timer) {
  const Preferences* prefs = game.services.prefs;
  return prefs != nullptr ? prefs->GetInt(GameController::HighScoreKey(timer), 0) : 0;
}

}  // namespace

void NewBest::OnEnable() {
  if (game == nullptr) return;
  int before = StoredRecord(*game, game->isTimerMode);
  if (const Label* shown = hiScore.get()) {
    // "Hi-Score: 500": the number after the caption.
    const std::size_t space = shown->text.rfind(' ');
    const std::string number = space == std::string::npos ? shown->text : shown->text.substr(space + 1);
    // The number on the label takes precedence; text that gives no number leaves the stored record
    // in use.
    if (const std::optional<long long> value = LabelNumber(number)) before = static_cast<int>(*value);
  }
  // Equalling the record is not enough: against 500, a score of 500 hides the ribbon and 501 shows
  // it.
  const bool best = game->score > before;
  if (GameObject* shown = ribbon.get()) shown->SetActive(best);
  if (Label* text = oldRecord.get()) {
    text->text = "Old best: " + std::to_string(before);
    text->gameObject().SetActive(best);
  }
}

bool NewBest::shownBest() const {
  const GameObject* shown = ribbon.get();
  return shown != nullptr && shown->activeSelf();
}

std::string MenuRecords::Text(int normal, int timer) {
  return "Best: " + std::to_string(normal) + "      Timer best: " + std::to_string(timer);
}

void MenuRecords::OnEnable() {
  if (game == nullptr) return;
  if (Label* text = label.get()) text->text = Text(StoredRecord(*game, false), StoredRecord(*game, true));
}

}  // namespace twinpath
