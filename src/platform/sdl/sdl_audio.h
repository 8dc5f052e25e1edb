#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/sound_clip.h"

struct Mix_Chunk;

namespace twinpath {

// The audio manager on SDL_mixer. Two buses, "SFX" and "BGM", each with its own volume under a master
// volume (the clips carry their own levels: effects about -12 dB, music about -20 dB of full scale).
// Sounds are registered as clips and played by name on their clip's bus; a looping clip on "BGM" is the music and starts as it is registered.
// Without an audio device everything still answers (volumes are kept) and nothing sounds.
// The device opens on OpenDevice(), which can wait until the first frame is on screen.
class SdlAudio : public AudioManager {
 public:
  explicit SdlAudio(Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the audio device (once); without one, logs one line and stays silent.
  void OpenDevice();
  bool hasDevice() const { return open_; }
  // Takes the clip under its name (a second clip of that name replaces the first).
  void Register(SoundClip clip);

  void Play(std::string_view sound, float volumeFactor) override;
  void StopBus(std::string_view bus) override;
  void SetBusVolume(std::string_view bus, float volume) override;
  std::optional<float> BusVolume(std::string_view bus) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return master_; }

 private:
  struct Bus {
    float volume = 1.0f;
    int tag = 0;     // the SDL_mixer group of its channels
    int first = 0;   // its channels: first .. first + count - 1
    int count = 0;
  };
  struct Clip {
    // The clip's samples; played as they are when they already suit the device.
    SoundClip source;
    std::string bus;
    bool loop = false;
    std::vector<std::uint8_t> converted;  // else the samples in the device's format (the source's dropped)
    Mix_Chunk* chunk = nullptr;
  };
  // What a channel is playing, to follow later volume changes.
  struct Voice {
    std::string bus;
    float factor = 1.0f;
  };

  // Converts the clip's samples to the device's format.
  bool Prepare(const std::string& name, Clip& clip);
  void PlayClip(const std::string& name, Clip& clip, float volumeFactor);
  int ChannelVolume(const Bus& bus, float factor) const;
  void ApplyVolumes(const std::string& bus);

  Log& log_;
  bool tried_ = false;
  bool open_ = false;
  int deviceRate_ = 0;
  std::uint16_t deviceFormat_ = 0;
  int deviceChannels_ = 0;
  std::map<std::string, Bus, std::less<>> buses_;
  std::map<std::string, Clip, std::less<>> clips_;
  std::vector<Voice> voices_;
  float master_ = 1.0f;
};

}  // namespace twinpath
