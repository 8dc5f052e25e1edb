#pragma once

#include <string>
#include <string_view>

namespace twinpath {

// Key-value store of integers and strings that outlives the application.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace twinpath
