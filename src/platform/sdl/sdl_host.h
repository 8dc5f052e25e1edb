#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/frame_pacer.h"
#include "platform/geometry.h"
#include "platform/letterbox.h"
#include "platform/log.h"
#include "platform/sprite.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace twinpath {

class Engine;
class SdlAudio;
class SdlGamepads;
class SdlInput;
class SdlOs;
class SdlSceneRenderer;
class Input;
class Os;

struct SdlHostOptions {
  std::string title = "TwinPath";
  int width = 1280;  // window size in screen points before any fitting to the display
  int height = 720;
  bool fullscreen = false;
  std::filesystem::path screenshotDir;  // empty: F12 takes no screenshot
  bool redrawEveryFrame = false;        // for measuring: draw and present every frame at the full rate
};

// What one frame of the loop did.
struct FrameReport {
  std::uint64_t index = 0;
  double updateMs = 0.0;  // the engine's frame
  double drawMs = 0.0;    // listing and drawing the picture (zero when unchanged)
  bool presented = false;
};

// The window a player sees and the loop that runs the game in it: one resizable window with the
// canvas in it at the display's pixel density (shaped like the window between 4:3 and 21:9, letterboxed
// beyond), mouse and touch as clicks, the game's keys (game controllers played as the keyboard),
// F11 fullscreen, F12 a screenshot, focus changes, and the audio device. The loop is paced by the
// display (or a frame cap) and waits for events while nothing moves.
class SdlHost {
 public:
  // Opens the window; nothing, with `error` saying why, when there is no display.
  static std::unique_ptr<SdlHost> Open(const SdlHostOptions& options, Log& log, std::string& error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  Input& input();
  Os& os();
  SdlAudio& audio();
  // The renderer's name ("software", "opengl", ...).
  std::string rendererName() const;

  void SetIcon(const Sprite& icon);
  // Drawable pixels per canvas unit at the window's present size (art is rasterized for it).
  float PixelsPerUnit() const;
  // A canvas point in window coordinates (screen points from the window's top-left corner).
  Vec2 CanvasToWindow(Vec2 canvasPoint) const;
  // Saves the next presented frame as a PNG in the screenshot directory.
  void RequestScreenshot() { screenshotRequested_ = true; }

  // Called once, right after the first frame was presented (heavy work goes here, behind the
  // first scene), and after every frame.
  std::function<void()> onFirstFrame;
  std::function<void(const FrameReport&)> onFrame;

  // Runs frames until the window is closed or the game quits. Returns the process exit code.
  int Run(Engine& engine);

 private:
  SdlHost(const SdlHostOptions& options, Log& log);
  bool Create(std::string& error);
  // The display's renderer, or SDL's software one where it has none. False when the only
  // accelerated renderer is a software GL: the window is then made again without GL.
  bool ChooseRenderer();
  // Handles one event; true when it is input that the next frame should see at once.
  bool Handle(const SDL_Event& event, Engine& engine);
  // Waits up to `ms` (infinity: for good) for an event; false when none came.
  bool WaitForEvent(SDL_Event& event, double ms);
  void ClickAtWindowPoint(Engine& engine, float x, float y);
  // Tells the game of a change of focus, once per change: losing focus, being minimised and closing all
  // count as losing it.
  void ReportFocus(Engine& engine, bool focused);
  // The canvas takes the window's shape (within limits); the scene hears of every change.
  void FitShape(Engine& engine);
  Letterbox CurrentBox() const;
  Vec2 DrawablePixels() const;
  void SaveScreenshot();

  SdlHostOptions options_;
  Log& log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlGamepads> gamepads_;
  std::unique_ptr<SdlOs> os_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlSceneRenderer> scene_;
  FramePacer pacer_;
  Vec2 canvas_;
  bool quit_ = false;
  bool forceRedraw_ = true;
  bool screenshotRequested_ = false;
  int screenshotCount_ = 0;
  Vec2 pressAt_;
  bool pressed_ = false;
  bool focused_ = true;
  bool fullscreen_ = false;
  struct {
    int w = 0;
    int h = 0;
  } windowedSize_;
  bool minimised_ = false;
};

}  // namespace twinpath
