#pragma once

#include <functional>
#include <utility>

namespace twinpath {

class Engine;
class GameObject;

// A template from which objects are created: each Instantiate builds a fresh, identical copy of the
// object tree and returns its root component. The builder only constructs and fills fields; the
// copy's Awake and OnEnable run when Engine::Instantiate returns.
template <class T>
class Prefab {
 public:
  using Builder = std::function<T&(Engine&)>;

  Prefab() = default;
  explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(builder_); }
  T& Build(Engine& engine) const { return builder_(engine); }

 private:
  Builder builder_;
};

}  // namespace twinpath
