/*
 * Carries three on/off choices from the stored preferences to the board and the toggles, and
 * writes each new choice back to the store and the board.
 */
#include "board/player_aid_settings.h"

#include "board/board.h"
#include "platform/platform.h"

namespace twinpath {

Preferences& PlayerAidSettings::Store() const { return *prefs; }

void PlayerAidSettings::Awake() {
  if (board == nullptr) return;
  // Only a stored 1 counts as on. The fallback for an absent key must match the one in OnEnable,
  // or the toggle would disagree with the board.
  board->smartHints = Store().GetInt(kSmartHintsKey, 0) == 1;
  board->fairDeals = Store().GetInt(kFairDealsKey, 0) == 1;
  board->showFailReasons = Store().GetInt(kShowFailReasonsKey, 1) == 1;
}

void PlayerAidSettings::OnEnable() {
  if (smartHintsToggle) smartHintsToggle->SetDisplay(Store().GetInt(kSmartHintsKey, 0) == 1);
  if (fairDealsToggle) fairDealsToggle->SetDisplay(Store().GetInt(kFairDealsKey, 0) == 1);
  if (showFailReasonsToggle) showFailReasonsToggle->SetDisplay(Store().GetInt(kShowFailReasonsKey, 1) == 1);
}

void PlayerAidSettings::SetSmartHints(bool on) {
  // Stored whether or not a board is set, so Awake can pick it up later.
  Store().SetInt(kSmartHintsKey, on ? 1 : 0);
  if (board != nullptr) board->smartHints = on;
}

void PlayerAidSettings::SetFairDeals(bool on) {
  Store().SetInt(kFairDealsKey, on ? 1 : 0);
  if (board != nullptr) board->fairDeals = on;
}

void PlayerAidSettings::SetShowFailReasons(bool on) {
  Store().SetInt(kShowFailReasonsKey, on ? 1 : 0);
  if (board != nullptr) board->showFailReasons = on;
}

}  // namespace twinpath
