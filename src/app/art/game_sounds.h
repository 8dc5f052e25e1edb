#pragma once

#include <vector>

#include "platform/sound_clip.h"

namespace twinpath {

inline constexpr int kSoundSampleRate = 44100;
// Effects sit well below full scale and the music further down, so neither is ever harsh.
inline constexpr double kEffectPeakDbfs = -12.0;
inline constexpr double kMusicPeakDbfs = -20.0;

// Every sound the game plays, made by our own code: the five effects on "SFX" ("sfx_sel1", "sfx_sel2",
// "sfx_fail", "sfx_win", "sfx_lose"), the effects of the game's motion on "SFX" too ("sfx_miss" for a
// tap on another picture, "sfx_slide" for tiles gliding, "sfx_banner" for the level's rule,
// "sfx_clear" for an emptied board, "sfx_victory" after the last level) and the music loop "bgm_loop"
// on "BGM". Same output on every call.
std::vector<SoundClip> SynthesizeGameSounds();

std::vector<SoundClip> SynthesizeSoundEffects();
// A calm pentatonic loop whose end runs straight into its start.
SoundClip SynthesizeMusicLoop();

}  // namespace twinpath
