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

}  // namespace twinpath
