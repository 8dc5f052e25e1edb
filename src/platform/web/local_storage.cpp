/*
 * Hands storage calls to the page's script, copying each view into a string because the C
 * interface needs terminated text.
 */
#include <cstdlib>
#include <string>

#include "platform/web/browser.h"
#include "platform/web/browser_storage.h"

namespace twinpath {

std::optional<std::string> LocalStorage::Get(std::string_view key) const {
  char* value = tp_storage_get(std::string(key).c_str());
  // Absence is kept distinct from a stored empty text.
  if (value == nullptr) return std::nullopt;
  std::string text(value);
  std::free(value);
  return text;
}

bool LocalStorage::Set(std::string_view key, std::string_view value) {
  return tp_storage_set(std::string(key).c_str(), std::string(value).c_str()) != 0;
}

void LocalStorage::Remove(std::string_view key) { tp_storage_remove(std::string(key).c_str()); }

}  // namespace twinpath
