#include "platform/web/web_os.h"

#include <string>

#include "platform/web/browser.h"

namespace twinpath {

void WebOs::OpenUrl(std::string_view url) { tp_open_url(std::string(url).c_str()); }

}  // namespace twinpath
