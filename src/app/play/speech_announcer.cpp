/*
 * Speaks messages through speech-dispatcher when the preference is on. Say filters first and has
 * Connect open the connection on demand; the connection is then reused until the destructor closes
 * it.
 */
#include "app/play/speech_announcer.h"

#include <cstdlib>
#include <string>

#ifdef TWINPATH_SPEECHD
#include <libspeechd.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace twinpath {

SpeechAnnouncer::~SpeechAnnouncer() {
#ifdef TWINPATH_SPEECHD
  if (connection_ != nullptr) spd_close(static_cast<SPDConnection*>(connection_));
#endif
}

bool SpeechAnnouncer::Connect() {
  if (connection_ != nullptr) return true;
  // One failure is final for this object, so later messages neither retry the daemon nor repeat
  // the log line.
  if (unavailable_) return false;
#ifdef TWINPATH_SPEECHD
  char* error = nullptr;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();  // libspeechd 0.11 keeps a string of every spd_open2 that nobody can free
#endif
  connection_ = spd_open2("twinpath", "main", nullptr, SPD_MODE_SINGLE, nullptr, /*autospawn=*/1, &error);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  if (connection_ == nullptr) {
    log_.Error(std::string("Speak is on, but no speech daemon answered (") + (error != nullptr ? error : "no reason given") +
               "); the game plays on silent");
    // Freed only after the log line above has copied its text.
    if (error != nullptr) free(error);
    unavailable_ = true;
    return false;
  }
  return true;
#else
  log_.Error("Speak is on, but this build has no speech (built without libspeechd); the game plays on silent");
  unavailable_ = true;
  return false;
#endif
}

void SpeechAnnouncer::Say(std::string_view text, Politeness politeness) {
  // Connect comes last, so a silent game never starts a daemon. The preference is read per
  // message, so a change takes effect at the next one.
  if (text.empty() || prefs_.GetInt(kSpeakKey, 0) != 1 || !Connect()) return;
#ifdef TWINPATH_SPEECHD
  // A polite message waits its turn; an assertive one is said before what waits.
  const SPDPriority priority = politeness == Politeness::Assertive ? SPD_MESSAGE : SPD_TEXT;
  // The library needs a terminated C string, which a string_view does not guarantee; hence the
  // copy.
  if (spd_say(static_cast<SPDConnection*>(connection_), priority, std::string(text).c_str()) < 0) {
    log_.Debug("The speech daemon refused a message");
  }
#else
  (void)politeness;
#endif
}

}  // namespace twinpath
