#include "app/art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace twinpath {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Phases are 32-bit fractions of a cycle: they wrap by themselves and stay exact over a long note.
using Phase = std::uint32_t;
constexpr double kPhasesPerCycle = 4294967296.0;

// A sine table with linear interpolation: far faster than std::sin per sample and well below 16-bit
// resolution in error.
class SineTable {
 public:
  static constexpr int kBits = 12;
  static constexpr int kSize = 1 << kBits;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) {
      table_[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
  }
  float operator()(Phase phase) const {
    constexpr int kFractionBits = 32 - kBits;
    const std::size_t index = phase >> kFractionBits;
    const float fraction = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
    const float a = table_[index];
    return a + (table_[index + 1] - a) * fraction;
  }

 private:
  std::array<float, kSize + 1> table_{};
};

const SineTable kSine;

// Triangle through zero at phase 0, peaking at 1 on a quarter cycle, like the sine it stands beside.
float Triangle(Phase phase) {
  const Phase shifted = phase + (1u << 30);
  const float x = static_cast<float>(shifted) * static_cast<float>(1.0 / kPhasesPerCycle);
  return 1.0f - 4.0f * std::abs(x - 0.5f);
}

// 0 at x <= 0 rising smoothly to 1 at x >= 1, flat at both ends: 0.5 - 0.5 cos(pi x) = sin^2(pi x / 2).
float RaisedCosine(double x) {
  const float s = kSine(static_cast<Phase>(std::clamp(x, 0.0, 1.0) * 0.25 * kPhasesPerCycle));
  return s * s;
}

// Adds one partial of a note to `voice`, its pitch gliding by `glideStep` per sample.
template <typename Wave>
void AddPartial(std::vector<float>& voice, const Partial& partial, double cyclesPerSample, double glideStep,
                double fall, Wave wave) {
  auto level = static_cast<float>(partial.gain);
  const auto levelFall = static_cast<float>(fall);
  Phase phase = 0;
  double step = cyclesPerSample * partial.ratio * kPhasesPerCycle;
  for (float& out : voice) {
    out += level * wave(phase);
    level *= levelFall;
    phase += static_cast<Phase>(step);
    step *= glideStep;
  }
}

}  // namespace

double MidiFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Mixdown::Mixdown(int sampleRate, double seconds, bool wraps)
    : sampleRate_(sampleRate),
      wraps_(wraps),
      left_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * sampleRate))), 0.0f),
      right_(left_.size(), 0.0f) {}

void Mixdown::Add(const Note& note) {
  const int total = frames();
  const int first = static_cast<int>(std::lround(note.start * sampleRate_));
  const int length = static_cast<int>(std::lround(note.duration * sampleRate_));
  const double dt = 1.0 / sampleRate_;
  const double glide = note.endFrequency > 0.0 ? std::log(note.endFrequency / note.frequency) / note.duration : 0.0;
  // Equal-power pan.
  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  const auto leftGain = static_cast<float>(std::cos(angle) * note.gain);
  const auto rightGain = static_cast<float>(std::sin(angle) * note.gain);

  // The note's voice first, one partial at a time, then shaped and panned into the mix.
  std::vector<float> voice(static_cast<std::size_t>(std::max(0, length)), 0.0f);
  const double glideStep = std::exp(glide * dt);
  for (const Partial& partial : note.partials) {
    const double fall = partial.decay > 0.0 ? std::exp(-dt / partial.decay) : 1.0;
    if (partial.triangle) {
      AddPartial(voice, partial, note.frequency * dt, glideStep, fall, Triangle);
    } else {
      AddPartial(voice, partial, note.frequency * dt, glideStep, fall, kSine);
    }
  }

  // The ramps are computed only where they are not flat.
  const int attackEnd = static_cast<int>(note.attack * sampleRate_);
  const int releaseStart = length - static_cast<int>(note.release * sampleRate_);
  for (int i = 0; i < length; ++i) {
    int at = first + i;
    if (at >= total) {
      if (!wraps_) break;
      at %= total;
    }
    float value = voice[static_cast<std::size_t>(i)];
    if (i < attackEnd) value *= RaisedCosine(i * dt / note.attack);
    if (i >= releaseStart) value *= RaisedCosine((note.duration - i * dt) / note.release);
    left_[static_cast<std::size_t>(at)] += value * leftGain;
    right_[static_cast<std::size_t>(at)] += value * rightGain;
  }
}

void Mixdown::AddRepeating(const Mixdown& part) {
  const std::size_t period = part.left_.size();
  for (std::size_t i = 0; i < left_.size(); ++i) {
    left_[i] += part.left_[i % period];
    right_[i] += part.right_[i % period];
  }
}

void Mixdown::RemoveDcOffset() {
  const std::size_t n = left_.size();
  if (n < 2) return;
  std::vector<double> window(n);
  double weight = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(n - 1));
    weight += window[i];
  }
  for (std::vector<float>* channel : {&left_, &right_}) {
    double sum = 0.0;
    for (float value : *channel) sum += value;
    // The window sums to `weight`, so this takes out exactly the channel's sum and leaves the ends alone.
    const double scale = sum / weight;
    for (std::size_t i = 0; i < n; ++i) (*channel)[i] -= static_cast<float>(scale * window[i]);
  }
}

SoundClip Mixdown::ToClip(std::string name, std::string bus, double peakDbfs) const {
  float peak = 0.0f;
  for (std::size_t i = 0; i < left_.size(); ++i) peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
  const double target = 32767.0 * std::pow(10.0, peakDbfs / 20.0);
  const double scale = peak > 0.0f ? target / peak : 0.0;

  SoundClip clip;
  clip.name = std::move(name);
  clip.bus = std::move(bus);
  clip.sampleRate = sampleRate_;
  clip.channels = 2;
  clip.loop = wraps_;
  clip.samples.resize(left_.size() * 2);
  for (std::size_t i = 0; i < left_.size(); ++i) {
    clip.samples[2 * i] = static_cast<std::int16_t>(std::lrint(left_[i] * scale));
    clip.samples[2 * i + 1] = static_cast<std::int16_t>(std::lrint(right_[i] * scale));
  }
  return clip;
}

}  // namespace twinpath
