// Draws the game's motion and celebration at chosen moments, on a manual clock, through the window's
// own software renderer, and saves each moment as a PNG; then times the frames of a few slides as the
// window's loop draws them (only what changed), for the frame-time figure.
//   twinpath-feel-shots OUT_DIR        (needs a display: xvfb-run)

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/art/art_catalog.h"
#include "app/house_ads.h"
#include "app/scene_main.h"
#include "board/board.h"
#include "board/move_calculator.h"
#include "frontend/motion/tile_motion.h"
#include "game/game_controller.h"
#include "platform/ads/offline_ad_service.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_os.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_log.h"
#include "platform/headless/recording_analytics.h"
#include "platform/letterbox.h"
#include "platform/memory_preferences.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_scene_renderer.h"
#include "platform/seeded_random.h"
#include "platform/sdl/sdl_text.h"
#include "platform/store_url_scheme.h"
#include "platform/word_files.h"

namespace twinpath {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class Shots {
 public:
  Shots(SDL_Renderer* renderer, std::filesystem::path out, const Words* words = nullptr)
      : renderer_(renderer),
        out_(std::move(out)),
        random_(7),
        assets_(ArtCatalogue(),
                ArtSources{.assetsDir = TWINPATH_ASSETS_DIR, .glyphs = TileGlyphs(), .largeGlyphs = LargeTileGlyphs()},
                1.0f, log_),
        ads_(HouseAdConfig(0.0), Engine::kDefaultCanvasSize),
        scene_(renderer, log_) {
    Services services;
    services.log = &log_;
    services.prefs = &prefs_;
    services.random = &random_;
    services.clock = &clock_;
    services.os = &os_;
    services.input = &input_;
    services.audio = &audio_;
    services.assets = &assets_;
    services.ads = &ads_;
    services.analytics = &analytics_;
    services.store = &store_;
    services.words = words;
    platform_ = std::make_unique<Platform>(services);
    RegisterMainScene(engine());
  }
  ~Shots() { platform_.reset(); }

  Engine& engine() { return platform_->engine(); }
  Preferences& prefs() { return prefs_; }
  GameController& game() { return *engine().Find<GameController>(); }
  Board& board() { return *game().gameBoard; }

  // A fresh start of the game, without a saved game (Play would ask before replacing one).
  void Reload() {
    prefs_.SetString("SavedGameState", "");
    engine().LoadScene(kMainSceneName);
    Frame();
  }
  // One frame of the loop: the engine, then the changed parts drawn. Returns its milliseconds, update
  // and draw.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    input_.frameDuration = kFrame;
    clock_.Advance(kFrame);
    engine().Frame(kFrame);
    input_.EndFrame();
    const Letterbox box = Letterbox::Fit(engine().canvasSize(), {kWidth, kHeight});
    if (scene_.Prepare(engine(), box, {kWidth, kHeight})) scene_.Draw(false);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) Frame();
  }
  bool Click(std::string_view name) {
    GameObject* object = engine().FindObject(name);
    return object != nullptr && engine().Click(engine().WorldCenter(*object));
  }
  bool Tap(const Box& box) { return engine().Click(engine().WorldCenter(box.gameObject())); }
  void Save(const std::string& name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::filesystem::path file = out_ / (name + ".png");
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
        IMG_SavePNG(surface, file.string().c_str()) == 0) {
      std::cout << "shot " << file.string() << std::endl;
    } else {
      std::cerr << "shot " << file.string() << " failed: " << SDL_GetError() << std::endl;
    }
    SDL_FreeSurface(surface);
    SDL_RenderPresent(renderer_);
  }
  // Replaces the board with `cells` (15 x 8, row-major, -1 empty), as the tests do.
  void LoadBoard(const std::vector<int>& cells) {
    Board& b = board();
    b.ClearAll();
    b.SetUpGrid(8, 15);
    b.LoadFromList(cells);
    b.UpdateBoxesPosition();
    MoveCalculator::CheckMoveAvailable(b);
  }
  Box* TileAt(int x, int y) { return board().GetBoxInData(Point(x, y)); }
  // The connectable pair that `worth` rates highest (apart in cells as the second argument), or none.
  template <class Worth>
  std::pair<Box*, Box*> BestPair(Worth worth) {
    std::pair<Box*, Box*> best{nullptr, nullptr};
    int bestWorth = -1;
    for (const auto& list : board().quickSameTypeList) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
          Box* a = list[i].get();
          Box* c = list[j].get();
          if (!board().IsOnBoard(a) || !board().IsOnBoard(c) || !MoveCalculator::CheckBoxMatch(board(), *a, *c)) continue;
          const int w = worth(*a, *c, std::abs(a->pos.x - c->pos.x) + std::abs(a->pos.y - c->pos.y));
          if (w > bestWorth) {
            best = {a, c};
            bestWorth = w;
          }
        }
      }
    }
    return best;
  }
  // The longest line.
  std::pair<Box*, Box*> LongestPair() {
    return BestPair([](const Box&, const Box&, int apart) { return apart; });
  }
  // Rows slide right on level 3: a pair in two rows away from the right edge moves the tiles left of
  // it, the farther apart the longer the line.
  std::pair<Box*, Box*> SlidingPair() {
    return BestPair([](const Box& a, const Box& c, int apart) {
      return a.pos.x > 3 && c.pos.x > 3 && a.pos.y != c.pos.y ? 100 + apart : apart;
    });
  }
  void TapPair(std::pair<Box*, Box*> pair) {
    Tap(*pair.first);
    Tap(*pair.second);
  }
  // The board left with one pair, matched.
  void ClearLastPair() {
    std::vector<int> cells(120, -1);
    cells[0] = 0;
    cells[1] = 0;
    LoadBoard(cells);
    RunFor(0.1f);
    TapPair({TileAt(0, 0), TileAt(1, 0)});
  }

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path out_;
  MemoryLog log_;
  MemoryPreferences prefs_;
  SeededRandom random_;
  ManualClock clock_;
  HeadlessOs os_;
  HeadlessInput input_;
  HeadlessAudio audio_;
  SdlAssets assets_;
  OfflineAdService ads_;
  RecordingAnalytics analytics_;
  StoreUrlScheme store_{"https://example.invalid/twinpath"};
  SdlSceneRenderer scene_;
  std::unique_ptr<Platform> platform_;
};

