#pragma once

#include <string>
#include <string_view>

namespace twinpath {

// Turns the store page's link, "market://details?id=<application id>", into an address this platform
// can open: a phone passes its store's scheme on as it is, a desktop opens the configured web page.
class StoreLink {
 public:
  virtual ~StoreLink() = default;
  virtual std::string Openable(std::string_view storeLink) const = 0;
};

}  // namespace twinpath
