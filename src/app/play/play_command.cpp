#include "app/play/play_command.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/art/game_sounds.h"
#include "app/game_start.h"
#include "app/house_ads.h"
#include "app/play/assets_dir.h"
#include "app/play/debug_lines.h"
#include "app/play/loading_steps.h"
#include "app/play/player_words.h"
#include "app/play/speech_announcer.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/file_preferences.h"
#include "platform/instance_lock.h"
#include "platform/json_lines_analytics.h"
#include "platform/memory_preferences.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_text.h"
#include "platform/seeded_random.h"
#include "platform/store_url_scheme.h"
#include "platform/stream_log.h"
#include "platform/system_clock.h"
#include "platform/word_files.h"

namespace twinpath {

namespace {

// The preferences file in `dir` (created when missing); in memory, with one error line, when the
// directory cannot be made: the game still runs.
std::unique_ptr<Preferences> OpenPreferences(const std::filesystem::path& dir, Log& log) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    log.Error("Cannot create " + dir.string() + " (" + ec.message() + "): nothing will be kept after this run");
    return std::make_unique<MemoryPreferences>();
  }
  return std::make_unique<FilePreferences>(dir / "prefs.json", log);
}

// A house ad loads in this long, as a network's would.
constexpr double kHouseAdLatency = 0.8;
// The store's page for an application, which the rating link opens on a desktop.
constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=";

using Milliseconds = std::chrono::duration<double, std::milli>;
// Loading work per frame: well inside a frame at 60 per second, so the loading screen stays smooth.
constexpr Milliseconds kLoadingBudgetPerFrame{4.0};

std::uint32_t FreshSeed() {
  std::random_device device;
  return device();
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  StreamLog log(err, err, options.verbose);
  std::string error;
  const char* assetsOverride = std::getenv("TWINPATH_ASSETS_DIR");
  const std::optional<std::filesystem::path> assetsDir =
      FindAssetsDir(RunningExecutable(), assetsOverride != nullptr ? assetsOverride : "", error);
  if (!assetsDir) {
    err << "twinpath: " << error << std::endl;
    return 4;
  }
  log.Debug("Pictures from " + assetsDir->string());

  // One copy per data directory: a second one would write the same saved game and records.
  const std::filesystem::path dataDir = options.dataDir.empty() ? UserDataDir() : options.dataDir;
  std::error_code dirError;
  std::filesystem::create_directories(dataDir, dirError);
  const InstanceLock running(dataDir / "twinpath.lock");
  if (running.takenByAnother()) {
    err << "twinpath: the game is already running with the data directory " << dataDir.string() << std::endl;
    return 5;
  }

  // The language first: the window's text takes the face of its script.
  std::unique_ptr<Preferences> prefs = OpenPreferences(dataDir, log);
  const std::filesystem::path wordsDir = FindWordsDir(*assetsDir, RunningExecutable());
  const bool hasCjkFace = !SdlText::FallbackFile(false).empty();
  const Words words = PlayerWords(wordsDir, *prefs, hasCjkFace, log);
  const std::vector<LanguageOption> languages = LanguageOptions(WordCatalogsIn(wordsDir), hasCjkFace);
  SdlText::PlayIn(words.language());
  log.Debug("Language " + words.language());

  SdlHostOptions hostOptions;
  hostOptions.fullscreen = options.fullscreen;
  hostOptions.screenshotDir = options.screenshotDir;
  hostOptions.redrawEveryFrame = options.redrawAlways;
  std::unique_ptr<SdlHost> host = SdlHost::Open(hostOptions, log, error);
  if (host == nullptr) {
    err << "twinpath: no display to open a window on (" << error
        << "); `twinpath --autoplay` plays without one" << std::endl;
    return 3;
  }

  SeededRandom random(options.seed.value_or(FreshSeed()));
  SystemClock clock;
  std::vector<SpriteSpec> catalogue = ArtCatalogue();
  std::vector<std::string> pictures;
  for (const SpriteSpec& entry : catalogue) pictures.push_back(entry.name);
  ArtSources artSources{.assetsDir = *assetsDir, .glyphs = TileGlyphs(), .largeGlyphs = LargeTileGlyphs()};
  // The tiles' sheet is made whole the first time any of its pictures is asked for.
  if (!artSources.glyphs.empty()) pictures.push_back(artSources.glyphs.begin()->first);
  SdlAssets assets(std::move(catalogue), std::move(artSources), host->PixelsPerUnit(), log);
  OfflineAdConfig adConfig = CheckedAdConfig(HouseAdConfig(kHouseAdLatency), log);
  adConfig.enabled = !options.noAds;
  OfflineAdService ads(adConfig, Engine::kDefaultCanvasSize);
  JsonLinesAnalytics analytics(dataDir / "analytics.jsonl", log, clock);
  StoreUrlScheme store(kStoreWebPage);

  Services services;
  services.log = &log;
  services.prefs = prefs.get();
  services.random = &random;
  services.clock = &clock;
  services.os = &host->os();
  services.input = &host->input();
  services.audio = &host->audio();
  services.assets = &assets;
  services.ads = &ads;
  services.analytics = &analytics;
  services.store = &store;
  services.words = &words;
  if (options.speak) prefs->SetInt(SpeechAnnouncer::kSpeakKey, *options.speak ? 1 : 0);
  SpeechAnnouncer speech(*prefs, log);
  services.announcer = &speech;
  services.languages = &languages;
  Platform platform(services);

  host->SetIcon(*assets.GetSprite("app/icon"));
  LaunchGame(platform);

  DebugLines debug([&host](Vec2 canvas) { return host->CanvasToWindow(canvas); });
  // The first scene is on screen: now the slower work (the audio device, the sounds, every picture),
  // a few steps between frames.
  LoadingSteps loading;
  std::chrono::steady_clock::time_point loadingStarted;
  Milliseconds longestLoadingStep{0};
  host->onFirstFrame = [&] {
    if (options.debugTiming) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      const auto unixNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
      out << "first-frame ms=" << ms << " unix-ns=" << unixNs << " renderer=" << host->rendererName() << std::endl;
    }
    loadingStarted = std::chrono::steady_clock::now();
    loading.Add([&host] { host->audio().OpenDevice(); });
    loading.Add([&host] {
      for (SoundClip& clip : SynthesizeSoundEffects()) host->audio().Register(std::move(clip));
    });
    // The music stays one step: made a bar per frame, the game's peak memory rose by several MB.
    loading.Add([&host] { host->audio().Register(SynthesizeMusicLoop()); });
    for (const std::string& name : pictures) loading.Add([&assets, &name] { assets.GetSprite(name); });
  };
  host->onFrame = [&](const FrameReport& report) {
    if (!loading.done()) {
      longestLoadingStep = std::max(longestLoadingStep, loading.RunFor(kLoadingBudgetPerFrame));
      if (loading.done() && options.debugTiming) {
        out << "loaded ms=" << Milliseconds(std::chrono::steady_clock::now() - loadingStarted).count()
            << " longest-step ms=" << longestLoadingStep.count() << " (sound device, sounds, pictures)" << std::endl;
      }
    }
    if (options.debugTiming) {
      out << "frame " << report.index << " update=" << report.updateMs << " draw=" << report.drawMs
          << " presented=" << (report.presented ? 1 : 0) << std::endl;
    }
    if (options.debugHint) {
      if (auto line = debug.Hint(platform.engine())) out << *line << std::endl;
    }
    if (options.debugObjects && report.presented) {
      for (const std::string& line : debug.Buttons(platform.engine())) out << line << std::endl;
    }
  };
  return host->Run(platform.engine());
}

}  // namespace twinpath
