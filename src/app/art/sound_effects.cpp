#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/art/game_sounds.h"
#include "app/art/synth.h"

namespace twinpath {

namespace {

// A struck, bell-like voice: the octave and the twelfth ring shorter than the fundamental.
std::vector<Partial> Bell(double decay) {
  return {{1.0, 1.0, decay, false}, {2.0, 0.35, decay * 0.5, false}, {3.0, 0.12, decay * 0.3, false}};
}

SoundClip Finish(Mixdown& mix, std::string name) {
  mix.RemoveDcOffset();
  return mix.ToClip(std::move(name), "SFX", kEffectPeakDbfs);
}

// A soft wooden tick: two quickly damped body modes, no noise.
SoundClip SelectTick() {
  Mixdown mix(kSoundSampleRate, 0.040, false);
  Note tick;
  tick.duration = 0.040;
  tick.frequency = 880.0;
  tick.attack = 0.0015;
  tick.release = 0.015;
  tick.partials = {{1.0, 1.0, 0.010, false}, {2.76, 0.35, 0.005, false}, {0.5, 0.45, 0.014, false}};
  mix.Add(tick);
  return Finish(mix, "sfx_sel1");
}

// A bright two-note chime, the second a major third above the first.
SoundClip MatchChime() {
  Mixdown mix(kSoundSampleRate, 0.200, false);
  const double low = MidiFrequency(81);  // A5
  const double third = low * std::pow(2.0, 4.0 / 12.0);
  Note first{.start = 0.0, .duration = 0.110, .frequency = low, .gain = 0.8, .attack = 0.003, .release = 0.04};
  first.partials = Bell(0.08);
  Note second{.start = 0.070, .duration = 0.130, .frequency = third, .gain = 1.0, .attack = 0.003, .release = 0.06};
  second.partials = Bell(0.10);
  mix.Add(first);
  mix.Add(second);
  return Finish(mix, "sfx_sel2");
}

// Two low thuds whose pitch drops as they die: a knock on a table, not a buzzer.
SoundClip FailThud() {
  Mixdown mix(kSoundSampleRate, 0.260, false);
  for (const auto& [start, pitch] : {std::pair{0.0, 150.0}, std::pair{0.130, 128.0}}) {
    Note thud{.start = start, .duration = 0.120, .frequency = pitch, .endFrequency = pitch * 0.5, .attack = 0.004,
              .release = 0.05};
    // The low body, and a short knock above it that small speakers still carry.
    thud.partials = {{1.0, 1.0, 0.045, false}, {2.0, 0.35, 0.025, false}, {3.1, 0.22, 0.012, false}};
    mix.Add(thud);
  }
  return Finish(mix, "sfx_fail");
}

// Notes a fixed step apart, the last left to ring for `ring` seconds; `voice` shapes each note.
template <typename Voice>
SoundClip Figure(std::string name, std::initializer_list<int> notes, double step, double ring, Voice voice) {
  const auto count = static_cast<int>(notes.size());
  Mixdown mix(kSoundSampleRate, step * (count - 1) + ring, false);
  int index = 0;
  for (int midi : notes) {
    const bool last = index == count - 1;
    Note note = voice(last);
    note.start = step * index++;
    note.frequency = MidiFrequency(midi);
    if (last) note.duration = ring;
    mix.Add(note);
  }
  return Finish(mix, std::move(name));
}

// Do, mi, sol, do: a rising major arpeggio ending on the octave, the last note left to ring.
SoundClip WinArpeggio() {
  return Figure("sfx_win", {72, 76, 79, 84}, 0.095, 0.55, [](bool last) {
    Note note{.duration = 0.26, .gain = last ? 1.0 : 0.75, .attack = 0.004, .release = last ? 0.2 : 0.08};
    note.partials = Bell(last ? 0.22 : 0.12);
    return note;
  });
}

// Sol, mi, do falling gently on soft triangle voices.
SoundClip LoseFall() {
  return Figure("sfx_lose", {67, 64, 60}, 0.22, 0.6, [](bool last) {
    Note note{.duration = 0.30, .attack = 0.02, .release = last ? 0.3 : 0.1};
    note.partials = {{1.0, 1.0, 0.35, true}, {1.0, 0.6, 0.5, false}};
    return note;
  });
}

// A soft low "bop" falling a fourth: not a pair, said kindly and quieter than the thud of a pair
// that does not join.
SoundClip MissBop() {
  Mixdown mix(kSoundSampleRate, 0.140, false);
  Note bop{.duration = 0.130, .frequency = MidiFrequency(62), .endFrequency = MidiFrequency(57), .attack = 0.006,
           .release = 0.06};
  bop.partials = {{1.0, 1.0, 0.06, true}, {2.0, 0.25, 0.03, false}};
  mix.Add(bop);
  return Finish(mix, "sfx_miss");
}

// Tiles gliding to their cells: a quick soft sweep down, like wood sliding on felt.
SoundClip SlideSweep() {
  Mixdown mix(kSoundSampleRate, 0.160, false);
  Note sweep{.duration = 0.150, .frequency = 520.0, .endFrequency = 260.0, .gain = 1.0, .attack = 0.02,
             .release = 0.09};
  sweep.partials = {{1.0, 1.0, 0.08, true}, {1.5, 0.3, 0.05, false}};
  mix.Add(sweep);
  return Finish(mix, "sfx_slide");
}

// The level's rule comes in: two soft bells a fifth apart, a call to look.
SoundClip BannerCall() {
  return Figure("sfx_banner", {67, 74}, 0.11, 0.45, [](bool last) {
    Note note{.duration = 0.22, .gain = last ? 1.0 : 0.8, .attack = 0.004, .release = last ? 0.2 : 0.08};
    note.partials = Bell(last ? 0.2 : 0.1);
    return note;
  });
}

// The board is empty: a quick run of high bells rising over two octaves, a shimmer over the win.
SoundClip ClearShimmer() {
  return Figure("sfx_clear", {76, 79, 84, 88, 91, 96}, 0.045, 0.5, [](bool last) {
    Note note{.duration = 0.16, .gain = last ? 0.9 : 0.6, .attack = 0.003, .release = last ? 0.3 : 0.08};
    note.partials = Bell(last ? 0.25 : 0.07);
    return note;
  });
}

// The last level cleared: a fanfare, three rising chords and a long bright one on top.
SoundClip VictoryFanfare() {
  Mixdown mix(kSoundSampleRate, 1.6, false);
  const int chords[4][3] = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {72, 76, 79}};
  for (int c = 0; c < 4; ++c) {
    const bool last = c == 3;
    for (int midi : chords[c]) {
      Note note{.start = 0.16 * c, .duration = last ? 1.1 : 0.2, .frequency = MidiFrequency(midi),
                .gain = last ? 0.5 : 0.4, .attack = 0.006, .release = last ? 0.5 : 0.08};
      note.partials = Bell(last ? 0.5 : 0.15);
      mix.Add(note);
    }
  }
  return Finish(mix, "sfx_victory");
}

}  // namespace

std::vector<SoundClip> SynthesizeSoundEffects() {
  std::vector<SoundClip> clips;
  clips.push_back(SelectTick());
  clips.push_back(MatchChime());
  clips.push_back(FailThud());
  clips.push_back(WinArpeggio());
  clips.push_back(LoseFall());
  clips.push_back(MissBop());
  clips.push_back(SlideSweep());
  clips.push_back(BannerCall());
  clips.push_back(ClearShimmer());
  clips.push_back(VictoryFanfare());
  return clips;
}

std::vector<SoundClip> SynthesizeGameSounds() {
  std::vector<SoundClip> clips = SynthesizeSoundEffects();
  clips.push_back(SynthesizeMusicLoop());
  return clips;
}

}  // namespace twinpath
