#pragma once

#include <filesystem>

#include "platform/log.h"
#include "platform/memory_preferences.h"

namespace twinpath {

// Preferences backed by one JSON object (key to integer or string) in a file a person can read. Every
// write replaces the file atomically (a temporary file of the process's own, flush, rename), so a kill
// at any moment leaves the old or the new file whole, and two processes never share a temporary. A file that cannot be parsed, or that is larger or nested deeper
// than any the game writes (see JsonLimits; refused before it is parsed), is moved aside, an error is
// logged, and the store starts empty.
class FilePreferences : public MemoryPreferences {
 public:
  FilePreferences(std::filesystem::path file, Log& log);

  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  void Write();

  std::filesystem::path file_;
  Log& log_;
};

// The user's data directory for the game: $XDG_DATA_HOME/twinpath, else ~/.local/share/twinpath.
std::filesystem::path UserDataDir();

}  // namespace twinpath
