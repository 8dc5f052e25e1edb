/*
 * Answers whether motion is reduced and contrast is high, taking the player's stored choice first
 * and the system's wish where nothing is stored.
 */
#include "platform/comfort_choices.h"

#include "platform/os.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace twinpath {

namespace {

bool ChosenOr(const Preferences& prefs, std::string_view key, bool system) {
  // The key's presence decides, so a stored 0 keeps the feature off even when the system asks for
  // it; values other than 1 count as off.
  if (prefs.HasKey(key)) return prefs.GetInt(key, 0) == 1;
  return system;
}

template <typename Ask>
bool OfCurrentPlatform(Ask ask) {
  if (!Platform::HasCurrent()) return false;
  const Services& services = Platform::Current().services();
  if (services.prefs == nullptr || services.os == nullptr) return false;
  return ask(*services.prefs, *services.os);
}

}  // namespace

bool ReducedMotion(const Preferences& prefs, const Os& os) {
  return ChosenOr(prefs, kReducedMotionKey, os.PrefersReducedMotion());
}

bool HighContrast(const Preferences& prefs, const Os& os) {
  return ChosenOr(prefs, kHighContrastKey, os.PrefersHighContrast());
}

bool ReducedMotion() {
  return OfCurrentPlatform([](const Preferences& prefs, const Os& os) { return ReducedMotion(prefs, os); });
}

bool HighContrast() {
  return OfCurrentPlatform([](const Preferences& prefs, const Os& os) { return HighContrast(prefs, os); });
}

}  // namespace twinpath
