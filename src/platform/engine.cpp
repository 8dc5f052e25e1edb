/*
 * Owns the game objects in numbered slots and drives their components through waking, frames,
 * screen changes, clicks and destruction. A new component is queued, woken in a batch, and from
 * then on enabled or disabled as its object's active state changes. A frame drains the main
 * thread's work, wakes what is queued, runs Start, Update and the tweens, and only then carries
 * out the destructions and the scene change asked for meanwhile. Since hooks may create or destroy
 * objects, the passes that call them walk copies holding generation-checked references and test
 * each entry just before use.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/platform.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

void ReportError(const std::string& message) {
  if (Platform::HasCurrent()) {
    Platform::Current().log().Error(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

// Lists an object before its children, so hooks called in this order reach parents first.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* child : object.children()) CollectSubtree(*child, out);
}

bool IsRaycastTarget(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->IsRaycastTarget()) return true;
  }
  return false;
}


}  // namespace

Engine::Engine() = default;

Engine::~Engine() { Shutdown(); }

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  std::uint32_t slot;
  // `owned_` and the table's entries grow together, so one slot number serves both. A reused slot
  // keeps the generation raised by the last destruction, which is why old references to it do not
  // find the new object.
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(owned_.size());
    owned_.emplace_back();
    table_.entries_.emplace_back();
  }
  ObjectTable::Entry& entry = table_.entries_[slot];
  owned_[slot].reset(new GameObject(this, ObjectRef(&table_, slot, entry.generation), std::move(name)));
  GameObject& object = *owned_[slot];
  entry.object = &object;
  creationOrder_.push_back(&object);
  object.parent_ = parent;
  (parent != nullptr ? parent->children_ : roots_).push_back(&object);
  return object;
}

void Engine::QueueAwake(Component& component) {
  pendingAwake_.push_back({component.gameObject().ref(), &component});
  // Listed here before it has woken; Frame and NotifyFocus pass over it until `awoken_` is set.
  if (component.hasFrameHooks_) frameHooks_.push_back({component.gameObject().ref(), &component});
}

void Engine::RunPendingAwake() { RunPendingAwakeFrom(0); }

// Wakes what was queued at index `from` or later and leaves earlier entries waiting: with five
// queued and `from` 3, the last two run. Components that those hooks queue are picked up by the
// next turn of the loop, until nothing is left past `from`.
void Engine::RunPendingAwakeFrom(std::size_t from) {
  while (pendingAwake_.size() > from) {
    const auto first = pendingAwake_.begin() + static_cast<std::ptrdiff_t>(from);
    std::vector<PendingAwake> batch(first, pendingAwake_.end());
    pendingAwake_.erase(first, pendingAwake_.end());
    // Every Awake of the batch runs before any OnEnable, so enabling code finds its peers set up.
    for (const PendingAwake& p : batch) {
      // The reference is tested first: an earlier Awake of the batch may have destroyed this
      // object, and the component pointer is then dangling.
      if (!p.object || p.component->awoken_) continue;
      p.component->awoken_ = true;
      p.component->Awake();
    }
    for (const PendingAwake& p : batch) {
      GameObject* object = p.object.get();
      if (object == nullptr || object->destroying_) continue;
      Component& c = *p.component;
      // On an inactive object OnEnable is left to OnActiveChanged, which calls it once the object
      // becomes active.
      if (c.awoken_ && !c.enabledCalled_ && object->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
      }
    }
  }
}

// Walks the live list, so `visit` must not create or destroy objects.
void Engine::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (GameObject* object : creationOrder_) {
    if (object->destroying_) continue;
    for (const auto& c : object->components_) visit(*c);
  }
}

GameObject* Engine::FindObject(std::string_view name) const {
  for (GameObject* object : creationOrder_) {
    if (!object->destroying_ && object->name() == name) return object;
  }
  return nullptr;
}

// The caller passes the state from before its change; when the effective state is the same, as for
// a toggle under an inactive parent, no hook runs.
void Engine::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  if (object.activeInHierarchy() == wasActiveInHierarchy) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<ComponentRef> components;
  for (GameObject* o : subtree) {
    for (const auto& c : o->components_) components.push_back({o->ref(), c.get()});
  }
  // Each component is brought in line with its object's state at the moment of the call, so a
  // callback that toggles something else of the subtree cannot cause a double OnEnable/OnDisable.
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    // A component that has not woken yet gets its OnEnable from the wake queue instead.
    if (c == nullptr || !c->awoken_ || c->owner_->destroying_) continue;
    const bool active = c->owner_->activeInHierarchy();
    if (active && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    } else if (!active && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void Engine::Reparent(GameObject& object, GameObject* parent) {
  if (object.parent_ == parent) {
    object.SetAsLastSibling();
    return;
  }
  // Climbs from the new parent to its root; meeting the object on the way means the move would
  // close a loop, which the walks up and down the tree could not leave.
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == &object) {
      ReportError("SetParent: " + object.name() + " cannot go under its own child");
      return;
    }
  }
  // Taken before the move, because the new parents may change whether the object counts as active.
  const bool was = object.activeInHierarchy();
  auto& from = object.parent_ != nullptr ? object.parent_->children_ : roots_;
  from.erase(std::remove(from.begin(), from.end(), &object), from.end());
  object.parent_ = parent;
  (parent != nullptr ? parent->children_ : roots_).push_back(&object);
  // Only a root's flag is looked at when a scene loads, so a child shares the fate of its root.
  if (parent != nullptr) object.persistent_ = false;
  OnActiveChanged(object, was);
}

void Engine::Destroy(ObjectRef ref) {
  GameObject* object = ref.get();
  if (object == nullptr || object->destroying_) return;
  // During a frame the object lives on until the updates and tweens are done, and the pending flag
  // keeps it from being queued twice. Outside a frame it goes at once.
  if (!inFrame_) {
    DestroyNow(*object);
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingDestroy_.push_back(ref);
}

void Engine::DestroyImmediate(ObjectRef ref) {
  if (GameObject* object = ref.get(); object != nullptr && !object->destroying_) DestroyNow(*object);
}

void Engine::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<ComponentRef> components;
  for (GameObject* o : subtree) {
    // The whole subtree is marked before any hook runs, so a hook that asks to destroy one of
    // these objects again has no effect.
    o->destroying_ = true;
    for (const auto& c : o->components_) components.push_back({o->ref(), c.get()});
  }
  // Every OnDisable runs before the first OnDestroy, so the components are all switched off when
  // the final hooks begin. One that never woke gets neither.
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    if (c != nullptr && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    if (c != nullptr && c->awoken_) c->OnDestroy();
  }
  // Callbacks may have attached new children; they go too.
  subtree.clear();
  CollectSubtree(object, subtree);

  auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  object.parent_ = nullptr;

  // Every object of the subtree is marked destroying: one pass takes them all out of the order.
  std::erase_if(creationOrder_, [](const GameObject* o) { return o->destroying_; });
  // Ownership is collected here and released in one go, so the destructors run only after the
  // references to the whole subtree count as none.
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (GameObject* o : subtree) {
    // A bumped generation makes every reference to it count as none.
    const std::uint32_t slot = o->ref_.slot_;
    ObjectTable::Entry& entry = table_.entries_[slot];
    entry.object = nullptr;
    ++entry.generation;
    doomed.push_back(std::move(owned_[slot]));
    freeSlots_.push_back(slot);
  }
  doomed.clear();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The mark goes on the root because loading a scene keeps or destroys whole trees.
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  root->persistent_ = true;
}

void Engine::RegisterScene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

bool Engine::LoadScene(std::string_view name) {
  if (scenes_.find(name) == scenes_.end()) {
    ReportError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return false;
  }
  // Inside a frame true means accepted, not loaded: the change waits for the frame's end, and a
  // later request in the same frame replaces this one.
  if (inFrame_) {
    pendingScene_ = std::string(name);
  } else {
    LoadSceneNow(std::string(name));
  }
  return true;
}

void Engine::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  // Collected first, since each destruction removes an entry from `roots_`.
  std::vector<ObjectRef> doomed;
  for (GameObject* root : roots_) {
    if (!root->persistent_) doomed.push_back(root->ref());
  }
  for (const ObjectRef& ref : doomed) DestroyImmediate(ref);
  // Set after the old objects are gone, so during their OnDestroy it still names the scene being
  // left.
  activeScene_ = name;
  SceneBuilder build = it->second;  // a copy: the builder may register scenes
  ++buildDepth_;
  build(*this);
  --buildDepth_;
  RunPendingAwake();
}

void Engine::Frame(float deltaSeconds) {
  inFrame_ = true;
  deltaTime_ = deltaSeconds;
  ++frameCount_;
  mainThread_.Drain();
  RunPendingAwake();

  // Drops the entries of destroyed objects, which would otherwise pile up over the frames.
  std::erase_if(frameHooks_, [](const ComponentRef& entry) { return entry.get() == nullptr; });
  // Components that appear from here on wait for the next frame.
  const std::vector<ComponentRef> components = frameHooks_;
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    // An inactive object's component keeps `started_` false and gets its Start in the first frame
    // that finds it active.
    if (c == nullptr || !c->awoken_ || c->started_ || !c->owner_->activeInHierarchy()) continue;
    c->started_ = true;
    c->Start();
  }
  // A second pass, so every Start of this frame comes before the first Update; what a Start
  // switched off is skipped.
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    if (c == nullptr || !c->started_ || !c->owner_->activeInHierarchy()) continue;
    c->Update();
  }

  tweens_.Update(deltaSeconds);

  // OnDestroy may destroy more; the list grows while it is walked.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    // Copied out, because the hooks may append to the list and move its storage.
    const ObjectRef ref = pendingDestroy_[i];
    DestroyImmediate(ref);
  }
  pendingDestroy_.clear();
  inFrame_ = false;

  // Handled with `inFrame_` already false, so destructions asked for while the scene is built
  // happen at once. The request is cleared before loading and is therefore served once.
  if (pendingScene_) {
    std::string scene = std::move(*pendingScene_);
    pendingScene_.reset();
    LoadSceneNow(scene);
  }
}

void Engine::NotifyFocus(bool focused) {
  const std::vector<ComponentRef> components = frameHooks_;
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    if (c == nullptr || !c->awoken_ || c->owner_->destroying_ || !c->owner_->activeInHierarchy()) continue;
    c->OnApplicationFocus(focused);
  }
}

void Engine::Shutdown() {
  tweens_.Clear();
  while (!roots_.empty()) DestroyNow(*roots_.back());
  pendingAwake_.clear();
  pendingDestroy_.clear();
  frameHooks_.clear();
  pendingScene_.reset();
  // Hooks of the destroyed objects may have started tweens; these go too.
  tweens_.Clear();
}

Affine Engine::WorldTransform(const GameObject& object) const {
  Affine world = object.LocalTransform();
  // Each parent multiplies from the left and so applies after the child: a point at x = 10 under a
  // parent scaled by 2 and moved by 100 lands at 120.
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) world = o->LocalTransform() * world;
  return world;
}

Vec2 Engine::WorldSize(const GameObject& object) const {
  const Vec2 scale = WorldTransform(object).AxisScale();
  return {object.size.x * scale.x, object.size.y * scale.y};
}

Vec2 Engine::WorldCenter(const GameObject& object) const {
  const RectGeometry r = object.rect();
  return WorldTransform(object).Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

// Drawing order: the last object under the point is the one on top. The point is taken into each
// object's own space, so turned and scaled rectangles are hit where they are drawn.
GameObject* Engine::HitTest(Vec2 point) const {
  const GameObject* hit = nullptr;
  VisitShown([&](const GameObject& object, const Affine& world) {
    if (!IsRaycastTarget(object)) return;
    const std::optional<Affine> inverse = world.Inverse();
    if (!inverse) return;  // scaled to nothing
    const Vec2 local = inverse->Apply(point);
    const RectGeometry r = HitRect(object, world);
    const float x0 = std::fmin(r.x, r.x + r.width), x1 = std::fmax(r.x, r.x + r.width);
    const float y0 = std::fmin(r.y, r.y + r.height), y1 = std::fmax(r.y, r.y + r.height);
    if (local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1) hit = &object;
  });
  return const_cast<GameObject*>(hit);
}

// The rectangle a click must fall in, in the object's own units. For a button it can only grow:
// first to take in `hitArea`, then about its centre up to a thumb's size.
RectGeometry Engine::HitRect(const GameObject& object, const Affine& world) const {
  RectGeometry r = object.rect();
  const Button* button = object.GetComponent<Button>();
  if (button == nullptr) return r;
  float x0 = std::fmin(r.x, r.x + r.width), x1 = std::fmax(r.x, r.x + r.width);
  float y0 = std::fmin(r.y, r.y + r.height), y1 = std::fmax(r.y, r.y + r.height);
  if (button->hitArea) {
    const RectGeometry& a = *button->hitArea;
    x0 = std::fmin(x0, a.x);
    x1 = std::fmax(x1, a.x + a.width);
    y0 = std::fmin(y0, a.y);
    y1 = std::fmax(y1, a.y + a.height);
  }
  if (button->thumbSized) {
    // A fingertip's size on the screen, in the object's own (possibly scaled) units.
    const Vec2 scale = world.AxisScale();
    // Dividing by the scale turns canvas units into the object's own: a thumb of 44 units at scale
    // 0.5 needs 88, so a width of 60 gains 14 on each side.
    const float thumb = screen_.Units(ScreenShape::kThumbPoints);
    const auto grow = [](float& lo, float& hi, float least) {
      const float missing = least - (hi - lo);
      if (missing <= 0.0f) return;
      lo -= missing * 0.5f;
      hi += missing * 0.5f;
    };
    if (scale.x > 0.0f) grow(x0, x1, thumb / scale.x);
    if (scale.y > 0.0f) grow(y0, y1, thumb / scale.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The upright box around the transformed corners; for a turned object it covers more than HitTest
// accepts.
RectGeometry Engine::HitBox(const GameObject& object) const {
  const Affine world = WorldTransform(object);
  const RectGeometry r = HitRect(object, world);
  const Vec2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x + r.width, r.y}),
                           world.Apply({r.x, r.y + r.height}), world.Apply({r.x + r.width, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::fmin(x0, c.x);
    x1 = std::fmax(x1, c.x);
    y0 = std::fmin(y0, c.y);
    y1 = std::fmax(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Engine::SetScreenShape(const ScreenShape& shape) {
  // An unchanged shape calls no hooks, so setting it repeatedly costs nothing.
  if (shape == screen_) return;
  screen_ = shape;
  // A pass over what lives now: a hook that builds or destroys objects changes no one's turn.
  std::vector<ComponentRef> components;
  for (GameObject* object : creationOrder_) {
    for (const auto& c : object->components_) components.push_back({object->ref(), c.get()});
  }
  for (const ComponentRef& entry : components) {
    Component* c = entry.get();
    if (c == nullptr || !c->awoken_ || c->owner_->destroying_) continue;
    c->OnResize(screen_);
  }
}

void Engine::SetCanvasSize(Vec2 size) {
  ScreenShape shape = screen_;
  shape.canvas = size;
  SetScreenShape(shape);
}

bool Engine::Click(Vec2 point) {
  // Climbs from the object hit to the nearest button, so a click on a picture inside a button
  // counts as the button's. That button decides alone: if it is not interactable or has no
  // handler, the click is not passed further up.
  for (GameObject* o = HitTest(point); o != nullptr; o = o->parent()) {
    if (Button* button = o->GetComponent<Button>(); button != nullptr) {
      if (!button->interactable || !button->onClick) return false;
      // A copy: the handler may destroy the button.
      std::function<void()> handler = button->onClick;
      handler();
      return true;
    }
  }
  return false;
}

}  // namespace twinpath
