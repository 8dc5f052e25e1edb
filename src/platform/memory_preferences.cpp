/*
 * Keeps integer and string settings in one map whose values can be either type. A setter replaces
 * whatever the key held, its type included, and a getter of the other type gives the default
 * instead of converting.
 */
#include "platform/memory_preferences.h"

namespace twinpath {

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Null when the key holds a string: after SetString("n", "5"), GetInt("n", 7) returns 7.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), Value(value));
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool MemoryPreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace twinpath
