#pragma once

#include <cstdint>
#include <vector>

namespace twinpath {

class Engine;
class GameObject;

// The engine's table of objects: slot -> object and the slot's generation. A slot gets a new
// generation when its object is destroyed, so a reference made before counts as none. Kept apart
// from the Engine so that resolving a reference is an inline lookup (the board resolves every cell of
// its grid for each move search).
class ObjectTable {
 public:
  GameObject* Resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= entries_.size()) return nullptr;
    const Entry& entry = entries_[slot];
    return entry.generation == generation ? entry.object : nullptr;
  }

 private:
  friend class Engine;
  struct Entry {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Entry> entries_;
};

// A reference to a game object that counts as none once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const ObjectTable* table, std::uint32_t slot, std::uint32_t generation)
      : table_(table), slot_(slot), generation_(generation) {}

  // The object, or nullptr when there is none or it has been destroyed.
  GameObject* get() const { return table_ != nullptr ? table_->Resolve(slot_, generation_) : nullptr; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  friend class Engine;
  const ObjectTable* table_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace twinpath