void StartLevel(Shots& s, int level) {
  s.game().level = level - 1;
  s.game().NextLevel();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The records as a player meets them: a first game's record, a later one's, the daily in play, the
// questions, the rewarded video's card and the statistics.
void RecordShots(Shots& s) {
  for (const char* key : {"HighscoreNormal", "HighscoreTimer"}) s.prefs().SetInt(key, 0);
  s.Reload();
  s.Click("TimerButton");
  s.RunFor(1.0f);
  s.game().score = 480;
  s.game().timeCount = 0.02f;
  s.RunFor(1.0f);
  s.Save("records-01-first-record");
  s.Click("PopupTimedOut/RestartButton");
  s.RunFor(1.0f);
  s.game().score = 620;
  s.game().timeCount = 0.02f;
  s.RunFor(1.0f);
  s.Save("records-02-new-best");

  s.prefs().SetInt("HighscoreNormal", 800);
  s.Reload();
  s.Click("PlayButton");
  s.RunFor(1.0f);
  s.game().score = 900;
  s.ClearLastPair();
  s.RunFor(1.5f);
  s.Save("records-03-level-complete-best");

  s.Reload();
  s.Click("DailyButton");
  s.RunFor(1.5f);
  s.Save("records-04-daily-in-play");
  s.Click("PauseButton");
  s.RunFor(0.3f);
  s.Click("PopupPause/MainMenuButton");
  s.RunFor(0.5f);
  s.Save("records-05-leave-daily");
  s.Click("PopupConfirm/NewGameButton");
  s.RunFor(1.0f);
  s.Click("DailyButton");
  s.RunFor(0.5f);
  s.Save("records-06-daily-again");
  s.Click("PopupConfirm/NewGameButton");
  s.RunFor(1.0f);
  s.game().shuffleCount = 0;
  s.game().OnNoShuffle();
  s.RunFor(0.6f);
  s.Save("records-07-no-moves-left");
  s.Click("WatchVideoButton");
  s.RunFor(1.0f);
  s.Save("records-08-rewarded-video");
  s.RunFor(6.0f);
  s.Click("HouseAd/VideoClose");
  s.RunFor(1.0f);

  s.Click("PauseButton");
  s.RunFor(0.3f);
  s.Click("PopupPause/MainMenuButton");
  s.RunFor(0.3f);
  s.Click("PopupConfirm/NewGameButton");
  s.RunFor(1.0f);
  s.Save("records-09-menu-streak");
  s.Click("PlayButton");
  s.RunFor(1.0f);
  s.Click("PauseButton");
  s.RunFor(0.3f);
  s.Click("PopupPause/MainMenuButton");
  s.RunFor(1.0f);
  s.Click("PlayButton");
  s.RunFor(0.5f);
  s.Save("records-10-replace-question");
  s.Click("PopupConfirm/KeepButton");
  s.RunFor(0.3f);
  s.Click("MainMenu/StatsButton");
  s.RunFor(0.5f);
  s.Save("records-11-statistics-normal");
  s.Click("PopupStats/DailyTab");
  s.RunFor(0.3f);
  s.Save("records-12-statistics-daily");
  s.Click("PopupStats/CloseButton");
  s.RunFor(0.3f);
  s.Click("MainMenu/SettingsButton");
  s.RunFor(0.5f);
  s.Save("records-13-settings-aids");
  s.Click("PopupSettings/CloseButton");
}

// The menu, the settings, a level's end and the statistics in one language, as `words-<code>-*.png`.
// The window the shots are drawn in, on SDL's software renderer; closed when it goes.
struct ShotWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ShotWindow() {
    window = SDL_CreateWindow("TwinPath shots", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
    if (window == nullptr) {
      std::cerr << "twinpath-feel-shots: no window: " << SDL_GetError() << std::endl;
      return;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  ~ShotWindow() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
  }
  ShotWindow(const ShotWindow&) = delete;
  ShotWindow& operator=(const ShotWindow&) = delete;
};

int RunWords(const std::filesystem::path& out, const std::string& code, const std::filesystem::path& wordsDir) {
  MemoryLog log;
  const std::optional<Words> words = LoadWords(wordsDir, code, log);
  if (!words) {
    std::cerr << "twinpath-feel-shots: no catalog " << code << " in " << wordsDir.string() << std::endl;
    return 1;
  }
  SdlText::PlayIn(code);
  const ShotWindow shots;
  if (shots.window == nullptr) return 1;
  SDL_Renderer* renderer = shots.renderer;
  std::filesystem::create_directories(out);
  {
    Shots s(renderer, out, &*words);
    const std::string name = "words-" + code + "-";
    s.prefs().SetInt("HighscoreNormal", 12340);
    s.prefs().SetInt("HighscoreTimer", 8600);
    s.Reload();
    s.RunFor(0.5f);
    s.Save(name + "menu");
    s.Click("MainMenu/SettingsButton");
    s.RunFor(0.6f);
    s.Save(name + "settings");
    s.Reload();
    s.Click("PlayButton");
    s.RunFor(2.5f);
    s.game().score = 1230;
    s.ClearLastPair();
    s.RunFor(1.5f);
    s.Save(name + "level-complete");
    s.Click("PopupComplete/MainMenuButton");
    s.RunFor(0.6f);
    s.Click("MainMenu/StatsButton");
    s.RunFor(0.6f);
    s.Save(name + "statistics");
  }
  return 0;
}

// What every player meets: the hint and a selection side by side, the settings with reduced motion
// and the relaxed timer, the main menu's buttons, the relaxed timer's statistics.
void CalmShots(Shots& s) {
  s.Reload();
  s.Save("calm-01-menu-buttons");
  s.Click("PlayButton");
  s.RunFor(2.0f);
  s.Click("HintButton");
  s.RunFor(0.3f);
  const Box* hinted = s.board().hint1.get();
  for (const Ref<Box>& box : s.board().remainingBoxes) {
    if (hinted != nullptr && box.get() != hinted && box.get() != s.board().hint2.get() && box->pos.y == hinted->pos.y &&
        std::abs(box->pos.x - hinted->pos.x) <= 2 && box->boxID != hinted->boxID) {
      s.Tap(*box);
      break;
    }
  }
  s.RunFor(0.3f);
  s.Save("calm-02-hint-and-selection");
  s.Reload();
  s.Click("MainMenu/SettingsButton");
  s.RunFor(0.5f);
  s.Save("calm-03-settings");
  s.Click("PopupSettings/CloseButton");
  s.RunFor(0.3f);
  s.Click("MainMenu/StatsButton");
  s.RunFor(0.3f);
  s.Click("PopupStats/RelaxedTimerTab");
  s.RunFor(0.3f);
  s.Save("calm-04-statistics-relaxed");
  s.Click("PopupStats/CloseButton");

  // The high-contrast look, with a hint and a selection.
  s.prefs().SetInt("KEY_HIGH_CONTRAST", 1);
  s.Reload();
  s.Click("PlayButton");
  s.RunFor(2.0f);
  s.Click("HintButton");
  s.RunFor(0.3f);
  if (const Box* hinted = s.board().hint1.get()) {
    for (const Ref<Box>& box : s.board().remainingBoxes) {
      if (box.get() != hinted && box.get() != s.board().hint2.get() && box->boxID != hinted->boxID &&
          std::abs(box->pos.x - hinted->pos.x) + std::abs(box->pos.y - hinted->pos.y) == 2) {
        s.Tap(*box);
        break;
      }
    }
  }
  s.RunFor(0.3f);
  s.Save("calm-05-high-contrast");
  s.prefs().DeleteKey("KEY_HIGH_CONTRAST");
}

int Run(const std::filesystem::path& out) {
  const ShotWindow shots;
  if (shots.window == nullptr) return 1;
  SDL_Renderer* renderer = shots.renderer;
  std::filesystem::create_directories(out);
  int code = 0;
  {
    Shots s(renderer, out);
    s.prefs().SetInt("HighscoreNormal", 1230);
    s.prefs().SetInt("HighscoreTimer", 860);
    s.Reload();
    s.RunFor(0.5f);
    s.Save("feel-01-menu-records");

    // The rule banner of level 3, and its picture in the top bar.
    s.Click("PlayButton");
    StartLevel(s, 3);
    s.RunFor(0.5f);
    s.Save("feel-02-rule-banner");
    s.RunFor(1.5f);

    // A match: sparkles along the line; then the tiles sliding right into a gap.
    s.TapPair(s.LongestPair());
    s.RunFor(0.05f);
    s.Save("feel-03-match-sparkles");
    s.RunFor(0.8f);
    s.TapPair(s.SlidingPair());
    s.RunFor(0.25f);
    s.Save("feel-04-mid-slide");
    s.RunFor(0.5f);

    // A tap on another picture: the second tile shakes.
    Box* first = nullptr;
    Box* second = nullptr;
    for (const Ref<Box>& box : s.board().remainingBoxes) {
      if (first == nullptr) first = box.get();
      else if (second == nullptr && box->boxID != first->boxID && box->pos.x > first->pos.x + 2) second = box.get();
    }
    s.Tap(*first);
    s.Tap(*second);
    s.RunFor(0.03f);  // near the first swing's far end
    s.Save("feel-05-shake");
    s.RunFor(0.5f);
    s.Tap(*second);  // let it go

    // A hint: its brackets over the neighbours.
    s.Click("HintButton");
    s.RunFor(0.3f);
    s.Save("feel-06-hint-above-neighbours");

    // A shuffle: the tiles fly.
    s.Click("ShuffleButton");
    s.RunFor(0.2f);
    s.Save("feel-07-shuffle-flight");
    s.RunFor(0.5f);

    // The cleared board's moment, then the popup with a new record.
    s.game().score = 1500;
    s.ClearLastPair();
    s.RunFor(0.45f);
    s.Save("feel-08-clear-moment");
    s.RunFor(0.9f);
    s.Save("feel-09-new-best");

    // Timer mode: the seconds beside the bar.
    s.Reload();
    s.Click("TimerButton");
    s.RunFor(2.2f);
    s.game().timeCount = 47.3f;
    s.RunFor(0.1f);
    s.Save("feel-10-timer-seconds");

    // The victory.
    s.Reload();
    s.Click("PlayButton");
    StartLevel(s, 13);
    s.RunFor(2.0f);
    s.ClearLastPair();
    s.RunFor(0.7f);
    s.Save("feel-11-victory-moment");
    s.RunFor(1.3f);
    s.Save("feel-12-victory-popup");

    RecordShots(s);
    CalmShots(s);

    // Frame times while tiles slide: matches on level 3, each frame drawn as the window's loop draws
    // it (only what changed).
    s.Reload();
    s.Click("PlayButton");
    StartLevel(s, 3);
    s.RunFor(2.0f);
    std::vector<double> sliding;
    std::vector<double> all;
    for (int match = 0; match < 12; ++match) {
      const std::pair<Box*, Box*> pair = s.SlidingPair();
      if (pair.first == nullptr) break;
      s.TapPair(pair);
      const TileMotion& motion = *s.engine().Find<TileMotion>();
      for (int f = 0; f < 40; ++f) {
        const double ms = s.Frame();
        all.push_back(ms);
        bool moving = false;
        for (const Ref<Box>& box : s.board().remainingBoxes) moving = moving || motion.Moving(*box);
        if (moving) sliding.push_back(ms);
      }
    }
    std::sort(sliding.begin(), sliding.end());
    const double p95 = sliding.empty() ? 0.0 : sliding[sliding.size() * 95 / 100];
    std::printf("slide frames p95 %.2f ms\n", p95);
    std::printf("slide frames: %zu, update+draw median %.2f ms, max %.2f ms; every frame after a match: median %.2f ms, max %.2f ms\n",
                sliding.size(), Median(sliding), sliding.empty() ? 0.0 : *std::max_element(sliding.begin(), sliding.end()),
                Median(all), all.empty() ? 0.0 : *std::max_element(all.begin(), all.end()));
  }
  return code;
}

}  // namespace
}  // namespace twinpath

int main(int argc, char** argv) {
  const bool words = argc == 4 && std::string_view(argv[2]) == "--words";
  if (argc != 2 && !words) {
    std::cerr << "usage: twinpath-feel-shots OUT_DIR [--words CODE]" << std::endl;
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::cerr << "twinpath-feel-shots: " << SDL_GetError() << std::endl;
    return 1;
  }
  // The compiled catalogs beside the tool, as the window finds them in a build tree.
  const int code = words ? twinpath::RunWords(argv[1], argv[3], std::filesystem::path(argv[0]).parent_path() / "words")
                         : twinpath::Run(argv[1]);
  TTF_Quit();
  SDL_Quit();
  return code;
}
