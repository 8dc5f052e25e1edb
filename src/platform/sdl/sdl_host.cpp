#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <iostream>
#include <limits>
#include <thread>

#include "platform/engine.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_os.h"
#include "platform/sdl/sdl_scene_renderer.h"

namespace twinpath {

namespace {

using SteadyClock = std::chrono::steady_clock;

double Milliseconds(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A frame after a long stall (a dragged window, a debugger) counts as this long at most.
constexpr float kLongestFrame = 0.5f;
// With a game controller open, the loop looks for events this often while it waits.
constexpr double kControllerPollMs = 10.0;

// True when the accelerated renderer draws with a software OpenGL (no GPU): SDL's own software
// renderer is then faster and far lighter in memory.
bool IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  if (name == nullptr) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
         text.find("Software") != std::string::npos;
}

// Linux exposes GPUs as /dev/dri/card* or renderD*; elsewhere, assume there is one.
bool HasGpuDevice() {
#ifdef __linux__
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec) && !std::filesystem::is_empty("/dev/dri", ec);
#else
  return true;
#endif
}

}  // namespace

SdlHost::SdlHost(const SdlHostOptions& options, Log& log)
    : options_(options), log_(log), canvas_(Engine::kDefaultCanvasSize) {}

std::unique_ptr<SdlHost> SdlHost::Open(const SdlHostOptions& options, Log& log, std::string& error) {
  std::unique_ptr<SdlHost> host(new SdlHost(options, log));
  if (!host->Create(error)) return nullptr;
  return host;
}

bool SdlHost::Create(std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  // With no display SDL falls back to drawing off screen, where no player sees the window.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && asked == nullptr &&
      (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    error = "SDL found only its " + std::string(driver) + " video driver";
    return false;
  }
  int width = options_.width, height = options_.height;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // A window that fits the display, keeping the canvas's shape.
    const float fit = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(width),
                                0.95f * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = static_cast<int>(static_cast<float>(width) * fit);
    height = static_cast<int>(static_cast<float>(height) * fit);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  fullscreen_ = options_.fullscreen;
  auto createWindow = [&] {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    return window_ != nullptr;
  };
  if (!createWindow()) {
    error = SDL_GetError();
    return false;
  }
  if (!ChooseRenderer()) {
    // The software GL goes with its window: a new window without GL keeps those libraries out.
    SDL_DestroyWindow(window_);
    SDL_GL_UnloadLibrary();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!createWindow()) {
      error = SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  input_ = std::make_unique<SdlInput>();
  gamepads_ = std::make_unique<SdlGamepads>(log_, [this](const KeyEvent& key) { input_->Take(key); });
  gamepads_->Start();
  os_ = std::make_unique<SdlOs>(window_, log_);
  audio_ = std::make_unique<SdlAudio>(log_);
  scene_ = std::make_unique<SdlSceneRenderer>(renderer_, log_);
  FramePacer::Rates rates;
  if (options_.redrawEveryFrame) rates.idleSeconds = rates.decorationSeconds = rates.frameSeconds;
  pacer_ = FramePacer(rates);
  return true;
}

bool SdlHost::ChooseRenderer() {
  // SDL_RENDER_DRIVER, when set, is SDL's to honour. Without a GPU (no DRI device) any GL would be
  // a software one: SDL's software renderer is used straight away.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked != nullptr && std::string_view(asked) == "software" && SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) {
    // SDL would otherwise present the software picture through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (asked == nullptr && !HasGpuDevice()) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return true;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && IsSoftwareGl(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return false;
  }
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  return true;
}

SdlHost::~SdlHost() {
  gamepads_.reset();
  scene_.reset();
  audio_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Input& SdlHost::input() { return *input_; }
Os& SdlHost::os() { return *os_; }
SdlAudio& SdlHost::audio() { return *audio_; }

std::string SdlHost::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

void SdlHost::SetIcon(const Sprite& icon) {
  const Sprite& source = icon.sheet != nullptr ? *icon.sheet : icon;
  if (source.pixels.empty() || source.width <= 0 || source.height <= 0) return;
  const SpriteRegion r = icon.sheet != nullptr ? icon.region : SpriteRegion{0, 0, icon.width, icon.height};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (surface == nullptr) return;
  for (int y = 0; y < r.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < r.width; ++x) {
      const int sx = r.x + x, sy = r.y + y;
      row[x] = (sx < source.width && sy < source.height)
                   ? source.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width) +
                                   static_cast<std::size_t>(sx)]
                   : 0u;
    }
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

