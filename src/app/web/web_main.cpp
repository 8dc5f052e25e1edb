// twinpath in a web page: the game on the browser family (canvas, Web Audio, localStorage), started
// by index.html once the atlas and the font are loaded. The page's query string takes the window's
// switches: ?seed=N, ?debug-objects, ?debug-hint, ?debug-timing, ?redraw-always, ?verbose, ?no-ads.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/art/game_sounds.h"
#include "app/game_start.h"
#include "app/house_ads.h"
#include "app/play/debug_lines.h"
#include "app/play/loading_steps.h"
#include "app/play/play_options.h"
#include "app/web/query_options.h"
#include "game/game_controller.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/language_choice.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"
#include "platform/store_url_scheme.h"
#include "platform/stream_log.h"
#include "platform/system_clock.h"
#include "platform/web/browser.h"
#include "platform/web/browser_storage.h"
#include "platform/web/built_in_words.h"
#include "platform/web/console_analytics.h"
#include "platform/web/storage_preferences.h"
#include "platform/web/web_assets.h"
#include "platform/web/web_host.h"

namespace twinpath {

namespace {

// The one localStorage key of the game's preferences (the same object as the window's prefs.json).
constexpr const char* kPreferencesKey = "twinpath.prefs";
// A house ad loads in this long, as a network's would.
constexpr double kHouseAdLatency = 0.8;
constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=";
// Loading work per frame: well inside a frame at 60 per second.
constexpr std::chrono::duration<double, std::milli> kLoadingBudgetPerFrame{4.0};

std::string TakeString(char* text) {
  std::string out = text != nullptr ? text : "";
  std::free(text);
  return out;
}

std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
  for (const SpriteSpec& entry : ArtCatalogue()) names.push_back(entry.name);
  return names;
}

// Everything the page's game needs, alive as long as the page.
struct WebGame {
  explicit WebGame(const PlayOptions& options)
      : options(options),
        log(std::cout, std::cerr, options.verbose),
        assets(TakeString(tp_atlas_json()), ArtCatalogue(), log),
        host(assets, log),
        prefs(storage, kPreferencesKey, log),
        random(options.seed.value_or(std::random_device{}())),
        ads(AdConfig(options, log), Engine::kDefaultCanvasSize),
        analytics(log),
        store(kStoreWebPage),
        words(PageWords(prefs, log)),
        platform(MakeServices()),
        debug([this](Vec2 canvas) { return host.CanvasToCss(canvas); }) {}

  static OfflineAdConfig AdConfig(const PlayOptions& options, Log& log) {
    OfflineAdConfig config = CheckedAdConfig(HouseAdConfig(kHouseAdLatency), log);
    config.enabled = !options.noAds;
    return config;
  }

  // The "Language" setting, else the browser's navigator.languages; the catalogs are built in.
  static Words PageWords(const Preferences& prefs, Log& log) {
    const LanguageSources sources{.language = TakeString(tp_languages()), .lcAll = "", .lcMessages = "", .lang = ""};
    const std::string code = ChooseLanguage(sources, prefs.GetString(kLanguageKey, ""), BuiltInLanguages(), log);
    return BuiltInWords(code, log).value_or(Words());
  }

  Services MakeServices() {
    Services services;
    services.log = &log;
    services.prefs = &prefs;
    services.random = &random;
    services.clock = &clock;
    services.os = &host.os();
    services.input = &host.input();
    services.audio = &host.audio();
    services.assets = &assets;
    services.ads = &ads;
    services.analytics = &analytics;
    services.store = &store;
    services.words = &words;
    services.announcer = &host.announcer();
    services.languages = &languages;
    return services;
  }

  void Start() {
    host.redrawEveryFrame = options.redrawAlways;
    LaunchGame(platform);
    host.keepTicking = [this] {
      const GameController* game = platform.engine().Find<GameController>();
      return game != nullptr && game->isPlaying && game->isTimerMode;
    };
    host.onFirstFrame = [this] {
      if (options.debugTiming) std::cout << "first-frame ms=" << tp_now_ms() << std::endl;
      // The first scene is on screen: now the sounds and every picture, a few steps between frames.
      loading.Add([this] {
        for (const SoundClip& clip : SynthesizeSoundEffects()) host.audio().Register(clip);
      });
      loading.Add([this] { host.audio().Register(SynthesizeMusicLoop()); });
      for (const std::string& name : pictures) loading.Add([this, &name] { assets.GetSprite(name); });
      loading.Add([this] { assets.Prepare(); });
    };
    host.onFrame = [this](const WebFrameReport& report) {
      if (!loading.done()) {
        loading.RunFor(kLoadingBudgetPerFrame);
        if (loading.done() && options.debugTiming) std::cout << "loaded ms=" << tp_now_ms() << std::endl;
      }
      if (options.debugTiming) {
        std::cout << "frame " << report.index << " update=" << report.updateMs << " draw=" << report.drawMs
                  << " presented=" << (report.presented ? 1 : 0) << std::endl;
      }
      if (options.debugHint) {
        if (auto line = debug.Hint(platform.engine())) std::cout << *line << std::endl;
      }
      if (options.debugObjects && report.presented) {
        for (const std::string& line : debug.Buttons(platform.engine())) std::cout << line << std::endl;
      }
      if (!loading.done()) host.Keep();
    };
    host.Run(platform.engine());
  }

  PlayOptions options;
  StreamLog log;
  WebAssets assets;
  WebHost host;
  LocalStorage storage;
  StoragePreferences prefs;
  SeededRandom random;
  SystemClock clock;
  OfflineAdService ads;
  ConsoleAnalytics analytics;
  StoreUrlScheme store;
  Words words;
  // Every built-in language; the page draws Japanese, Korean and Chinese with the browser's own faces.
  const std::vector<LanguageOption> languages = LanguageOptions(BuiltInLanguages(), true);
  Platform platform;
  DebugLines debug;
  LoadingSteps loading;
  const std::vector<std::string> pictures = PictureNames();
};

}  // namespace

}  // namespace twinpath

int main() {
  using namespace twinpath;
  std::string error;
  std::optional<PlayOptions> options = ParsePlayOptions(QueryArguments(TakeString(tp_query_string())), error);
  if (!options) {
    std::cerr << "twinpath: " << error << " in the page's address; playing without it" << std::endl;
    options = PlayOptions{};
  }
  if (options->debugTiming) std::cout << "started ms=" << tp_now_ms() << std::endl;
  // Lives as long as the page: the browser calls back into it after main returns.
  auto* game = new WebGame(*options);
  game->Start();
  return 0;
}
