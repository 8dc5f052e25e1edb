/*
 * Records sound requests in order instead of playing them, and keeps a volume for each configured
 * bus. Bus volumes and the record are independent: changing or stopping a bus leaves the recorded
 * sounds as they are.
 */
#include "platform/headless/headless_audio.h"

#include <algorithm>

namespace twinpath {

HeadlessAudio::HeadlessAudio() {
  buses_.emplace("SFX", 1.0f);
  buses_.emplace("BGM", 1.0f);
}

void HeadlessAudio::Play(std::string_view sound, float volumeFactor) {
  // A name shorter than three characters is compared whole, so it goes to "SFX".
  const bool music = sound.substr(0, 3) == "bgm";
  // The factor is stored as given, not multiplied by the bus or master volume.
  played_.push_back({std::string(sound), music ? "BGM" : "SFX", volumeFactor});
}

void HeadlessAudio::StopBus(std::string_view bus) { stopped_.emplace_back(bus); }

void HeadlessAudio::SetBusVolume(std::string_view bus, float volume) {
  // Like a mixer, only configured buses exist; unknown names are ignored.
  if (auto it = buses_.find(bus); it != buses_.end()) it->second = volume;
}

std::optional<float> HeadlessAudio::BusVolume(std::string_view bus) const {
  if (auto it = buses_.find(bus); it != buses_.end()) return it->second;
  // An unknown bus gives no value, which differs from a bus at volume 0.
  return std::nullopt;
}

std::vector<std::string> HeadlessAudio::PlayedNames() const {
  std::vector<std::string> names;
  names.reserve(played_.size());
  for (const Played& p : played_) names.push_back(p.sound);
  return names;
}

int HeadlessAudio::CountPlayed(std::string_view sound) const {
  return static_cast<int>(
      std::count_if(played_.begin(), played_.end(), [&](const Played& p) { return p.sound == sound; }));
}

}  // namespace twinpath
