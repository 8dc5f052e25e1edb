#pragma once

#include <string_view>

#include "platform/announcer.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace twinpath {

// The window's voice: speech-dispatcher, while the player has "Speak" on (off unless turned on).
// The daemon is reached at the first message that is to be spoken; a build without libspeechd, or
// no daemon to reach, is told in one log line and the game plays on silent.
class SpeechAnnouncer : public Announcer {
 public:
  static constexpr std::string_view kSpeakKey = "KEY_SPEAK";  // 1: speak

  SpeechAnnouncer(const Preferences& prefs, Log& log) : prefs_(prefs), log_(log) {}
  ~SpeechAnnouncer() override;
  SpeechAnnouncer(const SpeechAnnouncer&) = delete;
  SpeechAnnouncer& operator=(const SpeechAnnouncer&) = delete;

  void Say(std::string_view text, Politeness politeness) override;
  // Whether speech was given up on (no library or no daemon).
  bool unavailable() const { return unavailable_; }

 private:
  bool Connect();

  const Preferences& prefs_;
  Log& log_;
  void* connection_ = nullptr;  // the library's SPDConnection
  bool unavailable_ = false;
};

}  // namespace twinpath
