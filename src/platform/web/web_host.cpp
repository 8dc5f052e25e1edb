#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/web/browser.h"

namespace twinpath {

namespace {

// A frame after a stall (a tab in the background) counts as this long at most.
constexpr double kLongestFrameMs = 500.0;
// A press and release this close (CSS pixels) is a tap, give or take a finger's wobble.
constexpr float kTapWobble = 24.0f;
// Pointer kinds as the page sends them.
constexpr int kPointerDown = 0, kPointerUp = 1;

// The page's safe-area insets (a notch, rounded corners) in CSS pixels: 0 left, 1 right, 2 top,
// 3 bottom; measured on a hidden probe padded by env(safe-area-inset-*).
EM_JS(double, tp_safe_inset, (int side), {
  var probe = document.getElementById('tp-safe-area');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'tp-safe-area';
    probe.setAttribute('aria-hidden', 'true');
    var s = probe.style;
    s.position = 'fixed';
    s.visibility = 'hidden';
    s.pointerEvents = 'none';
    s.paddingLeft = 'env(safe-area-inset-left, 0px)';
    s.paddingRight = 'env(safe-area-inset-right, 0px)';
    s.paddingTop = 'env(safe-area-inset-top, 0px)';
    s.paddingBottom = 'env(safe-area-inset-bottom, 0px)';
    document.body.appendChild(probe);
  }
  var style = getComputedStyle(probe);
  var value = [style.paddingLeft, style.paddingRight, style.paddingTop, style.paddingBottom][side];
  return parseFloat(value) || 0;
});

}  // namespace

WebHost* WebHost::current_ = nullptr;

WebHost::WebHost(const WebAssets& assets, Log& log) : os_(log), audio_(log), scene_(assets) {
  current_ = this;
  tp_setup();
  tp_listen();
  tp_gamepad_listen();
}

WebHost::~WebHost() {
  if (current_ == this) current_ = nullptr;
}

void WebHost::Run(Engine& engine) {
  engine_ = &engine;
  if (covers_.covered()) engine.NotifyFocus(false);  // upright from the start
  FitCanvas();
  frameAsked_ = true;
  tp_request_frame();
}

void WebHost::FitCanvas() {
  ratio_ = std::max(0.25, tp_pixel_ratio());
  const Vec2 css{static_cast<float>(tp_css_width()), static_cast<float>(tp_css_height())};
  const Vec2 pixels{static_cast<float>(std::lround(css.x * ratio_)), static_cast<float>(std::lround(css.y * ratio_))};
  if (pixels.x != pixels_.x || pixels.y != pixels_.y) {
    pixels_ = pixels;
    tp_resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    forceRedraw_ = true;  // a resized canvas is blank
    // The canvas takes the page's shape (within limits), keeping clear of a notch.
    const Insets safe{static_cast<float>(tp_safe_inset(0)), static_cast<float>(tp_safe_inset(1)),
                      static_cast<float>(tp_safe_inset(2)), static_cast<float>(tp_safe_inset(3))};
    if (engine_ != nullptr) engine_->SetScreenShape(ScreenShape::ForWindow(css, safe));
  }
}

Letterbox WebHost::CurrentBox() const {
  return Letterbox::Fit(engine_ != nullptr ? engine_->canvasSize() : Engine::kDefaultCanvasSize, pixels_);
}

Vec2 WebHost::CanvasToCss(Vec2 canvasPoint) const {
  const Vec2 p = CurrentBox().ToPixels(canvasPoint);
  return {static_cast<float>(p.x / ratio_), static_cast<float>(p.y / ratio_)};
}

void WebHost::Frame(double nowMs) {
  frameAsked_ = false;
  if (engine_ == nullptr) return;
  const double dtMs = lastFrameMs_ < 0.0 ? 0.0 : std::clamp(nowMs - lastFrameMs_, 0.0, kLongestFrameMs);
  lastFrameMs_ = nowMs;
  const auto dt = static_cast<float>(dtMs / 1000.0);
  WebFrameReport report;
  report.index = index_++;
  const double start = tp_now_ms();
  input_.SetFrameDuration(dt);
  engine_->Frame(dt);
  input_.EndFrame();
  const double updated = tp_now_ms();
  report.updateMs = updated - start;

  FitCanvas();
  const bool changed = scene_.Prepare(*engine_, CurrentBox(), pixels_);
  if (changed || forceRedraw_ || redrawEveryFrame) {
    scene_.Draw(forceRedraw_ || redrawEveryFrame);
    report.presented = true;
    forceRedraw_ = false;
  }
  report.drawMs = tp_now_ms() - updated;
  if (report.index == 0 && onFirstFrame) onFirstFrame();
  if (onFrame) onFrame(report);
  Schedule(dt, changed);
}

