/*
 * Places an object relative to its parent, works out whether it is active and keeps its place
 * among its siblings. Changes of activity and of parent are handed to the engine, whose root list
 * also serves as the sibling list of an object without a parent.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/engine.h"

namespace twinpath {

GameObject::GameObject(Engine* engine, ObjectRef ref, std::string name)
    : engine_(engine), ref_(ref), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Affine GameObject::LocalTransform() const {
  Vec2 origin = anchoredPosition;
  // For a parent 200 wide with pivot.x 0, x grows by 100: the way from its left edge to its
  // centre.
  if (parent_ != nullptr) {
    // Positions count from the parent's centre, wherever the parent's pivot is.
    origin.x += (0.5f - parent_->pivot.x) * parent_->size.x;
    origin.y += (0.5f - parent_->pivot.y) * parent_->size.y;
  }
  return Affine::Translation(origin) * Affine::Rotation(rotation) * Affine::Scale({localScale.x, localScale.y});
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes, since the engine needs the old effective state, which an
  // inactive ancestor can make false.
  const bool was = activeInHierarchy();
  active_ = active;
  engine_->OnActiveChanged(*this, was);
}

void GameObject::SetParent(GameObject* parent) { engine_->Reparent(*this, parent); }

void GameObject::SetAsLastSibling() {
  std::vector<GameObject*>& siblings = parent_ != nullptr ? parent_->children_ : engine_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  // Moving B in A, B, C gives A, C, B: the others keep their order.
  std::rotate(it, it + 1, siblings.end());
}

int GameObject::GetSiblingIndex() const {
  const std::vector<GameObject*>& siblings = parent_ != nullptr ? parent_->children_ : engine_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  engine_->QueueAwake(added);
}

}  // namespace twinpath
