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

}  // namespace twinpath
