/*
 * Answers the game's questions to the system from public fields that a test sets beforehand, and
 * stores or counts each request in other fields for the test to read afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/os.h"

namespace twinpath {

// Records what the game asks of the operating system.
class HeadlessOs : public Os {
 public:
  PlatformKind Kind() const override { return kind; }
  std::string ApplicationId() const override { return applicationId; }
  // The URL is kept even when `urlsOpen` is false, so a refused link still shows up in
  // `openedUrls`.
  bool OpenUrl(std::string_view url) override {
    openedUrls.emplace_back(url);
    return urlsOpen;
  }
  // Whether a handler takes the URLs (a host without a browser: false).
  bool urlsOpen = true;
  void Quit() override { quitRequested = true; }
  void SendToBackground() override { ++sentToBackground; }
  bool SetClipboardText(std::string_view text) override {
    clipboard = text;
    return true;
  }
  bool CanShare() const override { return shareSheet; }
  // `done` runs before this returns, and after the text is stored, so the callback already finds
  // it in `shared`. `shareSheet` is not consulted here.
  void ShareText(std::string_view text, OfferDone done) override {
    shared = text;
    done(shareOutcome);
  }

  bool PrefersReducedMotion() const override { return reducedMotion; }
  bool PrefersHighContrast() const override { return highContrast; }

  PlatformKind kind = PlatformKind::Desktop;
  bool reducedMotion = false;
  bool highContrast = false;
  std::string applicationId = "com.twinpath.game";
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  int sentToBackground = 0;
  std::string clipboard;
  bool shareSheet = false;
  Offer shareOutcome = Offer::Done;
  std::string shared;
};

}  // namespace twinpath