void WebHost::Schedule(float dt, bool changed) {
  TweenService::Outlook outlook = engine_->tweens().Look();
  if (!engine_->mainThread().Empty()) outlook.nextCallIn = 0.0f;
  const float wait = pacer_.AfterFrame(dt, hadInput_, changed, outlook);
  hadInput_ = false;
  const FramePacer::Rates& rates = pacer_.rates();
  const bool moving = outlook.animating || outlook.decorating || pacer_.busy() || redrawEveryFrame || keep_;
  if (moving && (wait <= rates.frameSeconds || redrawEveryFrame || keep_)) {
    keep_ = false;
    frameAsked_ = true;
    sleeping_ = false;
    tp_request_frame();
    return;
  }
  // Slower than every frame (decorations only), or nothing moves: a timer, or nothing at all.
  sleeping_ = true;
  float next = moving ? wait : outlook.nextCallIn;
  if (keepTicking && keepTicking()) next = std::min(next, rates.idleSeconds);
  if (std::isfinite(next)) {
    tp_frame_after(std::max(next, rates.frameSeconds) * 1000.0);
  } else {
    tp_cancel_timer();
  }
}

// An input while the loop sleeps: the time slept is handed to the engine first (delayed calls come
// due as they would have), so that what the input starts moves from its first frame on.
void WebHost::Wake() {
  hadInput_ = true;
  if (engine_ == nullptr || frameAsked_) return;
  if (sleeping_ && lastFrameMs_ >= 0.0) {
    const double now = tp_now_ms();
    const double slept = now - lastFrameMs_;
    if (slept > 1000.0 * pacer_.rates().frameSeconds) {
      input_.SetFrameDuration(static_cast<float>(slept / 1000.0));
      engine_->Frame(static_cast<float>(slept / 1000.0));
      input_.EndFrame();
      lastFrameMs_ = now;
    }
  }
  sleeping_ = false;
  tp_cancel_timer();
  frameAsked_ = true;
  tp_request_frame();
}

void WebHost::Pointer(int kind, float x, float y, bool primary) {
  if (engine_ == nullptr || !primary) return;
  if (kind == kPointerDown) {
    pressed_ = true;
    pressAt_ = {x, y};
    Wake();
    return;
  }
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (kind != kPointerUp || !wasPressed) return;
  if (std::hypot(x - pressAt_.x, y - pressAt_.y) >= kTapWobble) return;
  Wake();
  const Vec2 pixel{static_cast<float>(pressAt_.x * ratio_), static_cast<float>(pressAt_.y * ratio_)};
  const Letterbox box = CurrentBox();
  if (box.OnCanvas(pixel)) engine_->Click(box.ToCanvas(pixel));
}

bool WebHost::Key(std::string_view name, bool down, bool shift) {
  const std::optional<twinpath::Key> key = GameKey(name);
  if (!key) return false;
  input_.Take(*key, down, shift);
  Wake();
  return true;
}

void WebHost::Gamepad(std::uint32_t pressedBits, float axisX, float axisY, double nowMs) {
  const std::vector<KeyEvent> keys = gamepad_.Poll(pressedBits, axisX, axisY, nowMs);
  for (const KeyEvent& key : keys) input_.Take(key);
  if (!keys.empty()) Wake();
}

void WebHost::Cover(PageCover cover, bool on) {
  if (!covers_.Set(cover, on) || engine_ == nullptr) return;
  engine_->NotifyFocus(!covers_.covered());
  if (!covers_.covered()) forceRedraw_ = true;
  Wake();
}

void WebHost::OfferAnswered(int id, int outcome) {
  os_.Answer(id, outcome);
  Wake();  // the note under the buttons changed
}

void WebHost::Resized() {
  forceRedraw_ = true;
  Wake();
}

}  // namespace twinpath

// The page calls these (Module._tp_frame and so on) from its event listeners.
extern "C" {
EMSCRIPTEN_KEEPALIVE void tp_frame(double nowMs) {
  if (twinpath::WebHost* host = twinpath::WebHost::current()) host->Frame(nowMs);
}
EMSCRIPTEN_KEEPALIVE void tp_pointer(int kind, float x, float y, int primary) {
  if (twinpath::WebHost* host = twinpath::WebHost::current()) host->Pointer(kind, x, y, primary != 0);
}
// The page writes a key's name here before it calls tp_key.
char keyName[32];
EMSCRIPTEN_KEEPALIVE char* tp_key_name() { return keyName; }
EMSCRIPTEN_KEEPALIVE int tp_key(int down, int shift) {
  keyName[sizeof keyName - 1] = '\0';
  twinpath::WebHost* host = twinpath::WebHost::current();
  return host != nullptr && host->Key(keyName, down != 0, shift != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void tp_gamepad(unsigned pressedBits, float axisX, float axisY, double nowMs) {
  if (twinpath::WebHost* host = twinpath::WebHost::current()) host->Gamepad(pressedBits, axisX, axisY, nowMs);
}
// `cover` is a PageCover: 0 the page hidden, 1 the window without focus, 2 the portrait card, 3 a restart.
EMSCRIPTEN_KEEPALIVE void tp_cover(int cover, int on) {
  if (cover < 0 || cover > static_cast<int>(twinpath::PageCover::Restarting)) return;
  if (twinpath::WebHost* host = twinpath::WebHost::current()) host->Cover(static_cast<twinpath::PageCover>(cover), on != 0);
}
EMSCRIPTEN_KEEPALIVE void tp_offer_done(int id, int outcome) {
  if (twinpath::WebHost* host = twinpath::WebHost::current()) host->OfferAnswered(id, outcome);
}
EMSCRIPTEN_KEEPALIVE void tp_resized() {
  if (twinpath::WebHost* host = twinpath::WebHost::current()) host->Resized();
}
}
