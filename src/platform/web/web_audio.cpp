/*
 * Passes clips, plays and volume changes on to the page's audio functions, and keeps here the bus
 * volumes, the master volume and the names of accepted clips. Play reaches the page only for a
 * name that Register accepted, and a bus name missing from buses_ is not passed on.
 */
#include "platform/web/web_audio.h"

#include "platform/web/browser.h"

namespace twinpath {

void WebAudio::Register(const SoundClip& clip) {
  if (!buses_.contains(clip.bus)) {
    log_.Error("Sound " + clip.name + " names no bus of ours: '" + clip.bus + "'");
    return;
  }
  if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) {
    log_.Error("Sound " + clip.name + " has no samples");
    return;
  }
  tp_audio_register(clip.name.c_str(), clip.bus.c_str(), clip.sampleRate, clip.channels, clip.samples.data(),
                    static_cast<int>(clip.samples.size()), clip.loop ? 1 : 0);
  // Only from here on does Play find the name; a clip refused above stays unknown, so playing it
  // gives a debug line.
  clips_.insert(clip.name);
}

void WebAudio::Play(std::string_view sound, float volumeFactor) {
  if (!clips_.contains(sound)) {
    log_.Debug("No sound named " + std::string(sound));
    return;
  }
  tp_audio_play(std::string(sound).c_str(), volumeFactor);
}

void WebAudio::StopBus(std::string_view bus) {
  if (buses_.contains(bus)) tp_audio_stop_bus(std::string(bus).c_str());
}

void WebAudio::SetBusVolume(std::string_view bus, float volume) {
  auto it = buses_.find(bus);
  if (it == buses_.end()) return;
  it->second = volume;
  tp_audio_volume(it->first.c_str(), volume);
}

std::optional<float> WebAudio::BusVolume(std::string_view bus) const {
  auto it = buses_.find(bus);
  if (it == buses_.end()) return std::nullopt;
  return it->second;
}

void WebAudio::SetMasterVolume(float volume) {
  master_ = volume;
  tp_audio_volume("", volume);
}

}  // namespace twinpath
