#pragma once

#include "platform/log.h"
#include "platform/os.h"

namespace twinpath {

// The browser the page runs in: links open in a new tab; a page cannot close itself or go to the
// background, so those requests are a debug line each.
class WebOs : public Os {
 public:
  explicit WebOs(Log& log) : log_(log) {}

  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string ApplicationId() const override { return "com.twinpath.game"; }
  void OpenUrl(std::string_view url) override;
  void Quit() override { log_.Debug("A web page does not quit: the game stays on its main menu"); }
  void SendToBackground() override { log_.Debug("A web page does not go to the background"); }

 private:
  Log& log_;
};

}  // namespace twinpath
