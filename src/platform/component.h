#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/object_ref.h"

namespace twinpath {

class Engine;
class GameObject;
struct ScreenShape;

// Behaviour attached to a game object. The engine calls the lifecycle hooks:
//   Awake       once, when the object's construction (scene build or template copy) is complete;
//   OnEnable    after Awake when the object is active in the hierarchy, and each time it becomes so;
//   OnDisable   each time it stops being active in the hierarchy;
//   Start       once, before the first Update, the first frame the object is active;
//   Update      every frame while active;
//   OnApplicationFocus  when the application gains or loses focus (active objects only);
//   OnDestroy   when the object is destroyed;
//   OnResize    when the screen's shape changes (objects shown or not), parents before children: what
//               was placed or measured once is placed or measured again.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnDestroy() {}
  virtual void OnResize(const ScreenShape& /*shape*/) {}

  // Whether a click on the object lands on it (and does not reach what lies below).
  virtual bool IsRaycastTarget() const { return false; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  // Which per-frame hooks the concrete type overrides; the frame loop visits only those components.
  bool hasFrameHooks_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
};

// True when T overrides Start, Update or OnApplicationFocus (an inherited hook names Component).
template <class T>
constexpr bool HasFrameHooks() {
  return !std::is_same_v<decltype(&T::Start), void (Component::*)()> ||
         !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
         !std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>;
}

// A reference to a component that counts as none once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* component);  // defined in game_object.h
  Ref(T& component) : Ref(&component) {}

  T* get() const { return object_ ? component_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectRef object() const { return object_; }

  // Identity: two refs are equal when they name the same component (live or not).
  friend bool operator==(const Ref& a, const Ref& b) {
    return a.object_ == b.object_ && a.component_ == b.component_;
  }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace twinpath
