/*
 * Decides whether motion is reduced, from the player's stored choice first and the system's wish
 * second.
 */
#include "platform/reduced_motion.h"

#include "platform/os.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace twinpath {

bool ReducedMotion(const Preferences& prefs, const Os& os) {
  // Once the key exists the system is not asked: any stored value but 1 means motion stays.
  if (prefs.HasKey(kReducedMotionKey)) return prefs.GetInt(kReducedMotionKey, 0) == 1;
  return os.PrefersReducedMotion();
}

bool ReducedMotion() {
  if (!Platform::HasCurrent()) return false;
  const Services& services = Platform::Current().services();
  if (services.prefs == nullptr || services.os == nullptr) return false;
  return ReducedMotion(*services.prefs, *services.os);
}

}  // namespace twinpath
