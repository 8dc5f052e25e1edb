/*
 * Moves the comfort choices between the stored preferences and their switches: enabling the screen
 * reads them into the displays, and each setter writes one back. The setters leave the displays
 * alone, so the two directions meet only in the preference keys.
 */
#include "frontend/comfort_settings.h"

#include "game/game_controller.h"
#include "platform/comfort_choices.h"

namespace twinpath {

void ComfortSettings::OnEnable() {
  if (services.prefs == nullptr || services.os == nullptr) return;
  if (reducedMotionToggle) reducedMotionToggle->SetDisplay(ReducedMotion(*services.prefs, *services.os));
  if (highContrastToggle) highContrastToggle->SetDisplay(HighContrast(*services.prefs, *services.os));
  if (relaxedTimerToggle) {
    // Only a stored 1 shows as on; with nothing stored the default 0 shows the switch off.
    relaxedTimerToggle->SetDisplay(services.prefs->GetInt(GameController::kRelaxedTimerKey, 0) == 1);
  }
}

void ComfortSettings::SetReducedMotion(bool on) {
  if (services.prefs != nullptr) services.prefs->SetInt(kReducedMotionKey, on ? 1 : 0);
}

void ComfortSettings::SetHighContrast(bool on) {
  if (services.prefs != nullptr) services.prefs->SetInt(kHighContrastKey, on ? 1 : 0);
}

void ComfortSettings::SetRelaxedTimer(bool on) {
  if (services.prefs != nullptr) services.prefs->SetInt(GameController::kRelaxedTimerKey, on ? 1 : 0);
}

}  // namespace twinpath
