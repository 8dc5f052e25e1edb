#pragma once

#include <string>

namespace twinpath {

// What the place the preferences are kept in could not do, for the player to be told once: the
// store notes it, the screens ask for it (Preferences::TakeProblems).
struct StoreProblem {
  enum class Kind {
    // The stored text was damaged: every member before the damage was kept, and the whole text was
    // copied to `where` (a file's path, a storage key).
    UnreadableCopied,
    // The same, but no copy of the damaged text could be made beside the store `where`.
    UnreadableNotCopied,
    // The store refuses to write: the game plays on from memory. `where` is the file that cannot be
    // written, empty for a browser's storage.
    NotSaved,
  };
  Kind kind = Kind::NotSaved;
  std::string where;

  friend bool operator==(const StoreProblem&, const StoreProblem&) = default;
};

}  // namespace twinpath
