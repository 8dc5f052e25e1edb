#pragma once

#include <string>
#include <string_view>

#include "platform/store_link.h"

namespace twinpath {

// The store link as a platform opens it. With a web address configured (a desktop: the store's page
// for an application, ending where the application id goes), "market://details?id=X" becomes that
// address followed by X; without one (a phone), links pass unchanged to the system's store scheme.
class StoreUrlScheme : public StoreLink {
 public:
  static constexpr std::string_view kMarketDetails = "market://details?id=";

  explicit StoreUrlScheme(std::string webDetailsPrefix = {}) : webDetailsPrefix_(std::move(webDetailsPrefix)) {}
  std::string Openable(std::string_view storeLink) const override;

 private:
  std::string webDetailsPrefix_;
};

}  // namespace twinpath
