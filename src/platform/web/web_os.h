#pragma once

#include "platform/log.h"
#include "platform/os.h"

namespace twinpath {

// The browser the page runs in: links open in a new tab; quitting leaves the page for the one before
// it (the back key on the bare main menu, as a phone's back leaves an app); a page cannot go to the
// background, so that request is a debug line.
class WebOs : public Os {
 public:
  explicit WebOs(Log& log) : log_(log) {}

  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string ApplicationId() const override { return "com.twinpath.game"; }
  bool OpenUrl(std::string_view url) override;
  void Quit() override;
  void SendToBackground() override { log_.Debug("A web page does not go to the background"); }
  bool PrefersReducedMotion() const override;
  bool PrefersHighContrast() const override;

 private:
  Log& log_;
};

}  // namespace twinpath
