#include <gtest/gtest.h>

#include <string>

#include "app/play/play_options.h"
#include "app/play/speech_announcer.h"
#include "platform/headless/memory_log.h"
#include "platform/memory_preferences.h"

namespace twinpath {
namespace {

// Off by default: nothing is spoken and no daemon is asked for.
TEST(SpeechAnnouncerTest, StaysSilentAndAsksNoDaemonWhileSpeakIsOff) {
  MemoryPreferences prefs;
  MemoryLog log;
  SpeechAnnouncer speech(prefs, log);
  speech.Say("Level 1: no slides", Politeness::Polite);
  EXPECT_FALSE(speech.unavailable());
  EXPECT_TRUE(log.errors().empty());
}

// With Speak on and no speech to be had (no library in the build, or no daemon answering), one log line
// tells it however many messages follow, and nothing fails.
TEST(SpeechAnnouncerTest, WithoutSpeechOneLogLineAndPlayGoesOn) {
  MemoryPreferences prefs;
  prefs.SetInt(SpeechAnnouncer::kSpeakKey, 1);
  MemoryLog log;
  SpeechAnnouncer speech(prefs, log);
  for (int i = 0; i < 3; ++i) speech.Say("Fox and Fox, 10 points", Politeness::Polite);
  speech.Say("10 seconds left", Politeness::Assertive);
  if (!speech.unavailable()) GTEST_SKIP() << "a speech daemon answered on this machine";
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("Speak is on"), std::string::npos) << log.errors()[0];
}

// The command line keeps the player's choice; without either switch the stored one stands.
TEST(SpeechAnnouncerTest, TheCommandLineTurnsSpeakOnOrOff) {
  std::string error;
  EXPECT_EQ(ParsePlayOptions({"--speak"}, error)->speak, true);
  EXPECT_EQ(ParsePlayOptions({"--no-speak"}, error)->speak, false);
  EXPECT_FALSE(ParsePlayOptions({"--seed", "3"}, error)->speak.has_value());
}

}  // namespace
}  // namespace twinpath
