#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace twinpath {

// Callbacks called in the order they were added. Raising a list without listeners does nothing, and
// raising never fails. A raise calls the listeners present when it started: one added (or the list
// cleared) by a listener during the raise takes effect from the next raise.
template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) {
    if (listener) listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    // A copy of the shared handles, so listeners may change the list while we walk it.
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) (*listener)(args...);
  }

  void Clear() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  bool Empty() const { return listeners_.empty(); }

 private:
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace twinpath
