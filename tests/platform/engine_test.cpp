/*
 * Checks the engine's object lifecycle by comparing a written record of hook calls with the
 * expected order. Recorder components append the hooks they receive to one journal owned by the
 * EngineTest fixture. A test builds objects, wakes them, runs frames or changes the tree, then
 * compares the whole journal, so a missing, extra or misplaced call fails. Taking the journal also
 * empties it, so calls made during set-up have to be taken first. Work inside a frame goes through
 * a recorder's update callback. The template and scene tests use builder functions, whose objects
 * stay asleep until the build ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/prefab.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

using Journal = std::vector<std::string>;

// Writes each lifecycle call as "<name>.<hook>" into a shared journal; `onUpdate` lets a test act
// from inside a frame.
class Recorder : public Component {
 public:
  // The recorder does not own the journal, which has to outlive it because OnDestroy still writes
  // there.
  Recorder(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) {
      auto action = onUpdate;  // a copy: the action may replace itself
      action();
    }
  }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnDestroy() override { Note("OnDestroy"); }

  std::function<void()> onUpdate;

 private:
  void Note(const char* hook) { journal_->push_back(name_ + "." + hook); }
  Journal* journal_;
  std::string name_;
};

// Gives a test its own engine and an empty journal; Make fills the first and Take reads the
// second.
class EngineTest : public ::testing::Test {
 protected:
  // Uses one name for both the object and its journal prefix, so "child.Awake" and a search for
  // "child" mean the same object. Nothing wakes here: that waits for RunPendingAwake, the next
  // frame or the end of a build. The returned reference dies with the object, so tests that look
  // at it after destruction hold an ObjectRef instead.
  Recorder& Make(const std::string& name, GameObject* parent = nullptr) {
    return engine.CreateObject(name, parent).AddComponent<Recorder>(&journal, name);
  }
  // The journal since the last call.
  Journal Take() {
    // The swap empties the vector but leaves it at the same address, so the pointers held by the
    // recorders stay valid.
    Journal taken;
    taken.swap(journal);
    return taken;
  }

  // Declared before the engine and so destroyed after it: recorders torn down with the engine can
  // still write here.
  Journal journal;
  Engine engine;
};

// --- references ---

enum class DestroyWay { OutsideFrame, ImmediateInFrame, DeferredInFrame };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace.
// Without it a failing case would show the parameter as a bare value.
void PrintTo(DestroyWay way, std::ostream* os) {
  switch (way) {
    case DestroyWay::OutsideFrame: *os << "OutsideFrame"; break;
    case DestroyWay::ImmediateInFrame: *os << "ImmediateInFrame"; break;
    case DestroyWay::DeferredInFrame: *os << "DeferredInFrame"; break;
  }
}

// Adds the parameter to the common fixture, so one test body covers the three ways of destroying.
class DestroyRefTest : public EngineTest, public ::testing::WithParamInterface<DestroyWay> {};

// Destroys a three-level tree in the given way and expects the object, child, grandchild and
// component references to turn empty together. The bystander is outside the tree: it issues the
// request from inside the frame and must survive it.
TEST_P(DestroyRefTest, RefsToTheObjectAndItsChildrenGoNone) {
  Recorder& parent = Make("parent");
  Recorder& child = Make("child", &parent.gameObject());
  Make("grandchild", &child.gameObject());
  Recorder& bystander = Make("bystander");
  engine.RunPendingAwake();
  const ObjectRef parentRef = parent.gameObject().ref();
  const ObjectRef childRef = child.gameObject().ref();
  const ObjectRef grandRef = child.gameObject().children().front()->ref();
  const Ref<Recorder> childComponent(child);

  // Stays false when no frame runs, which is also the value expected for OutsideFrame.
  bool stillThereInFrame = false;
  switch (GetParam()) {
    case DestroyWay::OutsideFrame:
      engine.Destroy(parentRef);
      break;
    case DestroyWay::ImmediateInFrame:
      bystander.onUpdate = [&] {
        engine.DestroyImmediate(parentRef);
        // Read right after the call, so it shows that DestroyImmediate has taken the children too
        // before it returns.
        stillThereInFrame = static_cast<bool>(childRef);
      };
      engine.Frame(0.1f);
      break;
    case DestroyWay::DeferredInFrame:
      bystander.onUpdate = [&] {
        engine.Destroy(parentRef);
        // Destroy called inside a frame only files a request, so the references must still hold
        // for the rest of this update.
        stillThereInFrame = parentRef && childRef && childComponent;
      };
      engine.Frame(0.1f);
      break;
  }
  // Only the deferred way leaves the tree alive during the frame; by this point the references are
  // empty in the other two ways as well.
  EXPECT_EQ(stillThereInFrame, GetParam() == DestroyWay::DeferredInFrame);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(grandRef);
  EXPECT_FALSE(childComponent);
  EXPECT_EQ(parentRef.get(), nullptr);
  EXPECT_TRUE(bystander.gameObject().ref());
  // Of the two roots, parent and bystander, one is left. Of the four recorders the three in the
  // tree are gone, so the look-up by type finds one as well.
  EXPECT_EQ(engine.roots().size(), 1u);
  EXPECT_EQ(engine.FindAll<Recorder>().size(), 1u);
  EXPECT_EQ(engine.FindObject("child"), nullptr);

  // A new object may take the freed slot; the old references must not see it.
  for (int i = 0; i < 3; ++i) engine.CreateObject("new");
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(grandRef);
}

INSTANTIATE_TEST_SUITE_P(Ways, DestroyRefTest,
                         ::testing::Values(DestroyWay::OutsideFrame, DestroyWay::ImmediateInFrame,
                                           DestroyWay::DeferredInFrame));

// The hooks must follow killer.Update, because the request is carried out at the end of the frame,
// and must appear once although it was made twice.
TEST_F(EngineTest, DeferredDestroyRunsOnDisableAndOnDestroyOnceAtFrameEnd) {
  Recorder& victim = Make("victim");
  Recorder& killer = Make("killer");
  engine.RunPendingAwake();
  // An extra frame uses up the Start calls, so the journal compared below holds updates and
  // destruction only.
  engine.Frame(0.1f);
  Take();
  const ObjectRef victimRef = victim.gameObject().ref();
  killer.onUpdate = [&] {
    engine.Destroy(victimRef);
    engine.Destroy(victimRef);  // a second request changes nothing
  };
  engine.Frame(0.1f);
  // The victim comes first in creation order, so it was updated before the request.
  EXPECT_EQ(Take(), (Journal{"victim.Update", "killer.Update", "victim.OnDisable", "victim.OnDestroy"}));
  // Stops the requests, so the next frame shows only that the victim no longer gets updates.
  killer.onUpdate = nullptr;
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"killer.Update"}));
}

// Here the hooks run inside first's Update. The update pass still has second ahead of it in
// creation order and must notice that it is gone.
TEST_F(EngineTest, DestroyingAnObjectNotYetUpdatedThisFrameSkipsItsUpdate) {
  Recorder& first = Make("first");
  Recorder& second = Make("second");
  engine.RunPendingAwake();
  engine.Frame(0.1f);
  Take();
  const ObjectRef secondRef = second.gameObject().ref();
  first.onUpdate = [&] { engine.DestroyImmediate(secondRef); };
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"first.Update", "second.OnDisable", "second.OnDestroy"}));
}

// Destroying a makes its OnDestroy ask for b, whose OnDestroy asks for c. One frame must finish
// the whole chain, so requests made while others are being carried out may not wait for the next
// frame or be lost.
TEST_F(EngineTest, OnDestroyMayDestroyOthers) {
  class Chain : public Component {
   public:
    explicit Chain(ObjectRef next) : next_(next) {}
    void OnDestroy() override { engine().Destroy(next_); }
    ObjectRef next_;
  };
  // Created from the end of the chain backwards, since a Chain needs the reference of its
  // successor when it is built.
  GameObject& c = engine.CreateObject("c");
  GameObject& b = engine.CreateObject("b");
  b.AddComponent<Chain>(c.ref());
  GameObject& a = engine.CreateObject("a");
  a.AddComponent<Chain>(b.ref());
  engine.RunPendingAwake();
  const ObjectRef cRef = c.ref();
  Recorder& trigger = Make("trigger");
  engine.RunPendingAwake();
  trigger.onUpdate = [&] { engine.Destroy(a.ref()); };
  engine.Frame(0.1f);
  EXPECT_FALSE(cRef);
  // Only the trigger is left of the four roots.
  EXPECT_EQ(engine.roots().size(), 1u);
}

// --- lifecycle ---

TEST_F(EngineTest, LifecycleOrderAcrossFrames) {
  Make("a");
  Make("b");
  EXPECT_TRUE(journal.empty()) << "Awake waits for the build to finish";
  engine.RunPendingAwake();
  // Hooks run in passes over the objects: both Awake calls come before the first OnEnable. A
  // component may therefore rely in OnEnable on the others of its group being awake. Start and
  // Update follow the same pattern in the first frame.
  EXPECT_EQ(Take(), (Journal{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update"}));
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update"}));
}

// There is no RunPendingAwake here: the frame itself wakes what is pending before its Start and
// Update passes, so one frame carries the object through the four hooks.
TEST_F(EngineTest, ComponentsAddedOutsideABuildWakeAtTheNextFrameStart) {
  Make("a");
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// Make is a plain creation without a build, so the new object stays asleep for the rest of the
// frame. In the next frame it wakes and starts before the update pass, yet updates last because it
// was created last.
TEST_F(EngineTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  Recorder& spawner = Make("spawner");
  Make("later");
  engine.RunPendingAwake();
  engine.Frame(0.1f);
  Take();
  spawner.onUpdate = [&] {
    // Clears the callback so that only one object is spawned. This is possible while it runs
    // because Update calls a copy.
    spawner.onUpdate = nullptr;
    Make("spawned");
  };
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"spawner.Update", "later.Update"}));
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawner.Update",
                             "later.Update", "spawned.Update"}));
}

// Unlike a plain creation, Instantiate wakes the copy before it returns, which the "returned"
// marker proves by coming after copy.OnEnable. Start and the first Update still wait for the next
// frame.
TEST_F(EngineTest, InstantiateDuringUpdateWakesAtOnceButUpdatesNextFrame) {
  Recorder& spawner = Make("spawner");
  engine.RunPendingAwake();
  engine.Frame(0.1f);
  Take();
  // A prefab wraps a builder function: it creates the objects anew on a call and returns the
  // component that the caller gets.
  const Prefab<Recorder> prefab([this](Engine& e) -> Recorder& {
    return e.CreateObject("copy").AddComponent<Recorder>(&journal, "copy");
  });
  spawner.onUpdate = [&] {
    spawner.onUpdate = nullptr;
    engine.Instantiate(prefab);
    journal.push_back("returned");
  };
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"spawner.Update", "copy.Awake", "copy.OnEnable", "returned"}));
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"copy.Start", "spawner.Update", "copy.Update"}));
}

// Awake does not depend on the active state, while OnEnable, Start and Update do.
TEST_F(EngineTest, InactiveObjectAwakesButNeitherStartsNorUpdatesUntilActive) {
  Recorder& sleeper = Make("sleeper");
  sleeper.gameObject().SetActive(false);
  engine.RunPendingAwake();
  EXPECT_EQ(Take(), (Journal{"sleeper.Awake"}));
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  EXPECT_TRUE(Take().empty());
  // OnEnable comes directly from SetActive, without a frame. Start is still owed at this point and
  // is made up for in the next frame.
  sleeper.gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Journal{"sleeper.OnEnable"}));
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"sleeper.Start", "sleeper.Update"}));
  // The frame between the two switches must leave no Update, and the second activation brings
  // OnEnable but no second Start.
  sleeper.gameObject().SetActive(false);
  engine.Frame(0.1f);
  sleeper.gameObject().SetActive(true);
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"sleeper.OnDisable", "sleeper.OnEnable", "sleeper.Update"}))
      << "Start runs only once";
}

// Four calls give two entries: setting the state an object already has must not call its hooks
// again.
TEST_F(EngineTest, SetActiveTwiceIsOneTransition) {
  Recorder& r = Make("r");
  engine.RunPendingAwake();
  Take();
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  r.gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Journal{"r.OnDisable", "r.OnEnable"}));
}

// One row of the parent toggle test, with the exact calls expected for each direction.
struct ToggleCase {
  const char* name;
  bool childActive;      // the child's own flag before the parent toggles
  Journal whenHidden;    // calls when the parent is hidden
  Journal whenShown;     // calls when it is shown again
};

class ParentToggleTest : public EngineTest, public ::testing::WithParamInterface<ToggleCase> {};

// Hides and shows a parent. A descendant gets a hook only if its effective state changes, and its
// own flag must come through untouched.
TEST_P(ParentToggleTest, ParentSetActiveReachesOnlyChildrenWhoseHierarchyStateChanges) {
  const ToggleCase& c = GetParam();
  Recorder& parent = Make("parent");
  Recorder& child = Make("child", &parent.gameObject());
  Make("grandchild", &child.gameObject());
  engine.RunPendingAwake();
  // Done before the journal is emptied, so the OnDisable calls that this causes for an inactive
  // child are not counted in the case.
  child.gameObject().SetActive(c.childActive);
  Take();
  parent.gameObject().SetActive(false);
  EXPECT_EQ(Take(), c.whenHidden);
  EXPECT_FALSE(child.gameObject().activeInHierarchy());
  // activeSelf is the object's own flag and activeInHierarchy also takes in its parents, so a
  // child can be active by itself and still count as hidden.
  EXPECT_EQ(child.gameObject().activeSelf(), c.childActive);
  parent.gameObject().SetActive(true);
  EXPECT_EQ(Take(), c.whenShown);
}

// With an inactive child the grandchild is off as well, although its own flag is on. Toggling the
// parent changes neither of them, so only the parent's hooks are expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParentToggleTest,
    ::testing::Values(
        ToggleCase{"ActiveChild", true, {"parent.OnDisable", "child.OnDisable", "grandchild.OnDisable"},
                   {"parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"}},
        ToggleCase{"InactiveChild", false, {"parent.OnDisable"}, {"parent.OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A new parent can change the effective state without SetActive being called on the object, so
// SetParent has to compare the state before and after and call the hooks itself.
TEST_F(EngineTest, ReparentingUnderAHiddenObjectDisables) {
  Recorder& hidden = Make("hidden");
  Recorder& mover = Make("mover");
  engine.RunPendingAwake();
  hidden.gameObject().SetActive(false);
  Take();
  mover.gameObject().SetParent(&hidden.gameObject());
  EXPECT_EQ(Take(), (Journal{"mover.OnDisable"}));
  // A null parent makes the object a root again, and as its own flag was never cleared it becomes
  // active.
  mover.gameObject().SetParent(nullptr);
  EXPECT_EQ(Take(), (Journal{"mover.OnEnable"}));
}

// The hidden object is awake but inactive, so neither notification may reach it. No frame is
// needed for delivery.
TEST_F(EngineTest, FocusReachesActiveObjectsOnly) {
  Make("shown");
  Recorder& hidden = Make("hidden");
  hidden.gameObject().SetActive(false);
  engine.RunPendingAwake();
  Take();
  engine.NotifyFocus(false);
  engine.NotifyFocus(true);
  EXPECT_EQ(Take(), (Journal{"shown.Blur", "shown.Focus"}));
}

// --- templates ---

class Tile : public Component {
 public:
  // The two start values differ so that a failure can be read: -1 in pictureAtAwake means Awake
  // ran before the picture was filled in, -2 means it did not run.
  int picture = -1;
  int pictureAtAwake = -2;
  bool enabledAfterAwake = false;
  void Awake() override { pictureAtAwake = picture; }
  // Turns true only if Awake came first and the picture has not changed since; before Awake the
  // values would be -2 and -1.
  void OnEnable() override { enabledAfterAwake = pictureAtAwake == picture; }
};

// Builds two copies from one prefab and checks that changing or destroying the first leaves the
// second alone.
TEST_F(EngineTest, InstantiateGivesIndependentCopiesAwakeAfterTheBuilderFilledThem) {
  int built = 0;
  const Prefab<Tile> prefab([&built](Engine& e) -> Tile& {
    ++built;
    GameObject& root = e.CreateObject("tile");
    root.size = {40, 50};
    e.CreateObject("frame", &root);
    Tile& tile = root.AddComponent<Tile>();
    // Set after AddComponent, so a 7 seen by Awake proves that waking waits until the builder has
    // returned.
    tile.picture = 7;
    return tile;
  });
  Tile& a = engine.Instantiate(prefab);
  Tile& b = engine.Instantiate(prefab);
  EXPECT_EQ(built, 2);
  ASSERT_NE(&a, &b);
  EXPECT_EQ(a.pictureAtAwake, 7);
  EXPECT_TRUE(a.enabledAfterAwake);
  EXPECT_EQ(b.pictureAtAwake, 7);
  a.picture = 1;
  a.gameObject().size = {1, 1};
  EXPECT_EQ(b.picture, 7);
  EXPECT_EQ(b.gameObject().size, (Vec2{40, 50}));
  // The children must be separate objects too, not one child shared between the copies.
  EXPECT_NE(a.gameObject().children().front(), b.gameObject().children().front());
  engine.Destroy(a.gameObject().ref());
  EXPECT_TRUE(b.gameObject().ref());
  EXPECT_EQ(b.gameObject().children().size(), 1u);
}

// An Instantiate nested in a scene build must not wake the objects of the surrounding build, which
// may still be half filled.
TEST_F(EngineTest, InstantiateInsideASceneBuildLeavesTheSceneAsleepUntilItsEnd) {
  const Prefab<Tile> prefab([](Engine& e) -> Tile& { return e.CreateObject("tile").AddComponent<Tile>(); });
  Tile* sceneTile = nullptr;
  // Starts at 0, so reading -2 afterwards shows both that the builder ran and that the tile had
  // not been woken by then.
  int pictureSeenAtAwake = 0;
  engine.RegisterScene("main", [&](Engine& e) {
    sceneTile = &e.CreateObject("board").AddComponent<Tile>();
    e.Instantiate(prefab);
    sceneTile->picture = 3;  // filled after the copy: must still be seen by Awake
    pictureSeenAtAwake = sceneTile->pictureAtAwake;
  });
  ASSERT_TRUE(engine.LoadScene("main"));
  EXPECT_EQ(pictureSeenAtAwake, -2) << "Awake ran before the scene was complete";
  EXPECT_EQ(sceneTile->pictureAtAwake, 3);
}

// --- scenes ---

TEST_F(EngineTest, SceneLoadReplacesEverythingButPersistentObjects) {
  // The keeper is marked persistent and its child is not, so the child has to survive through its
  // parent.
  engine.RegisterScene("loading", [this](Engine&) {
    Make("spinner");
    Recorder& keeper = Make("keeper");
    Make("keeperChild", &keeper.gameObject());
    engine.DontDestroyOnLoad(keeper.gameObject());
  });
  engine.RegisterScene("main", [this](Engine&) { Make("board"); });
  ASSERT_TRUE(engine.LoadScene("loading"));
  EXPECT_EQ(engine.activeScene(), "loading");
  EXPECT_EQ(Take(), (Journal{"spinner.Awake", "keeper.Awake", "keeperChild.Awake", "spinner.OnEnable",
                             "keeper.OnEnable", "keeperChild.OnEnable"}));
  ASSERT_TRUE(engine.LoadScene("main"));
  // The old scene is torn down before the new one wakes. The persistent pair is missing from the
  // journal because it is neither disabled nor woken again.
  EXPECT_EQ(Take(), (Journal{"spinner.OnDisable", "spinner.OnDestroy", "board.Awake", "board.OnEnable"}));
  EXPECT_EQ(engine.activeScene(), "main");
  EXPECT_NE(engine.FindObject("keeper"), nullptr);
  EXPECT_NE(engine.FindObject("keeperChild"), nullptr);
  EXPECT_EQ(engine.FindObject("spinner"), nullptr);
  EXPECT_TRUE(engine.FindObject("keeper")->persistent());
}

// Inside a frame LoadScene accepts the request at once but swaps the scenes after the update and
// tween steps, so the running callback does not lose its own object.
TEST_F(EngineTest, SceneLoadRequestedInAFrameHappensAtItsEnd) {
  engine.RegisterScene("loading", [this](Engine&) { Make("spinner"); });
  engine.RegisterScene("main", [this](Engine&) { Make("board"); });
  ASSERT_TRUE(engine.LoadScene("loading"));
  Recorder& spinner = *engine.Find<Recorder>();
  spinner.onUpdate = [&] {
    EXPECT_TRUE(engine.LoadScene("main"));
    journal.push_back("requested");
  };
  // A delay of zero falls due in the coming frame, and its entry marks where the tween step lies
  // between the updates and the scene change.
  engine.tweens().DelayedCall(0.0f, [&] { journal.push_back("tween"); });
  Take();
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"spinner.Start", "spinner.Update", "requested", "tween", "spinner.OnDisable",
                             "spinner.OnDestroy", "board.Awake", "board.OnEnable"}));
  EXPECT_EQ(engine.activeScene(), "main");
}

// The name is not registered, so LoadScene returns false, and the check must come before anything
// of the current scene is torn down.
TEST_F(EngineTest, UnknownSceneIsRefusedAndChangesNothing) {
  engine.RegisterScene("main", [this](Engine&) { Make("board"); });
  ASSERT_TRUE(engine.LoadScene("main"));
  Take();
  EXPECT_FALSE(engine.LoadScene("mian"));
  EXPECT_EQ(engine.activeScene(), "main");
  EXPECT_NE(engine.FindObject("board"), nullptr);
  EXPECT_TRUE(journal.empty());
}

// --- order and look-up ---

TEST_F(EngineTest, UpdateFollowsCreationOrderNotHierarchy) {
  // A walk down the tree would give first, third, second; the expected order shows that depth
  // plays no part.
  Recorder& parent = Make("first");
  Make("second");
  Make("third", &parent.gameObject());
  engine.RunPendingAwake();
  engine.Frame(0.1f);
  Take();
  engine.Frame(0.1f);
  EXPECT_EQ(Take(), (Journal{"first.Update", "second.Update", "third.Update"}));
}

// deltaTime is the length of the latest frame, 0.5, not the sum of 0.75. Frames count even when
// the engine holds no objects.
TEST_F(EngineTest, FrameCountsAndDeltaTime) {
  engine.Frame(0.25f);
  engine.Frame(0.5f);
  EXPECT_EQ(engine.frameCount(), 2u);
  EXPECT_FLOAT_EQ(engine.deltaTime(), 0.5f);
}

}  // namespace
}  // namespace twinpath
