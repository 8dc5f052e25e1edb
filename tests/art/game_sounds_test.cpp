/*
 * Measures the synthesized sounds of the game: names and buses, length, level, freedom from
 * clicks, and the pitches of the melodic ones. Sounds() keeps one synthesized set that the tests
 * share through Sound(), and the pitch tests pass a channel of it to the measures in
 * clip_analysis.h. Effects share one parameterized suite, while the looping music has its own
 * tests, because its end must join its start instead of coming to rest.
 */
#include "app/art/game_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "art/clip_analysis.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

using testing::Channel;
using testing::DominantFrequency;
using testing::Seconds;

// Synthesizes on the first call and keeps the map for the rest of the run, so references into it
// stay valid across tests.
const std::map<std::string, SoundClip>& Sounds() {
  static const std::map<std::string, SoundClip> sounds = [] {
    std::map<std::string, SoundClip> byName;
    // The key is copied from the name before the clip is moved into the map, since a pair builds
    // its first member first. A second clip of the same name would be dropped here.
    for (SoundClip& clip : SynthesizeGameSounds()) byName.emplace(clip.name, std::move(clip));
    return byName;
  }();
  return sounds;
}

const SoundClip& Sound(const std::string& name) {
  auto found = Sounds().find(name);
  if (found == Sounds().end()) {
    // Records the failure and hands back an empty clip that outlives the call, so the running test
    // goes on to its own checks without an exception.
    ADD_FAILURE() << "no sound " << name;
    static const SoundClip empty;
    return empty;
  }
  return found->second;
}

TEST(GameSounds, EveryNamedSoundOnItsBus) {
  std::map<std::string, std::string> buses;
  for (const SoundClip& clip : SynthesizeGameSounds()) buses[clip.name] = clip.bus;
  const std::map<std::string, std::string> expected = {{"sfx_sel1", "SFX"}, {"sfx_sel2", "SFX"},
                                                       {"sfx_fail", "SFX"}, {"sfx_win", "SFX"},
                                                       {"sfx_lose", "SFX"}, {"sfx_miss", "SFX"},
                                                       {"sfx_slide", "SFX"}, {"sfx_banner", "SFX"},
                                                       {"sfx_clear", "SFX"}, {"sfx_victory", "SFX"},
                                                       {"bgm_loop", "BGM"}};
  EXPECT_EQ(buses, expected);
  // The map above merges clips of the same name, so only the size of the raw list reveals a
  // duplicate.
  EXPECT_EQ(SynthesizeGameSounds().size(), expected.size());
}

TEST(GameSounds, SameOutputOnEveryCall) {
  const std::vector<SoundClip> again = SynthesizeGameSounds();
  // Compares a fresh synthesis with the kept one sample by sample, so any state or randomness
  // carried between calls would show.
  for (const SoundClip& clip : again) EXPECT_EQ(clip.samples, Sound(clip.name).samples) << clip.name;
}

struct EffectCase {
  const char* name;
  double shortest;  // seconds
  double longest;
};

class SoundEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffect, LengthLevelAndFormat) {
  const SoundClip& clip = Sound(GetParam().name);
  EXPECT_FALSE(clip.loop);
  EXPECT_EQ(clip.sampleRate, kSoundSampleRate);
  EXPECT_EQ(clip.channels, 2);
  // Two channels need an even number of samples, or the last frame would be cut in half.
  ASSERT_EQ(clip.samples.size() % 2, 0u);
  EXPECT_GE(Seconds(clip), GetParam().shortest);
  EXPECT_LE(Seconds(clip), GetParam().longest);
  EXPECT_NEAR(testing::PeakDbfs(clip), kEffectPeakDbfs, 0.2);
}

