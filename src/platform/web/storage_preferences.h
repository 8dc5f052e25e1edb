#pragma once

#include <string>

#include "platform/log.h"
#include "platform/stored_preferences.h"
#include "platform/web/browser_storage.h"

namespace twinpath {

// Preferences in a browser's storage under one key, as the same JSON object the preferences file
// holds (see StoredPreferences): a damaged text is copied aside under "<key>.corrupt-<time>". A
// storage that refuses a first small write on opening (private mode, storage turned off, full) is
// noted for the player at once; the game plays on from memory.
class StoragePreferences : public StoredPreferences {
 public:
  StoragePreferences(BrowserStorage& storage, std::string key, Log& log);
};

}  // namespace twinpath
