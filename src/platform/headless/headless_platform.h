#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_assets.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_os.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/recording_ad_service.h"
#include "platform/headless/recording_announcer.h"
#include "platform/headless/recording_analytics.h"
#include "platform/headless/memory_log.h"
#include "platform/memory_preferences.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"
#include "platform/store_url_scheme.h"

namespace twinpath {

// A whole platform without a window: memory log, manual clock, recording OS, audio, ads and analytics,
// seeded random, in-memory preferences unless a store is given, another ad service (the offline house
// ads) or analytics sink when given. Store links open as they are. Frames advance only when asked. For
// tests, benchmarks and autoplay.
class HeadlessPlatform {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit HeadlessPlatform(unsigned seed = 1, std::unique_ptr<Preferences> prefs = nullptr,
                            std::unique_ptr<AdService> ads = nullptr, std::unique_ptr<Analytics> analytics = nullptr);
  ~HeadlessPlatform();

  Platform& platform() { return *platform_; }
  Engine& engine() { return platform_->engine(); }
  MemoryLog& log() { return log_; }
  Preferences& prefs() { return *prefs_; }
  SeededRandom& random() { return random_; }
  ManualClock& clock() { return clock_; }
  HeadlessOs& os() { return os_; }
  HeadlessInput& input() { return input_; }
  HeadlessAudio& audio() { return audio_; }
  HeadlessAssets& assets() { return assets_; }
  AdService& ads() { return *ads_; }
  RecordingAnnouncer& announcer() { return announcer_; }
  const RecordingAnnouncer& announcer() const { return announcer_; }
  Analytics& analytics() { return *analytics_; }
  // The game's words from now on (English until then): the test language, or a catalog.
  void UseWords(Words words) {
    words_ = std::move(words);
    platform_->UseWords(&words_);
  }
  // The settings' picker's languages from now on (none until then: English alone).
  void UseLanguages(std::vector<LanguageOption> languages) {
    languages_ = std::move(languages);
    platform_->UseLanguages(&languages_);
  }
  // The recording services, or null when another one was given.
  RecordingAdService* recordingAds() { return dynamic_cast<RecordingAdService*>(ads_.get()); }
  RecordingAnalytics* recordingAnalytics() { return dynamic_cast<RecordingAnalytics*>(analytics_.get()); }
  // Read-only views, for checks in const helpers.
  const MemoryLog& log() const { return log_; }
  const Preferences& prefs() const { return *prefs_; }
  const ManualClock& clock() const { return clock_; }
  const HeadlessOs& os() const { return os_; }
  const HeadlessInput& input() const { return input_; }
  const HeadlessAudio& audio() const { return audio_; }

  // One frame of `dt` seconds; the clock advances by dt too.
  void RunFrame(float dt = kFrame);
  void RunFrames(int count, float dt = kFrame);
  // Frames of `dt` until at least `seconds` have passed.
  void RunFor(float seconds, float dt = kFrame);
  // The back key is released in the next frame (which this runs).
  void PressBack(float dt = kFrame);
  // A key goes down and up within the next frame (which this runs), as a quick tap would.
  void PressKey(Key key, float dt = kFrame);
  // Clicks at a canvas point / at the centre of an object, as a tap would. True when a button ran.
  bool Click(Vec2 point);
  bool ClickObject(const GameObject& object);

 private:
  MemoryLog log_;
  std::unique_ptr<Preferences> prefs_;
  SeededRandom random_;
  ManualClock clock_;
  HeadlessOs os_;
  HeadlessInput input_;
  HeadlessAudio audio_;
  HeadlessAssets assets_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<Analytics> analytics_;
  StoreUrlScheme store_;
  RecordingAnnouncer announcer_;
  Words words_;
  std::vector<LanguageOption> languages_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace twinpath