TEST_P(SoundEffect, StartsAndEndsAtRestWithoutClicksOrOffset) {
  const SoundClip& clip = Sound(GetParam().name);
  // The limits below scale with the clip's own peak: at a peak of 20000 the first and last samples
  // may reach 200, the mean 100 and a single step 10000.
  const double peak = testing::Peak(clip);
  for (int channel = 0; channel < 2; ++channel) {
    const std::vector<double> signal = Channel(clip, channel);
    ASSERT_FALSE(signal.empty());
    EXPECT_LE(std::abs(signal.front()), 0.01 * peak);
    EXPECT_LE(std::abs(signal.back()), 0.01 * peak);
    EXPECT_LE(std::abs(testing::Mean(signal)), 0.005 * peak);
    // A click is a jump of the order of the peak between two samples; tones move far less.
    EXPECT_LE(testing::LargestStep(signal), 0.5 * peak);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundEffect,
                         ::testing::Values(EffectCase{"sfx_sel1", 0.030, 0.060}, EffectCase{"sfx_sel2", 0.150, 0.260},
                                           EffectCase{"sfx_fail", 0.150, 0.400}, EffectCase{"sfx_win", 0.400, 1.200},
                                           EffectCase{"sfx_lose", 0.400, 1.500}, EffectCase{"sfx_miss", 0.080, 0.200},
                                           EffectCase{"sfx_slide", 0.100, 0.250}, EffectCase{"sfx_banner", 0.300, 0.800},
                                           EffectCase{"sfx_clear", 0.400, 1.000}, EffectCase{"sfx_victory", 1.000, 2.000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Signed distance in semitones: a doubled frequency gives 12, and a falling interval is negative.
double Semitones(double from, double to) { return 12.0 * std::log2(to / from); }

TEST(GameSounds, MatchChimeRisesAMajorThird) {
  const std::vector<double> signal = Channel(Sound("sfx_sel2"));
  // The two windows leave out the stretch from 0.06 to 0.12 s, so that neither measures the change
  // from one note to the next.
  const double first = DominantFrequency(signal, 0.0, 0.06, 300, 2000, kSoundSampleRate);
  const double second = DominantFrequency(signal, 0.12, 0.20, 300, 2000, kSoundSampleRate);
  // A major third is 4 semitones. The tolerance of 0.3 is wider than the scan's own step, which is
  // about 0.09 semitones.
  EXPECT_NEAR(Semitones(first, second), 4.0, 0.3) << first << " Hz then " << second << " Hz";
}

TEST(GameSounds, WinArpeggioEndsAnOctaveAboveItsStart) {
  const std::vector<double> signal = Channel(Sound("sfx_win"));
  const double first = DominantFrequency(signal, 0.0, 0.09, 200, 1500, kSoundSampleRate);
  // The clip must reach into this window: past its end there are no samples, the powers are all 0
  // and the scan would answer with its lower bound, 200 Hz.
  const double last = DominantFrequency(signal, 0.40, 0.70, 200, 1500, kSoundSampleRate);
  EXPECT_NEAR(Semitones(first, last), 12.0, 0.3) << first << " Hz then " << last << " Hz";
}

TEST(GameSounds, LoseFigureFallsNoteByNote) {
  const std::vector<double> signal = Channel(Sound("sfx_lose"));
  const double first = DominantFrequency(signal, 0.02, 0.20, 150, 800, kSoundSampleRate);
  const double second = DominantFrequency(signal, 0.24, 0.42, 150, 800, kSoundSampleRate);
  const double third = DominantFrequency(signal, 0.50, 0.80, 150, 800, kSoundSampleRate);
  // Each note must lie more than a semitone below the one before, which is well beyond the scan's
  // error.
  EXPECT_LT(Semitones(first, second), -1.0);
  EXPECT_LT(Semitones(second, third), -1.0);
}

TEST(GameSounds, FailThudIsLow) {
  const std::vector<double> signal = Channel(Sound("sfx_fail"));
  // The scan reaches up to 2000 Hz so that a stronger high tone would win it and fail the test.
  EXPECT_LT(DominantFrequency(signal, 0.0, 0.25, 40, 2000, kSoundSampleRate), 200.0);
}

TEST(MusicLoop, LoopsOnTheMusicBusAtAQuietLevel) {
  const SoundClip& music = Sound("bgm_loop");
  EXPECT_TRUE(music.loop);
  EXPECT_EQ(music.bus, "BGM");
  EXPECT_EQ(music.channels, 2);
  // Eight to sixteen calm bars.
  EXPECT_GE(Seconds(music), 12.0);
  EXPECT_LE(Seconds(music), 48.0);
  EXPECT_NEAR(testing::PeakDbfs(music), kMusicPeakDbfs, 0.2);
}

TEST(MusicLoop, TheEndFlowsIntoTheStart) {
  const SoundClip& music = Sound("bgm_loop");
  for (int channel = 0; channel < 2; ++channel) {
    const std::vector<double> signal = Channel(music, channel);
    ASSERT_GT(signal.size(), 3u);
    const std::size_t n = signal.size();
    // The seam: the last two samples, then the first two, as one stretch of the signal.
    const std::vector<double> seam = {signal[n - 2], signal[n - 1], signal[0], signal[1]};
    // The limit is the largest step found anywhere in the loop, so the join may move as fast as
    // the music itself does but no faster. The bend check applies the same idea to changes of
    // slope.
    EXPECT_LE(testing::LargestStep(seam), testing::LargestStep(signal)) << "value jumps at the loop point";
    EXPECT_LE(testing::LargestBend(seam), testing::LargestBend(signal)) << "slope breaks at the loop point";
    EXPECT_LE(std::abs(testing::Mean(signal)), 0.005 * testing::Peak(music));
  }
}

TEST(MusicLoop, StaysOnTheFiveNotesOfThePentatonicScale) {
  const std::vector<double> signal = Channel(Sound("bgm_loop"));
  // Indexed by the MIDI note modulo 12, where 0 is C: true at 0, 2, 4, 7 and 9, which are C, D, E,
  // G and A.
  const bool inScale[12] = {true, false, true, false, true, false, false, true, false, true, false, false};
  double inside = 0.0;
  double outside = 0.0;
  // Fundamentals from C3 to B5, measured over the whole loop.
  for (int midi = 48; midi < 84; ++midi) {
    // MIDI note 69 is A at 440 Hz and each semitone is a factor of 2^(1/12), so note 48 comes to
    // about 130.8 Hz.
    const double f = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    const double power = testing::PowerAt(signal, 0, signal.size(), f, kSoundSampleRate);
    (inScale[midi % 12] ? inside : outside) += power;
  }
  // Not zero, because a note of finite length spreads a little power to its neighbours.
  EXPECT_LT(outside, 0.03 * inside);
}

}  // namespace
}  // namespace twinpath
