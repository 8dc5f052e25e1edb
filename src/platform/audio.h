#pragma once

#include <optional>
#include <string_view>

namespace twinpath {

// Plays sounds by name and mixes them on named buses under a master volume.
// Which bus a sound plays on is the manager's own configuration.
class AudioManager {
 public:
  virtual ~AudioManager() = default;
  virtual void Play(std::string_view sound, float volumeFactor) = 0;
  virtual void StopBus(std::string_view bus) = 0;
  virtual void SetBusVolume(std::string_view bus, float volume) = 0;
  // The bus's volume, or nothing when no bus has that name.
  virtual std::optional<float> BusVolume(std::string_view bus) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
};

}  // namespace twinpath
