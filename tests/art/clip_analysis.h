/*
 * Turns a sound clip into numbers, so that tests can judge its length, level, clicks and pitch.
 * Peak and Seconds read the clip across its channels, while Channel pulls one channel out into a
 * vector for the other measures. DominantFrequency finds a pitch by calling PowerAt for one
 * candidate after another.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/sound_clip.h"

namespace twinpath::testing {

// Measurements of a clip's first channel, in sample units, for listen-free checks.
inline std::vector<double> Channel(const SoundClip& clip, int channel = 0) {
  std::vector<double> out;
  // Samples are interleaved, so channel 1 of a stereo clip takes indices 1, 3, 5 and so on. The
  // channel count must be above zero for the loop to advance.
  for (std::size_t i = static_cast<std::size_t>(channel); i < clip.samples.size();
       i += static_cast<std::size_t>(clip.channels)) {
    out.push_back(clip.samples[i]);
  }
  return out;
}

inline double Seconds(const SoundClip& clip) {
  // The sample count covers all channels: 88200 stereo samples at 44100 Hz last one second.
  return static_cast<double>(clip.samples.size()) / clip.channels / clip.sampleRate;
}

inline double Peak(const SoundClip& clip) {
  int peak = 0;
  // Widened to int first, because -32768 has no positive counterpart in 16 bits.
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Full scale is 0 dB and half of it about -6 dB; a silent clip gives minus infinity.
inline double PeakDbfs(const SoundClip& clip) { return 20.0 * std::log10(Peak(clip) / 32767.0); }

inline double Mean(const std::vector<double>& signal) {
  double sum = 0.0;
  for (double s : signal) sum += s;
  return signal.empty() ? 0.0 : sum / static_cast<double>(signal.size());
}

inline double LargestStep(const std::vector<double>& signal) {
  double largest = 0.0;
  for (std::size_t i = 1; i < signal.size(); ++i) largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
  return largest;
}

// The second difference: a straight ramp 1, 2, 3 gives 0, a corner 0, 1, 0 gives 2.
inline double LargestBend(const std::vector<double>& signal) {
  double largest = 0.0;
  for (std::size_t i = 2; i < signal.size(); ++i) {
    largest = std::max(largest, std::abs(signal[i] - 2 * signal[i - 1] + signal[i - 2]));
  }
  return largest;
}

// Power of one frequency over a stretch of the signal (Goertzel).
inline double PowerAt(const std::vector<double>& signal, std::size_t from, std::size_t to, double frequency,
                      int sampleRate) {
  const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
  double s1 = 0.0;
  double s2 = 0.0;
  for (std::size_t i = from; i < std::min(to, signal.size()); ++i) {
    const double s0 = signal[i] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Not divided by the window's length, so powers are comparable only over the same window.
  return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

// The strongest frequency between `low` and `high` Hz over a window, to within about a quarter of a
// semitone (scans in steps of 0.5 %).
inline double DominantFrequency(const std::vector<double>& signal, double fromSecond, double toSecond, double low,
                                double high, int sampleRate) {
  const auto from = static_cast<std::size_t>(fromSecond * sampleRate);
  const auto to = static_cast<std::size_t>(toSecond * sampleRate);
  double best = low;
  // Below any real power, so silence, where every candidate scores 0, returns `low`.
  double bestPower = -1.0;
  for (double f = low; f <= high; f *= 1.005) {
    const double power = PowerAt(signal, from, to, f, sampleRate);
    if (power > bestPower) {
      bestPower = power;
      best = f;
    }
  }
  return best;
}

}  // namespace twinpath::testing
