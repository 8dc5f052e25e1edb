#pragma once

#include <cstdint>

namespace twinpath {

class Engine;
class GameObject;

// A reference to a game object that counts as none once the object is destroyed
// (generation-checked slot in the engine's object table).
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Engine* engine, std::uint32_t slot, std::uint32_t generation)
      : engine_(engine), slot_(slot), generation_(generation) {}

  // The object, or nullptr when there is none or it has been destroyed.
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace twinpath