Vec2 SdlHost::DrawablePixels() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Letterbox SdlHost::CurrentBox() const { return Letterbox::Fit(canvas_, DrawablePixels()); }

float SdlHost::PixelsPerUnit() const { return CurrentBox().scale; }

Vec2 SdlHost::CanvasToWindow(Vec2 canvasPoint) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Vec2 pixels = DrawablePixels();
  const Vec2 p = CurrentBox().ToPixels(canvasPoint);
  // High-density displays have more drawable pixels than window points.
  const float kx = pixels.x > 0 ? static_cast<float>(ww) / pixels.x : 1.0f;
  const float ky = pixels.y > 0 ? static_cast<float>(wh) / pixels.y : 1.0f;
  return {p.x * kx, p.y * ky};
}

void SdlHost::ClickAtWindowPoint(Engine& engine, float x, float y) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Vec2 pixels = DrawablePixels();
  const Vec2 pixel{x * (ww > 0 ? pixels.x / static_cast<float>(ww) : 1.0f),
                   y * (wh > 0 ? pixels.y / static_cast<float>(wh) : 1.0f)};
  const Letterbox box = CurrentBox();
  if (!box.OnCanvas(pixel)) return;  // on a bar
  engine.Click(box.ToCanvas(pixel));
}

bool SdlHost::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      return true;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          ReportFocus(engine, true);
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          ReportFocus(engine, false);
          return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          ReportFocus(engine, false);
          return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          forceRedraw_ = true;
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          FitShape(engine);
          forceRedraw_ = true;
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
          forceRedraw_ = true;
          return true;
        default:
          return false;
      }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      pressed_ = true;
      input_->NotePointer();
      pressAt_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !pressed_) return false;
      pressed_ = false;
      // A tap: released where it was pressed, give or take a little wobble.
      if (std::hypot(static_cast<float>(event.button.x) - pressAt_.x, static_cast<float>(event.button.y) - pressAt_.y) <
          24.0f) {
        ClickAtWindowPoint(engine, pressAt_.x, pressAt_.y);
      }
      return true;
    case SDL_FINGERUP: {
      input_->NotePointer();
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      ClickAtWindowPoint(engine, event.tfinger.x * static_cast<float>(ww), event.tfinger.y * static_cast<float>(wh));
      return true;
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        // The host's own record of the state: SDL's flags may say fullscreen before the desktop has
        // made it so, and then F11 would never come back.
        fullscreen_ = !fullscreen_;
        if (fullscreen_) SDL_GetWindowSize(window_, &windowedSize_.w, &windowedSize_.h);
        if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
          log_.Error(std::string("Fullscreen cannot be changed: ") + SDL_GetError());
          fullscreen_ = !fullscreen_;
        } else if (!fullscreen_ && windowedSize_.w > 0) {
          // Back to the size the window had, whatever the desktop made of the fullscreen.
          SDL_SetWindowSize(window_, windowedSize_.w, windowedSize_.h);
        }
        forceRedraw_ = true;
        return true;
      }
      if (event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) {
        RequestScreenshot();
        return true;
      }
      return input_->Take(event.key);
    case SDL_KEYUP:
      return input_->Take(event.key);
    default:
      return gamepads_->Take(event);
  }
}

// SDL waits for a game controller's input by polling it every millisecond. With one open the loop looks
// for events every kControllerPollMs instead: a hundred wake-ups a second rather than a thousand.
bool SdlHost::WaitForEvent(SDL_Event& event, double ms) {
  if (gamepads_->count() == 0) {
    if (!std::isfinite(ms)) return SDL_WaitEvent(&event) != 0;
    return SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(ms))) != 0;
  }
  if (SDL_PollEvent(&event) != 0) return true;
  SDL_Delay(static_cast<Uint32>(std::clamp(ms, 1.0, kControllerPollMs)));
  return SDL_PollEvent(&event) != 0;
}

