#pragma once

#include <cstddef>
#include <utility>

#include "platform/event.h"

namespace twinpath {

// An event of `Owner`: anyone may add and remove listeners, only the owner raises it.
template <class Owner, typename... Args>
class AdEvent {
 public:
  using Listener = typename ListenerList<Args...>::Listener;

  void Add(ListenerKey key, Listener listener) { listeners_.Add(key, std::move(listener)); }
  // Takes out the most recently added listener with this key.
  bool Remove(ListenerKey key) { return listeners_.Remove(key); }
  std::size_t Count() const { return listeners_.Count(); }

 private:
  friend Owner;
  void Raise(Args... args) const { listeners_.Raise(args...); }
  ListenerList<Args...> listeners_;
};

}  // namespace twinpath
