#pragma once

#include <filesystem>

namespace twinpath {

// One running copy of the game per data directory: holds an exclusive lock on a file there for as
// long as it lives. A second copy does not get it and can say so instead of writing the same files.
// The system drops the lock with the process, however it ends.
class InstanceLock {
 public:
  explicit InstanceLock(const std::filesystem::path& file);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another copy holds the lock (or the file cannot be opened: then nothing can be shared).
  bool held() const { return held_; }
  // Another copy holds it.
  bool takenByAnother() const { return takenByAnother_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  bool takenByAnother_ = false;
};

}  // namespace twinpath
