#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/geometry.h"
#include "platform/main_thread_queue.h"
#include "platform/prefab.h"
#include "platform/screen_shape.h"
#include "platform/tween.h"

namespace twinpath {

// The component model: owns every game object, runs the lifecycle hooks, the frame loop and scenes.
//
// A frame (Frame(dt)) runs, in this order:
//   0. the work posted to the main-thread queue;
//   1. pending Awake/OnEnable of objects created since the last frame;
//   2. Start of every active component that has not started;
//   3. Update of every active component, in creation order;
//   4. the tweening service's update with dt;
//   5. deferred destruction (Destroy), then a scene load requested during the frame.
// Objects created during a frame get their first Start/Update in the next frame.
class Engine {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Creates an empty, active object under `parent` (nullptr: the scene root). Its components' Awake
  // and OnEnable run at the end of the current scene build or template copy, or at the next frame.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

  // Creates a copy of `prefab` and runs its Awake/OnEnable before returning.
  template <class T>
  T& Instantiate(const Prefab<T>& prefab) {
    // Only the copy's components wake here: objects of a scene still being built wait for its end.
    const std::size_t mark = pendingAwake_.size();
    ++buildDepth_;
    T& root = prefab.Build(*this);
    --buildDepth_;
    RunPendingAwakeFrom(mark);
    return root;
  }

  // Destroys the object and its children at the end of the current frame (at once when no frame is
  // running). References to them count as none from then on.
  void Destroy(ObjectRef object);
  void DestroyImmediate(ObjectRef object);
  // Keeps a root object alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  void RegisterScene(std::string name, SceneBuilder build);
  // Replaces the current scene: destroys every non-persistent object and builds the named scene.
  // Called during a frame, the load happens at the end of that frame. Unknown names are an error
  // (returns false).
  bool LoadScene(std::string_view name);
  const std::string& activeScene() const { return activeScene_; }

  void Frame(float deltaSeconds);
  void NotifyFocus(bool focused);
  // Runs the Awake/OnEnable calls still pending (for code that builds objects outside a frame).
  void RunPendingAwake();

  TweenService& tweens() { return tweens_; }
  // Work posted from any thread; run at the start of the next frame.
  MainThreadQueue& mainThread() { return mainThread_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  // Root objects in drawing order.
  const std::vector<GameObject*>& roots() const { return roots_; }

  // The logical canvas every scene is laid out on (origin at its centre, y up); the platform family
  // picks its shape for the window (ScreenShape::ForWindow) and fits it in.
  static constexpr Vec2 kDefaultCanvasSize{1280.0f, 720.0f};
  Vec2 canvasSize() const { return screen_.canvas; }
  const ScreenShape& screen() const { return screen_; }
  // A new shape: every live component hears of it (OnResize) at once, in creation order.
  void SetScreenShape(const ScreenShape& shape);
  void SetCanvasSize(Vec2 size);

  // The matrix that places the object's own space in the canvas (every ancestor's translation,
  // rotation and scale).
  Affine WorldTransform(const GameObject& object) const;
  // World (canvas) placement of an object's rectangle: its centre after every turn and scale, and
  // its size after the scales.
  Vec2 WorldCenter(const GameObject& object) const;
  Vec2 WorldSize(const GameObject& object) const;
  // Visits every object that is shown (active, not being destroyed) in drawing order: depth-first,
  // children after their parent, siblings in order. Each world matrix is computed once per walk, from
  // the parent's; drawing and hit testing both walk this way, so what is hit is what is drawn.
  template <class Visit>
  void VisitShown(Visit&& visit) const {
    for (const GameObject* root : roots_) VisitShownFrom(*root, Affine{}, visit);
  }
  // Where a tap lands on the object, in canvas units: the bounds of its rectangle, grown as its
  // Button asks (see Button).
  RectGeometry HitBox(const GameObject& object) const;
  // Top-most active raycast target under `point` (canvas units, origin at the centre, y up), or null.
  GameObject* HitTest(Vec2 point) const;
  // Clicks at `point`: the nearest Button at or above the hit object gets it. True when a button ran.
  bool Click(Vec2 point);

  // Every live component of type T, in creation order (for tests and the composition root).
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    ForEachComponent([&](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
    });
    return found;
  }
  template <class T>
  T* Find() const {
    auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  // The first live object with this name, or null.
  GameObject* FindObject(std::string_view name) const;

  GameObject* Resolve(std::uint32_t slot, std::uint32_t generation) const {
    return table_.Resolve(slot, generation);
  }

 private:
  friend class GameObject;
  friend class Platform;
  // A component waiting for Awake; the ref tells whether its object still exists.
  struct PendingAwake {
    ObjectRef object;
    Component* component = nullptr;
  };
  // A component seen at the start of a pass; checked again before each call since callbacks may
  // destroy objects.
  struct ComponentRef {
    ObjectRef object;
    Component* component = nullptr;
    Component* get() const { return object ? component : nullptr; }
  };

  // The object's hit rectangle in its own space, for an object drawn with `world`.
  RectGeometry HitRect(const GameObject& object, const Affine& world) const;
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  void QueueAwake(Component& component);
  // Awake, then OnEnable, of the components queued at index `from` and later.
  void RunPendingAwakeFrom(std::size_t from);
  void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void DestroyNow(GameObject& object);
  void Reparent(GameObject& object, GameObject* parent);
  void LoadSceneNow(const std::string& name);
  template <class Visit>
  static void VisitShownFrom(const GameObject& object, const Affine& parentWorld, Visit& visit) {
    if (!object.activeSelf() || object.destroying_) return;
    const Affine world = parentWorld * object.LocalTransform();
    visit(object, world);
    for (const GameObject* child : object.children()) VisitShownFrom(*child, world, visit);
  }
  // Destroys every object (persistent ones too) and drops all timed work; the platform calls it
  // while its services still exist.
  void Shutdown();

  ObjectTable table_;
  std::vector<std::unique_ptr<GameObject>> owned_;  // by slot
  std::vector<std::uint32_t> freeSlots_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> creationOrder_;
  // Components with Start, Update or OnApplicationFocus, in creation order: the only ones a frame
  // visits (most objects are plain UI). Entries of destroyed objects are dropped at the next frame.
  std::vector<ComponentRef> frameHooks_;
  std::vector<PendingAwake> pendingAwake_;
  std::vector<ObjectRef> pendingDestroy_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  TweenService tweens_;
  MainThreadQueue mainThread_;
  float deltaTime_ = 0.0f;
  std::uint64_t frameCount_ = 0;
  ScreenShape screen_;
  int buildDepth_ = 0;
  bool inFrame_ = false;
};

}  // namespace twinpath
