#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twinpath {

// A browser's key-value storage of texts (localStorage): what survives a reload of the page.
class BrowserStorage {
 public:
  virtual ~BrowserStorage() = default;
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // False when the browser refuses (storage full or turned off).
  virtual bool Set(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;
};

// The page's localStorage.
class LocalStorage : public BrowserStorage {
 public:
  std::optional<std::string> Get(std::string_view key) const override;
  bool Set(std::string_view key, std::string_view value) override;
  void Remove(std::string_view key) override;
};

}  // namespace twinpath
