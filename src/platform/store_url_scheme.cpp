/*
 * Swaps the market prefix for the configured address; whatever follows the id, further parameters
 * included, is carried over unescaped.
 */
#include "platform/store_url_scheme.h"

namespace twinpath {

std::string StoreUrlScheme::Openable(std::string_view storeLink) const {
  if (webDetailsPrefix_.empty() || !storeLink.starts_with(kMarketDetails)) return std::string(storeLink);
  return webDetailsPrefix_ + std::string(storeLink.substr(kMarketDetails.size()));
}

}  // namespace twinpath
