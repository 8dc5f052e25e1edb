#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/frame_pacer.h"
#include "platform/geometry.h"
#include "platform/letterbox.h"
#include "platform/log.h"
#include "platform/web/page_covers.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_gamepad.h"
#include "platform/web/web_input.h"
#include "platform/web/web_os.h"
#include "platform/web/web_scene_renderer.h"

namespace twinpath {

class Engine;
class WebAssets;

// What a frame did, for the debug lines and the measurements.
struct WebFrameReport {
  std::uint64_t index = 0;
  double updateMs = 0.0;
  double drawMs = 0.0;
  bool presented = false;
};

// The page's host: runs the engine one step per animation frame, draws what changed on the canvas,
// and turns the page's events into the engine's (a tap is a click at the canvas point under the
// finger, Escape and the back gesture the back key, and whatever covers play - a hidden page, a window
// without focus, the portrait card - the application's focus lost).
// While something moves it asks for the next animation frame; while nothing moves it schedules
// nothing but a timer for the next delayed call (and, while `keepTicking` says so, a slow tick for
// the components' per-frame work), and an input wakes it.
class WebHost {
 public:
  WebHost(const WebAssets& assets, Log& log);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  Input& input() { return input_; }
  Os& os() { return os_; }
  WebAudio& audio() { return audio_; }

  // Starts the frames; returns at once (the browser calls back).
  void Run(Engine& engine);
  // A canvas point in CSS pixels from the canvas element's top-left corner.
  Vec2 CanvasToCss(Vec2 canvasPoint) const;

  std::function<void()> onFirstFrame;
  std::function<void(const WebFrameReport&)> onFrame;
  // True while components need frames although nothing moves (a countdown).
  std::function<bool()> keepTicking;
  // The next frame comes at the full rate, although nothing moves (work cut into frames).
  void Keep() { keep_ = true; }
  // Every frame drawn whole at the full rate (for measuring).
  bool redrawEveryFrame = false;

  // The page's events (web/twinpath_library.js), in CSS pixels.
  void Frame(double nowMs);
  void Pointer(int kind, float x, float y, bool primary);
  // True when the key is one of the game's (the page then keeps it from the browser).
  bool Key(std::string_view name, bool down, bool shift);
  // A poll of the game controllers (web_gamepad.h).
  void Gamepad(std::uint32_t pressedBits, float axisX, float axisY, double nowMs);
  void Cover(PageCover cover, bool on);
  void OfferAnswered(int id, int outcome);
  void Resized();
  static WebHost* current() { return current_; }

 private:
  void Wake();
  void Schedule(float dt, bool changed);
  Letterbox CurrentBox() const;
  void FitCanvas();

  static WebHost* current_;
  WebInput input_;
  WebGamepad gamepad_;
  WebOs os_;
  WebAudio audio_;
  WebSceneRenderer scene_;
  FramePacer pacer_;
  Engine* engine_ = nullptr;
  Vec2 pixels_;
  double ratio_ = 1.0;
  double lastFrameMs_ = -1.0;
  std::uint64_t index_ = 0;
  bool frameAsked_ = false;  // an animation frame is on its way
  bool sleeping_ = false;    // no animation frame asked: at most a timer
  bool hadInput_ = true;
  bool forceRedraw_ = true;
  bool pressed_ = false;
  bool keep_ = false;
  Vec2 pressAt_;
  PageCovers covers_;
};

}  // namespace twinpath
