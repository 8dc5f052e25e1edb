/*
 * Wires the in-memory services into one Platform and drives it frame by frame. Input is set first,
 * then a frame runs and sees it, then the one-frame input is cleared. The key helpers run that
 * frame themselves, while a click goes straight to the engine and leaves the frame to the caller.
 */
#include "platform/headless/headless_platform.h"

namespace twinpath {

HeadlessPlatform::HeadlessPlatform(unsigned seed, std::unique_ptr<Preferences> prefs, std::unique_ptr<AdService> ads,
                                   std::unique_ptr<Analytics> analytics)
    : prefs_(prefs != nullptr ? std::move(prefs) : std::make_unique<MemoryPreferences>()),
      random_(seed),
      ads_(ads != nullptr ? std::move(ads) : std::make_unique<RecordingAdService>()),
      analytics_(analytics != nullptr ? std::move(analytics) : std::make_unique<RecordingAnalytics>()) {
  Services services;
  services.log = &log_;
  services.prefs = prefs_.get();
  services.random = &random_;
  services.clock = &clock_;
  services.os = &os_;
  services.input = &input_;
  services.audio = &audio_;
  assets_.SetLog(&log_);
  services.assets = &assets_;
  services.ads = ads_.get();
  services.analytics = analytics_.get();
  services.store = &store_;
  services.announcer = &announcer_;
  platform_ = std::make_unique<Platform>(services);
}

// The platform (and with it every object) goes before the services it uses.
HeadlessPlatform::~HeadlessPlatform() { platform_.reset(); }

// Duration and clock are set before the engine's frame, so code in it reads the time at the
// frame's end. Clearing comes last, or a key would count again in the next frame.
void HeadlessPlatform::RunFrame(float dt) {
  input_.frameDuration = dt;
  clock_.Advance(dt);
  engine().Frame(dt);
  input_.EndFrame();
}

void HeadlessPlatform::RunFrames(int count, float dt) {
  for (int i = 0; i < count; ++i) RunFrame(dt);
}

void HeadlessPlatform::RunFor(float seconds, float dt) {
  double elapsed = 0.0;
  // The tolerance absorbs float rounding: 0.3f is slightly more than three times 0.1f, and would
  // otherwise cost a fourth frame. `dt` must be above zero for the loop to end.
  while (elapsed + 1e-5 < seconds) {
    RunFrame(dt);
    elapsed += dt;
  }
}

void HeadlessPlatform::PressBack(float dt) {
  input_.escapeReleased = true;
  RunFrame(dt);
}

void HeadlessPlatform::PressKey(Key key, float dt) {
  input_.pressed.insert(key);
  input_.released.insert(key);
  RunFrame(dt);
}

bool HeadlessPlatform::Click(Vec2 point) {
  input_.pointerUsed = true;  // seen by the next frame, as a window's click between two frames is
  return engine().Click(point);
}

bool HeadlessPlatform::ClickObject(const GameObject& object) { return Click(engine().WorldCenter(object)); }

}  // namespace twinpath
