#pragma once

#include <map>

#include "platform/log.h"
#include "platform/os.h"

namespace twinpath {

// The browser the page runs in: links open in a new tab; quitting leaves the page for the one before
// it, or closes it when it is the first (the back key on the bare main menu, as a phone's back leaves
// an app); a page cannot go to the background, so that request is a debug line. Text goes to the
// clipboard and the share sheet through the browser's promises: the answer comes later (Answer).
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
  void CopyText(std::string_view text, OfferDone done) override;
  bool CanShare() const override;
  void ShareText(std::string_view text, OfferDone done) override;

  // The browser's answer to offer `id` (0 done, 1 cancelled, 2 refused).
  void Answer(int id, int outcome);

 private:
  int Remember(OfferDone done);

  Log& log_;
  std::map<int, OfferDone> pending_;
  int nextId_ = 1;
};

}  // namespace twinpath
