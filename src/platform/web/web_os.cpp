#include "platform/web/web_os.h"

#include <string>

#include "platform/web/browser.h"

namespace twinpath {

// The page opens a new tab; whether a blocker stopped it is not reported back.
bool WebOs::OpenUrl(std::string_view url) {
  tp_open_url(std::string(url).c_str());
  return true;
}

void WebOs::Quit() {
  log_.Debug("Leaving the page");
  tp_leave_page();
}

// Asked each time: the visitor may change the system's setting while the page is open.
bool WebOs::PrefersReducedMotion() const { return tp_prefers_reduced_motion() != 0; }
bool WebOs::PrefersHighContrast() const { return tp_prefers_high_contrast() != 0; }

int WebOs::Remember(OfferDone done) {
  const int id = nextId_++;
  pending_.emplace(id, std::move(done));
  return id;
}

void WebOs::CopyText(std::string_view text, OfferDone done) { tp_copy_text(std::string(text).c_str(), Remember(std::move(done))); }

bool WebOs::CanShare() const { return tp_can_share() != 0; }

void WebOs::ShareText(std::string_view text, OfferDone done) { tp_share_text(std::string(text).c_str(), Remember(std::move(done))); }

void WebOs::Answer(int id, int outcome) {
  const auto found = pending_.find(id);
  if (found == pending_.end()) {
    log_.Error("An answer to an offer of text that was not made (" + std::to_string(id) + ") is ignored");
    return;
  }
  OfferDone done = std::move(found->second);
  pending_.erase(found);
  done(outcome == 0 ? Offer::Done : outcome == 1 ? Offer::Cancelled : Offer::Refused);
}

}  // namespace twinpath
