/*
 * Plays registered clips by name on SDL_mixer channels divided between a music bus and an effects
 * bus. Clips may be registered before the device opens: OpenDevice then converts them and starts
 * looping music, while Register does both at once when the device is already open. Volumes are
 * kept in any case and reach the mixer only while it is open, with voices_ recalling each
 * channel's own factor. The mixer's chunks point into sample memory owned by clips_, so playback
 * must stop before a clip goes away.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace twinpath {

namespace {

constexpr int kBgmChannels = 1;
constexpr int kSfxChannels = 15;

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
  // Music has channel 0 and effects have channels 1 to 15; voices_ is indexed by these same
  // numbers.
  buses_["BGM"] = Bus{1.0f, 1, 0, kBgmChannels};
  buses_["SFX"] = Bus{1.0f, 2, kBgmChannels, kSfxChannels};
  voices_.resize(kBgmChannels + kSfxChannels);
}

void SdlAudio::OpenDevice() {
  // A failed attempt counts too, so the error is logged once.
  if (tried_) return;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Error(std::string("No sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.Error(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // Prepare converts to the format the device really has, so it must be known before the clips are
  // handled below.
  Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
  Mix_AllocateChannels(kBgmChannels + kSfxChannels);
  // The music's channel is never picked for an effect.
  Mix_ReserveChannels(kBgmChannels);
  for (const auto& [name, bus] : buses_) Mix_GroupChannels(bus.first, bus.first + bus.count - 1, bus.tag);
  for (auto& [name, clip] : clips_) {
    if (Prepare(name, clip) && clip.loop && clip.bus == "BGM") PlayClip(name, clip, 1.0f);
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // Channels stop first, then the chunks go, and the mixer closes last. Chunks exist only if the
    // device was opened.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::Register(SoundClip clip) {
  if (buses_.find(clip.bus) == buses_.end()) {
    log_.Error("Sound " + clip.name + " names no bus of ours: '" + clip.bus + "'");
    return;
  }
  if (auto old = clips_.find(clip.name); old != clips_.end()) {
    // Halts the old clip's whole bus, since voices_ does not record which clip a channel plays.
    // Its samples are about to be freed.
    if (open_) Mix_HaltGroup(buses_[old->second.bus].tag);
    Mix_FreeChunk(old->second.chunk);
    clips_.erase(old);
  }
  const std::string name = clip.name;
  // Map elements do not move when others are added, so the chunk's pointer into this clip's
  // samples stays valid.
  Clip& stored = clips_[name];
  stored.bus = clip.bus;
  stored.loop = clip.loop;
  stored.source = std::move(clip);
  if (open_ && Prepare(name, stored) && stored.loop && stored.bus == "BGM") PlayClip(name, stored, 1.0f);
}

bool SdlAudio::Prepare(const std::string& name, Clip& clip) {
  const SoundClip& source = clip.source;
  if (source.samples.empty() || source.channels <= 0 || source.sampleRate <= 0) {
    log_.Error("Sound " + name + " has no samples");
    return false;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(source.channels), source.sampleRate, deviceFormat_,
                        static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
    log_.Error("Sound " + name + " cannot be converted: " + SDL_GetError());
    return false;
  }
  const auto bytes = static_cast<int>(source.samples.size() * sizeof(std::int16_t));
  if (cvt.needed == 0) {
    // Already the device's format: the mixer plays the samples where they lie, no second copy.
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.source.samples.data()), static_cast<Uint32>(bytes));
    return clip.chunk != nullptr;
  }
  cvt.len = bytes;
  // SDL converts in place, so the buffer must have room for the largest intermediate stage, not
  // just for the input.
  clip.converted.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(clip.converted.data(), source.samples.data(), static_cast<std::size_t>(bytes));
  clip.source.samples = {};  // the converted copy is what plays
  cvt.buf = clip.converted.data();
  if (SDL_ConvertAudio(&cvt) != 0) {
    log_.Error("Sound " + name + " cannot be converted: " + SDL_GetError());
    clip.converted = {};
    return false;
  }
  clip.converted.resize(static_cast<std::size_t>(cvt.len_cvt));
  clip.chunk = Mix_QuickLoad_RAW(clip.converted.data(), static_cast<Uint32>(clip.converted.size()));
  return clip.chunk != nullptr;
}

int SdlAudio::ChannelVolume(const Bus& bus, float factor) const {
  // The three levels multiply: master 0.5, bus 0.5 and factor 1 give 0.25, which is 32 of the
  // mixer's 128. Results outside the range are clamped.
  const float level = master_ * bus.volume * factor;
  return std::clamp(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void SdlAudio::PlayClip(const std::string& name, Clip& clip, float volumeFactor) {
  if (!open_ || clip.chunk == nullptr) return;
  Bus& bus = buses_[clip.bus];
  // On the one-channel music bus this means that a new clip replaces the one playing.
  int channel = Mix_GroupAvailable(bus.tag);
  if (channel < 0) channel = Mix_GroupOldest(bus.tag);  // every voice busy: the oldest gives way
  if (channel < 0) return;
  // Remembered so that ApplyVolumes can recompute this channel without losing the factor it was
  // played with.
  voices_[static_cast<std::size_t>(channel)] = {clip.bus, volumeFactor};
  // The volume is set before the sound starts, so no sample plays at the previous voice's level.
  Mix_Volume(channel, ChannelVolume(bus, volumeFactor));
  if (Mix_PlayChannel(channel, clip.chunk, clip.loop ? -1 : 0) < 0) {
    log_.Error("Sound " + name + " cannot play: " + Mix_GetError());
  }
}

void SdlAudio::Play(std::string_view sound, float volumeFactor) {
  auto it = clips_.find(sound);
  if (it == clips_.end()) {
    log_.Debug("No sound named " + std::string(sound));
    return;
  }
  PlayClip(it->first, it->second, volumeFactor);
}

void SdlAudio::StopBus(std::string_view bus) {
  auto it = buses_.find(bus);
  if (it != buses_.end() && open_) Mix_HaltGroup(it->second.tag);
}

void SdlAudio::SetBusVolume(std::string_view bus, float volume) {
  auto it = buses_.find(bus);
  if (it == buses_.end()) return;
  // Stored even without a device, since PlayClip reads it for later sounds.
  it->second.volume = volume;
  ApplyVolumes(it->first);
}

std::optional<float> SdlAudio::BusVolume(std::string_view bus) const {
  auto it = buses_.find(bus);
  if (it == buses_.end()) return std::nullopt;
  return it->second.volume;
}

void SdlAudio::SetMasterVolume(float volume) {
  master_ = volume;
  for (const auto& [name, bus] : buses_) ApplyVolumes(name);
}

void SdlAudio::ApplyVolumes(const std::string& busName) {
  if (!open_) return;
  const Bus& bus = buses_[busName];
  for (int channel = bus.first; channel < bus.first + bus.count; ++channel) {
    const Voice& voice = voices_[static_cast<std::size_t>(channel)];
    // A channel that has not played yet has no bus recorded and counts as factor 1 until PlayClip
    // sets its volume.
    Mix_Volume(channel, ChannelVolume(bus, voice.bus == busName ? voice.factor : 1.0f));
  }
}

}  // namespace twinpath
