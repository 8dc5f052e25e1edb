#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace twinpath {

// Work handed to the main loop from any thread (an ad network's callbacks, for one). The engine runs
// it at the start of its next frame, in the order it was posted; work posted while that runs waits for
// the frame after.
class MainThreadQueue {
 public:
  void Post(std::function<void()> task);
  // Runs what was posted before the call. Main thread only.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace twinpath
