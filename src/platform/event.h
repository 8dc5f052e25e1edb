#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace twinpath {

// Who a listener is, so that it can be taken out again: the object it belongs to and its handler's
// name. Two listeners with equal keys are the same listener.
struct ListenerKey {
  const void* owner = nullptr;
  std::string_view handler;
  friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

// Callbacks called in the order they were added. Raising a list without listeners does nothing, and
// raising never fails. A raise calls the listeners present when it started: one added (or the list
// cleared) by a listener during the raise takes effect from the next raise.
template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { Add({}, std::move(listener)); }
  void Add(ListenerKey key, Listener listener) {
    if (listener) listeners_.push_back({key, std::make_shared<Listener>(std::move(listener))});
  }
  // Takes out the most recently added listener with this key; false when there is none (or the key
  // names no owner).
  bool Remove(ListenerKey key) {
    if (key.owner == nullptr) return false;
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (it->key == key) {
        listeners_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    // A copy of the shared handles, so listeners may change the list while we walk it.
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) (*entry.listener)(args...);
  }

  void Clear() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  bool Empty() const { return listeners_.empty(); }

 private:
  struct Entry {
    ListenerKey key;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> listeners_;
};

}  // namespace twinpath
