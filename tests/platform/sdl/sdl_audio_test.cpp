#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/memory_log.h"

namespace twinpath {
namespace {

SoundClip Beep(const char* name, const char* bus, bool loop = false) {
  SoundClip clip;
  clip.name = name;
  clip.bus = bus;
  clip.sampleRate = 22050;
  clip.channels = 1;
  clip.samples.assign(2205, 8000);
  clip.loop = loop;
  return clip;
}

// The buses keep their volumes whether or not a device is open; a mute is a volume of exactly 0.
TEST(SdlAudio, BusesAnswerWithoutADevice) {
  MemoryLog log;
  SdlAudio audio(log);
  EXPECT_EQ(audio.BusVolume("SFX"), 1.0f);
  EXPECT_EQ(audio.BusVolume("BGM"), 1.0f);
  EXPECT_EQ(audio.BusVolume("Voice"), std::nullopt);
  audio.SetBusVolume("SFX", 0.0f);
  audio.SetBusVolume("BGM", 0.3f);
  audio.SetMasterVolume(0.5f);
  EXPECT_EQ(audio.BusVolume("SFX"), 0.0f);
  EXPECT_EQ(audio.BusVolume("BGM"), 0.3f);
  EXPECT_EQ(audio.MasterVolume(), 0.5f);
  audio.Register(Beep("sfx_sel1", "SFX"));
  audio.Play("sfx_sel1", 1.0f);  // silent, no crash
  audio.StopBus("SFX");
  EXPECT_TRUE(log.errors().empty());
}

TEST(SdlAudio, AClipOnAnUnknownBusIsRefusedWithOneLine) {
  MemoryLog log;
  SdlAudio audio(log);
  audio.Register(Beep("sfx_odd", "Voice"));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("sfx_odd"), std::string::npos);
}

// SDL's dummy driver mixes without a sound card, so opening, converting and playing run for real.
TEST(SdlAudio, PlaysRegisteredClipsOnTheDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MemoryLog log;
  SdlAudio audio(log);
  audio.Register(Beep("bgm_loop", "BGM", true));
  audio.OpenDevice();
  ASSERT_TRUE(audio.hasDevice()) << (log.errors().empty() ? "" : log.errors().back());
  audio.Register(Beep("sfx_sel1", "SFX"));
  audio.Play("sfx_sel1", 0.5f);
  audio.SetBusVolume("BGM", 0.0f);
  audio.StopBus("BGM");
  audio.Play("no_such_sound", 1.0f);
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace twinpath