void SdlHost::ReportFocus(Engine& engine, bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  engine.NotifyFocus(focused);
}

void SdlHost::SaveScreenshot() {
  screenshotRequested_ = false;
  if (options_.screenshotDir.empty()) {
    log_.Debug("No screenshot: start with --screenshot-dir DIR");
    return;
  }
  const Vec2 pixels = DrawablePixels();
  const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.screenshotDir, ec);
  char name[32];
  std::snprintf(name, sizeof name, "shot-%03d.png", ++screenshotCount_);
  const std::filesystem::path file = options_.screenshotDir / name;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
      IMG_SavePNG(surface, file.string().c_str()) == 0) {
    std::cout << "screenshot " << file.string() << std::endl;
  } else {
    log_.Error("Screenshot " + file.string() + " failed: " + SDL_GetError());
  }
  SDL_FreeSurface(surface);
}

void SdlHost::FitShape(Engine& engine) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  engine.SetScreenShape(ScreenShape::ForWindow({static_cast<float>(w), static_cast<float>(h)}));
  canvas_ = engine.canvasSize();
}

int SdlHost::Run(Engine& engine) {
  FitShape(engine);
  auto last = SteadyClock::now();
  std::uint64_t index = 0;
  bool hadInput = true;
  while (!quit_) {
    // Minimised, nothing is seen and nothing may run: the loop waits for the window to come back, and
    // the frame after counts none of the wait.
    if (minimised_) {
      SDL_Event event;
      if (WaitForEvent(event, std::numeric_limits<double>::infinity())) Handle(event, engine);
      last = SteadyClock::now();
      continue;
    }
    const auto frameStart = SteadyClock::now();
    const float dt = std::min(kLongestFrame, std::chrono::duration<float>(frameStart - last).count());
    last = frameStart;

    FrameReport report;
    report.index = index++;
    input_->SetFrameDuration(dt);
    gamepads_->Advance(dt);
    engine.Frame(dt);
    input_->EndFrame();
    const auto updated = SteadyClock::now();
    report.updateMs = Milliseconds(updated - frameStart);

    const bool changed = scene_->Prepare(engine, CurrentBox(), DrawablePixels());
    if (changed || forceRedraw_ || screenshotRequested_ || options_.redrawEveryFrame) {
      scene_->Draw(forceRedraw_ || options_.redrawEveryFrame);
      if (screenshotRequested_) SaveScreenshot();
      report.drawMs = Milliseconds(SteadyClock::now() - updated);
      SDL_RenderPresent(renderer_);
      report.presented = true;
      forceRedraw_ = false;
    } else {
      report.drawMs = Milliseconds(SteadyClock::now() - updated);
    }
    if (report.index == 0 && onFirstFrame) onFirstFrame();
    if (onFrame) onFrame(report);
    if (os_->quitRequested()) quit_ = true;
    if (quit_) break;

    // Sleep until the next frame is due, or until input arrives.
    TweenService::Outlook outlook = engine.tweens().Look();
    // Work posted for the main loop runs at the next frame: it is due now. (Work posted from another
    // thread during the wait is picked up by the next wake, at most an idle tick later.)
    if (!engine.mainThread().Empty()) outlook.nextCallIn = 0.0f;
    // A held direction of a controller repeats on time, as a held arrow does.
    const float wait = std::min(pacer_.AfterFrame(dt, hadInput, changed, outlook), gamepads_->NextRepeatIn());
    hadInput = false;
    const auto due = frameStart + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(wait));
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) hadInput = Handle(event, engine) || hadInput;
    while (!hadInput && !quit_) {
      const double left = Milliseconds(due - SteadyClock::now());
      if (left <= 0.0) break;
      if (WaitForEvent(event, left)) {
        hadInput = Handle(event, engine) || hadInput;
        while (SDL_PollEvent(&event) != 0) hadInput = Handle(event, engine) || hadInput;
      }
    }
  }
  // Closing or quitting: the game hears of it as of a lost focus, and saves as it stands.
  ReportFocus(engine, false);
  return 0;
}

}  // namespace twinpath
