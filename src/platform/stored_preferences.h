#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/memory_preferences.h"

namespace twinpath {

// Where the preferences' one JSON text is kept: a file, a browser's storage.
class PreferencesMedium {
 public:
  virtual ~PreferencesMedium() = default;

  struct Stored {
    std::optional<std::string> text;  // none: nothing is stored yet
    std::string fault;                // something is there but cannot be read at all: left alone
  };
  virtual Stored Read() = 0;
  // Replaces the stored text; false with why when it cannot.
  virtual bool Write(const std::string& text, std::string& error) = 0;
  // Moves the stored text to `name`, for a person to look at.
  virtual bool MoveAside(const std::string& name, std::string& error) = 0;
  virtual bool Exists(const std::string& name) const = 0;
  // The store's own name (the file's path, the storage key): the name its copies are named after.
  virtual std::string Name() const = 0;
  // How log lines call it: "file /x/prefs.json", "storage \"twinpath.prefs\"".
  virtual std::string Describe() const = 0;
  // What the player is told when writes fail: the file, or nothing for a browser's storage.
  virtual std::string WhereNotSaved() const = 0;
};

// Preferences kept as one JSON object (key to integer or string) in a medium. Every change writes the
// whole object, or once at the end of a batch (BeginChanges). A damaged text is read as far as it
// goes (every member before the damage that parses whole, see ReadPreferencesJson), copied aside
// whole under "<name>.corrupt-<time>" and the part that was read is written back; the damage and a
// refused write are each logged, and noted once for the player (TakeProblems).
class StoredPreferences : public MemoryPreferences {
 public:
  StoredPreferences(std::unique_ptr<PreferencesMedium> medium, Log& log);

  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  std::vector<StoreProblem> TakeProblems() override;
  void BeginChanges() override;
  void EndChanges() override;

 protected:
  // Notes a problem for the player, unless one of its kind was noted already this run.
  void Report(StoreProblem problem);

 private:
  void Load();
  void Changed();
  void Write();

  std::unique_ptr<PreferencesMedium> medium_;
  Log& log_;
  int batches_ = 0;
  bool unwritten_ = false;
  std::vector<StoreProblem> problems_;
  std::vector<StoreProblem::Kind> reported_;
};

}  // namespace twinpath
