/*
 * Declares a preference store whose contents last only as long as the object. Both value types
 * share one set of keys, and a subclass can reach the map directly.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace twinpath {

// Preferences kept in memory only.
class MemoryPreferences : public Preferences {
 public:
  using Value = std::variant<int, std::string>;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 protected:
  // The transparent std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace twinpath
