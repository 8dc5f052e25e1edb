#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace twinpath {

enum class PlatformKind { Android, IPhone, Desktop };

// The host operating system.
class Os {
 public:
  virtual ~Os() = default;
  virtual PlatformKind Kind() const = 0;
  virtual std::string ApplicationId() const = 0;
  // Opens a URL with the system's handler; never through a shell. False when no handler took it.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Asks the application to end after the current frame.
  virtual void Quit() = 0;
  // Android's moveTaskToBack(true); on a desktop, minimises the window.
  virtual void SendToBackground() = 0;
  // Puts `text` on the system clipboard; false when it could not (a host without one says so).
  virtual bool SetClipboardText(std::string_view text) {
    (void)text;
    return false;
  }

  // How an offer of text (to the clipboard, to the share sheet) ended: the player may have cancelled
  // the sheet, or the system refused.
  enum class Offer { Done, Cancelled, Refused };
  using OfferDone = std::function<void(Offer)>;
  // Puts `text` on the clipboard; `done` hears the outcome, perhaps later (a browser may ask first).
  virtual void CopyText(std::string_view text, OfferDone done) { done(SetClipboardText(text) ? Offer::Done : Offer::Refused); }
  // True where the system has a share sheet (a phone's) to offer text to.
  virtual bool CanShare() const { return false; }
  virtual void ShareText(std::string_view text, OfferDone done) {
    (void)text;
    done(Offer::Refused);
  }

  // The system asks for less motion (the page's `prefers-reduced-motion`). A desktop's own setting is
  // not cheap to read (a settings daemon), so there it is false.
  virtual bool PrefersReducedMotion() const { return false; }
  // The system asks for more contrast (the page's `prefers-contrast: more` or `forced-colors`); false
  // on a desktop, for the same reason.
  virtual bool PrefersHighContrast() const { return false; }
};

}  // namespace twinpath
