#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace twinpath {

// A sound as the game's own code makes it: 16-bit PCM, interleaved by channel. The audio manager
// plays it by name on its bus; a looping clip on "BGM" is the music the manager starts by itself.
struct SoundClip {
  std::string name;  // "sfx_sel1", ...
  std::string bus;   // "SFX" or "BGM"
  int sampleRate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;
  bool loop = false;
};

}  // namespace twinpath
