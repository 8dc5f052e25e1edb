#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/affine.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace twinpath {

// An object of the scene: an active flag, a UI rectangle (its RectTransform), a parent, ordered
// children and components. Created and destroyed only through the Engine.
//
// Rectangle: `anchoredPosition` is the pivot's position relative to the centre of the parent's
// rectangle, y up, in canvas units; the pivot is the rectangle's centre unless `pivot` says otherwise
// ((0, 0.5) = middle of the left edge). `rotation` is in degrees about the axis facing the viewer,
// counter-clockwise, relative to the parent (the same as absolute while no ancestor is turned).
// `localScale` multiplies the size of this rectangle and of everything below it.
//
// The object's own space has its origin at the pivot, y up; LocalTransform places it in the parent's
// own space: translate to the parent's centre plus `anchoredPosition`, turn by `rotation`, scale.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  ObjectRef ref() const { return ref_; }
  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Vec2 anchoredPosition;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0.0f;
  Vec3 localScale{1.0f, 1.0f, 1.0f};

  // The rectangle in the object's own space (lower-left corner relative to the pivot, unscaled).
  RectGeometry rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  Affine LocalTransform() const;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Attaches under `parent` (nullptr: the scene root), keeping the local layout values; becomes the
  // last sibling.
  void SetParent(GameObject* parent);
  // Moves to the end of the parent's child order: drawn last, on top of its siblings.
  void SetAsLastSibling();
  int GetSiblingIndex() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    owned->hasFrameHooks_ = HasFrameHooks<T>();
    Attach(std::move(owned));
    return component;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Survives the next scene loads (only valid on a root object).
  bool persistent() const { return persistent_; }

  // A cached layer: the renderer keeps a picture of this subtree and of what lies below it, made
  // again only when it changes. Children whose look changes from frame to frame (gliding, animated)
  // are drawn live over that picture.
  bool cachedLayer() const { return cachedLayer_; }
  void SetCachedLayer(bool cached) { cachedLayer_ = cached; }

 private:
  friend class Engine;
  GameObject(Engine* engine, ObjectRef ref, std::string name);
  void Attach(std::unique_ptr<Component> component);

  Engine* engine_;
  ObjectRef ref_;
  std::string name_;
  bool active_ = true;
  bool persistent_ = false;
  bool cachedLayer_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;  // its OnDisable/OnDestroy calls are running
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T>::Ref(T* component) {
  if (component != nullptr) {
    object_ = component->gameObject().ref();
    component_ = component;
  }
}

}  // namespace twinpath
