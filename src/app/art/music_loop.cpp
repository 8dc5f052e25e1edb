#include <array>

#include "app/art/game_sounds.h"
#include "app/art/synth.h"

namespace twinpath {

namespace {

constexpr double kTempo = 84.0;  // beats per minute: calm, not sleepy
constexpr double kEighth = 30.0 / kTempo;
constexpr int kBars = 8;
constexpr double kBar = 8 * kEighth;

// C major pentatonic (C D E G A) throughout, MIDI numbers.
enum : int { kRest = 0, G3 = 55, A3 = 57, C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76,
             G5 = 79 };

struct Chord {
  int bass;                  // the bar's root, played on beats one and three with its fifth
  int fifth;
  std::array<int, 4> tones;  // the pulse's arpeggio and the pad
};

// C, Am, D (without its F#), G: each bar's chord uses only the scale's notes, and G leads back to C.
constexpr std::array<Chord, 4> kChords = {{
    {48, 55, {C4, E4, G4, A4}},
    {45, 52, {A3, C4, E4, G4}},
    {50, 57, {D4, E4, A4, C5}},
    {43, 50, {G3, D4, G4, A4}},
}};

struct MelodyNote {
  int pitch;
  int eighths;
};

// Two four-bar phrases; the second answers the first and its last note leans into the loop's start.
constexpr std::array<std::array<MelodyNote, 6>, kBars> kMelody = {{
    {{{E5, 2}, {D5, 1}, {C5, 1}, {D5, 2}, {E5, 2}}},
    {{{C5, 3}, {A4, 1}, {G4, 2}, {A4, 2}}},
    {{{A4, 2}, {C5, 2}, {D5, 3}, {E5, 1}}},
    {{{D5, 4}, {kRest, 2}, {G4, 1}, {A4, 1}}},
    {{{E5, 2}, {G5, 2}, {E5, 1}, {D5, 1}, {C5, 2}}},
    {{{E5, 2}, {C5, 1}, {A4, 1}, {C5, 4}}},
    {{{D5, 2}, {E5, 1}, {D5, 1}, {A4, 2}, {C5, 2}}},
    {{{D5, 6}, {kRest, 2}}},
}};

void AddBass(Mixdown& mix, const Chord& chord, double barStart) {
  for (int half = 0; half < 2; ++half) {
    Note note{.start = barStart + half * 4 * kEighth, .duration = 4 * kEighth + 0.1,
              .frequency = MidiFrequency(half == 0 ? chord.bass : chord.fifth), .gain = 0.55, .attack = 0.03,
              .release = 0.25};
    note.partials = {{1.0, 1.0, 1.2, false}, {2.0, 0.2, 0.5, false}};
    mix.Add(note);
  }
}

// The light pulse: soft triangle eighths walking through the chord.
void AddPulse(Mixdown& mix, const Chord& chord, double barStart) {
  constexpr std::array<int, 8> kOrder = {0, 2, 1, 3, 0, 2, 1, 3};
  for (int step = 0; step < 8; ++step) {
    Note note{.start = barStart + step * kEighth, .duration = kEighth * 0.95,
              .frequency = MidiFrequency(chord.tones[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(step)])] + 12),
              .gain = step % 2 == 0 ? 0.16 : 0.11, .attack = 0.006, .release = 0.12, .pan = -0.4};
    note.partials = {{1.0, 1.0, 0.18, true}};
    mix.Add(note);
  }
}

// A quiet sustained chord that glues the bar together, overlapping into the next.
void AddPad(Mixdown& mix, const Chord& chord, double barStart) {
  for (std::size_t i = 0; i < chord.tones.size(); ++i) {
    Note note{.start = barStart, .duration = kBar + 0.4, .frequency = MidiFrequency(chord.tones[i]), .gain = 0.07,
              .attack = 0.4, .release = 0.8, .pan = i % 2 == 0 ? -0.25 : 0.25};
    mix.Add(note);
  }
}

void AddMelody(Mixdown& mix, const std::array<MelodyNote, 6>& bar, double barStart) {
  double at = barStart;
  for (const MelodyNote& written : bar) {
    if (written.eighths == 0) break;
    const double length = written.eighths * kEighth;
    if (written.pitch != kRest) {
      Note note{.start = at, .duration = length + 0.12, .frequency = MidiFrequency(written.pitch), .gain = 0.42,
                .attack = 0.02, .release = 0.18, .pan = 0.3};
      note.partials = {{1.0, 1.0, 0.9, false}, {1.0, 0.25, 0.4, true}, {2.0, 0.08, 0.3, false}};
      mix.Add(note);
    }
    at += length;
  }
}

}  // namespace

SoundClip SynthesizeMusicLoop() {
  Mixdown mix(kSoundSampleRate, kBars * kBar, true);
  {
    // The chords go round every four bars, so their loop is made once and laid in twice (and let go
    // before the mix becomes samples, so the two are never held at once).
    Mixdown accompaniment(kSoundSampleRate, kChords.size() * kBar, true);
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
      const double start = static_cast<double>(bar) * kBar;
      AddPad(accompaniment, kChords[bar], start);
      AddBass(accompaniment, kChords[bar], start);
      AddPulse(accompaniment, kChords[bar], start);
    }
    mix.AddRepeating(accompaniment);
  }
  for (int bar = 0; bar < kBars; ++bar) AddMelody(mix, kMelody[static_cast<std::size_t>(bar)], bar * kBar);
  return mix.ToClip("bgm_loop", "BGM", kMusicPeakDbfs);
}

}  // namespace twinpath
