#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/sound_clip.h"

namespace twinpath {

// The audio manager on Web Audio: "SFX" and "BGM" are gain nodes under a master gain. Clips are handed
// to the page once, as they are made; a looping clip on "BGM" is the music, which starts by itself.
// Browsers let sound start only after the player's first tap or key: until then everything answers
// (volumes are kept) and nothing sounds.
class WebAudio : public AudioManager {
 public:
  explicit WebAudio(Log& log) : log_(log) {}

  void Register(const SoundClip& clip);

  void Play(std::string_view sound, float volumeFactor) override;
  void StopBus(std::string_view bus) override;
  void SetBusVolume(std::string_view bus, float volume) override;
  std::optional<float> BusVolume(std::string_view bus) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return master_; }

 private:
  Log& log_;
  std::map<std::string, float, std::less<>> buses_{{"BGM", 1.0f}, {"SFX", 1.0f}};
  std::set<std::string, std::less<>> clips_;
  float master_ = 1.0f;
};

}  // namespace twinpath
