#pragma once

#include <string>

#include "platform/log.h"
#include "platform/memory_preferences.h"
#include "platform/web/browser_storage.h"

namespace twinpath {

// Preferences in a browser's storage under one key, as the same JSON object the preferences file
// holds. Every change writes the whole object. A text that cannot be read as that object is moved
// aside, under "<key>.corrupt-<time>", with an error line, and the store starts empty, as the file
// store does with its file.
class StoragePreferences : public MemoryPreferences {
 public:
  StoragePreferences(BrowserStorage& storage, std::string key, Log& log);

  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

 private:
  void Load();
  void Write();

  BrowserStorage& storage_;
  std::string key_;
  Log& log_;
};

}  // namespace twinpath
