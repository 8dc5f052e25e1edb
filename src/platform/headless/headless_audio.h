#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace twinpath {

// An audio manager that plays nothing and records every request. Buses "SFX" and "BGM" exist at
// volume 1; sounds named "bgm..." play on "BGM", all others on "SFX".
class HeadlessAudio : public AudioManager {
 public:
  struct Played {
    std::string sound;
    std::string bus;
    float volumeFactor;
  };

  HeadlessAudio();
  void Play(std::string_view sound, float volumeFactor) override;
  void StopBus(std::string_view bus) override;
  void SetBusVolume(std::string_view bus, float volume) override;
  std::optional<float> BusVolume(std::string_view bus) const override;
  void SetMasterVolume(float volume) override { master_ = volume; }
  float MasterVolume() const override { return master_; }

  const std::vector<Played>& played() const { return played_; }
  // Names of the sounds played so far, in order.
  std::vector<std::string> PlayedNames() const;
  int CountPlayed(std::string_view sound) const;
  const std::vector<std::string>& stoppedBuses() const { return stopped_; }
  void ClearPlayed() { played_.clear(); }

 private:
  std::map<std::string, float, std::less<>> buses_;
  std::vector<Played> played_;
  std::vector<std::string> stopped_;
  float master_ = 1.0f;
};

}  // namespace twinpath
