// The window's own loop with a game controller plugged in while it runs: SDL's dummy video driver, the
// game's main scene, and SDL's virtual controller pressed frame by frame from the loop's frame report.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/art/art_catalog.h"
#include "app/scene_main.h"
#include "frontend/keyboard/keyboard_play.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_assets.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_log.h"
#include "platform/headless/recording_ad_service.h"
#include "platform/headless/recording_analytics.h"
#include "platform/memory_preferences.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/virtual_pad.h"
#include "platform/seeded_random.h"
#include "platform/store_url_scheme.h"

namespace twinpath::testing {
namespace {

// SDL's dummy video driver for the test's time only (the play tests' other runs keep the display they
// have), and controllers heard without the focus, which the dummy driver's window never has.
class WindowWithoutDisplay {
 public:
  WindowWithoutDisplay() {
    if (const char* was = std::getenv("SDL_VIDEODRIVER")) was_ = was;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  ~WindowWithoutDisplay() {
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    if (was_) {
      setenv("SDL_VIDEODRIVER", was_->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }

 private:
  std::optional<std::string> was_;
};

TEST(PadWindow, AControllerPluggedInWhileTheWindowRunsPlaysTheGame) {
  WindowWithoutDisplay window;
  MemoryLog log;
  std::string error;
  SdlHostOptions options;
  options.width = 640;
  options.height = 360;
  std::unique_ptr<SdlHost> host = SdlHost::Open(options, log, error);
  ASSERT_NE(host, nullptr) << error;

  MemoryPreferences prefs;
  SeededRandom random(1);
  ManualClock clock;
  HeadlessAssets assets;
  assets.SetLog(&log);
  assets.SetCatalogue(ArtCatalogue());
  RecordingAdService ads;
  RecordingAnalytics analytics;
  StoreUrlScheme store("https://example.com/app?id=");
  // The window's own os, input and audio; the rest as the headless tests have them.
  Platform platform(Services{.log = &log, .prefs = &prefs, .random = &random, .clock = &clock, .os = &host->os(),
                             .input = &host->input(), .audio = &host->audio(), .assets = &assets, .ads = &ads,
                             .analytics = &analytics, .store = &store});
  Engine& engine = platform.engine();
  RegisterMainScene(engine);
  engine.LoadScene(kMainSceneName);

  std::optional<VirtualPad> pad;
  auto game = [&engine] { return engine.Find<GameController>(); };
  auto cursor = [&engine] { return engine.Find<KeyboardPlay>()->cursorCell(); };
  // What the player does after a frame, by the frame's index; the loop runs on until Quit.
  std::map<std::uint64_t, std::function<void()>> steps;
  struct Seen {
    bool playing = false;
    Point cursorAfterRight{-1, -1};
    int hintsBefore = -1;
    int hintsAfter = -1;
    bool paused = false;
    bool playingAfterUnplug = false;  // resumed, and no held key left behind pauses it again
  } seen;
  steps[2] = [&] { pad.emplace(); };
  steps[4] = [&] { pad->Hold(SDL_CONTROLLER_BUTTON_A, true); };
  steps[5] = [&] { pad->Hold(SDL_CONTROLLER_BUTTON_A, false); };
  steps[8] = [&] {
    seen.playing = game()->isPlaying;
    pad->Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  };
  steps[9] = [&] { pad->Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); };
  steps[11] = [&] {
    seen.cursorAfterRight = cursor();
    seen.hintsBefore = game()->hintCount;
    pad->Hold(SDL_CONTROLLER_BUTTON_X, true);
  };
  steps[12] = [&] { pad->Hold(SDL_CONTROLLER_BUTTON_X, false); };
  steps[14] = [&] {
    seen.hintsAfter = game()->hintCount;
    pad->Hold(SDL_CONTROLLER_BUTTON_START, true);
  };
  steps[15] = [&] { pad->Hold(SDL_CONTROLLER_BUTTON_START, false); };
  steps[17] = [&] {
    seen.paused = !game()->isPlaying;
    pad->Hold(SDL_CONTROLLER_BUTTON_START, true);  // Start again resumes
  };
  steps[18] = [&] { pad->Unplug(); };  // pulled out with Start still held
  steps[21] = [&] {
    seen.playingAfterUnplug = game()->isPlaying;
    host->os().Quit();
  };
  std::uint64_t frames = 0;
  host->onFrame = [&](const FrameReport& report) {
    frames = report.index;
    if (auto step = steps.find(report.index); step != steps.end()) step->second();
    if (report.index > 400) host->os().Quit();  // a step that never came: the checks below say which
  };
  EXPECT_EQ(host->Run(engine), 0);

  EXPECT_LT(frames, 400u);
  EXPECT_TRUE(seen.playing) << "A on the main menu pressed Play";
  EXPECT_EQ(seen.cursorAfterRight, Point(8, 4)) << "the d-pad moved the cursor from the board's middle";
  EXPECT_GE(seen.hintsBefore, 1);
  EXPECT_EQ(seen.hintsAfter, seen.hintsBefore - 1) << "X showed the hint";
  EXPECT_TRUE(seen.paused) << "Start paused";
  EXPECT_TRUE(seen.playingAfterUnplug);
  EXPECT_EQ(log.CountDebug("Game controller connected: Virtual Controller"), 1);
  EXPECT_EQ(log.CountDebug("Game controller disconnected: Virtual Controller"), 1);
}

}  // namespace
}  // namespace twinpath::testing
