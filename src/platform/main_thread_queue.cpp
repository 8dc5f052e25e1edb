/*
 * Collects tasks under a mutex and runs them in batches outside it.
 */
#include "platform/main_thread_queue.h"

#include <utility>

namespace twinpath {

void MainThreadQueue::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the batch out first lets a running task call Post without deadlocking on the
    // non-recursive mutex.
    batch.swap(pending_);
  }
  for (auto& task : batch) task();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.empty();
}

}  // namespace twinpath
