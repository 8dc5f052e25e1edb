#pragma once

#include <SDL.h>

#include "platform/log.h"
#include "platform/os.h"

namespace twinpath {

// The desktop the window runs on: URLs through the system's handler (never a shell), quitting ends
// the loop after the frame, sending to the background minimises the window.
class SdlOs : public Os {
 public:
  SdlOs(SDL_Window* window, Log& log) : window_(window), log_(log) {}

  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string ApplicationId() const override { return "com.twinpath.game"; }
  bool OpenUrl(std::string_view url) override;
  void Quit() override { quitRequested_ = true; }
  void SendToBackground() override { SDL_MinimizeWindow(window_); }
  bool SetClipboardText(std::string_view text) override;

  bool quitRequested() const { return quitRequested_; }

 private:
  SDL_Window* window_;
  Log& log_;
  bool quitRequested_ = false;
};

}  // namespace twinpath
