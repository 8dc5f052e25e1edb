#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_clip.h"

namespace twinpath {

// One partial of a note: a sine or triangle at `ratio` times the note's pitch. Upper partials of a
// struck sound die sooner, so each has its own decay.
struct Partial {
  double ratio = 1.0;
  double gain = 1.0;
  double decay = 0.0;  // seconds to fall to 1/e; 0 keeps the level until the release
  bool triangle = false;
};

// A note: where it starts, how long it lasts, its pitch (gliding exponentially to `endFrequency` when
// that is set), its partials and its stereo place (-1 left .. 1 right). The attack and the release are
// raised-cosine ramps, so a note never starts or stops with a step.
struct Note {
  double start = 0.0;
  double duration = 0.1;
  double frequency = 440.0;
  double endFrequency = 0.0;
  double gain = 1.0;
  double attack = 0.004;
  double release = 0.02;
  double pan = 0.0;
  std::vector<Partial> partials = {Partial{}};
};

// A stereo float signal that notes are mixed into. A looping signal wraps notes that run past its
// end around to its start, so the loop point is as smooth as any other instant.
class Mixdown {
 public:
  Mixdown(int sampleRate, double seconds, bool wraps);

  void Add(const Note& note);
  // Mixes in `part` over and over from the start: a looping part that repeats within this one is
  // made once.
  void AddRepeating(const Mixdown& part);
  // Takes out the mean of each channel under a Hann window, so the ends stay where they are.
  void RemoveDcOffset();
  // Scales the signal so its highest peak sits at `peakDbfs` and converts it to 16-bit PCM.
  SoundClip ToClip(std::string name, std::string bus, double peakDbfs) const;

  int frames() const { return static_cast<int>(left_.size()); }

 private:
  int sampleRate_;
  bool wraps_;
  std::vector<float> left_;
  std::vector<float> right_;
};

// The frequency of a MIDI note number (69 is A4 at 440 Hz).
double MidiFrequency(int note);

}  // namespace twinpath
