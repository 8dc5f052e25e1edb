#pragma once

#include <chrono>
#include <filesystem>

#include "platform/log.h"
#include "platform/stored_preferences.h"

namespace twinpath {

// Preferences in one JSON file a person can read (see StoredPreferences). Every write replaces the
// file atomically (a temporary file of the process's own, flush, rename), so a kill at any moment
// leaves the old or the new file whole, and two processes never share a temporary; the temporaries
// that killed processes left are removed on opening. A file that is not a regular file (a directory,
// a device) is left alone and the store runs on memory.
class FilePreferences : public StoredPreferences {
 public:
  FilePreferences(std::filesystem::path file, Log& log);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// Removes "<file>.<pid>.tmp" beside `file` when no process `pid` runs and the temporary has not been
// touched for kStaleTemporaryAge (a copy of the game in another process namespace can look gone from
// here, but its temporary lives for milliseconds). One debug line for each removed.
void RemoveStaleTemporaries(const std::filesystem::path& file, Log& log);
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};

// The user's data directory for the game: $XDG_DATA_HOME/twinpath, else ~/.local/share/twinpath.
std::filesystem::path UserDataDir();

}  // namespace twinpath
