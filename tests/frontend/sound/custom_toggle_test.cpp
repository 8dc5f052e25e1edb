#include "frontend/sound/custom_toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

using Journal = std::vector<std::string>;

// Notes when its group is shown or hidden, to see the order in which a switch changes its groups.
class GroupWatcher : public Component {
 public:
  GroupWatcher(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnEnable() override { journal_->push_back(name_ + " shown"); }
  void OnDisable() override { journal_->push_back(name_ + " hidden"); }

 private:
  Journal* journal_;
  std::string name_;
};

// A switch with its two groups, built as the scene would, with its state set from the scene.
class CustomToggleTest : public ::testing::Test {
 protected:
  void Build(bool startOn) {
    Engine& engine = platform_.engine();
    GameObject& root = engine.CreateObject("SoundSwitch");
    toggle_ = &root.AddComponent<CustomToggle>();
    on_ = &engine.CreateObject("On", &root);
    off_ = &engine.CreateObject("Off", &root);
    on_->AddComponent<GroupWatcher>(&journal_, "On");
    off_->AddComponent<GroupWatcher>(&journal_, "Off");
    on_->SetActive(startOn);
    off_->SetActive(!startOn);
    toggle_->toggleState = startOn;
    toggle_->OnGroup = on_->ref();
    toggle_->OffGroup = off_->ref();
    toggle_->toggleDelegate.Add([this](bool state) {
      raised_.push_back(state);
      // Listeners see the groups already switched.
      EXPECT_EQ(on_->activeSelf(), state);
      EXPECT_EQ(off_->activeSelf(), !state);
    });
    engine.RunPendingAwake();
    platform_.RunFrame();
    journal_.clear();
  }

  // Declared before the platform: its objects still report to them while it shuts down.
  Journal journal_;
  std::vector<bool> raised_;
  HeadlessPlatform platform_;
  CustomToggle* toggle_ = nullptr;
  GameObject* on_ = nullptr;
  GameObject* off_ = nullptr;
};

TEST_F(CustomToggleTest, ToggleFromOnShowsOffAndRaisesFalse) {
  Build(true);
  toggle_->Toggle();
  EXPECT_FALSE(toggle_->toggleState);
  EXPECT_FALSE(on_->activeSelf());
  EXPECT_TRUE(off_->activeSelf());
  EXPECT_EQ(raised_, (std::vector<bool>{false}));
  EXPECT_EQ(journal_, (Journal{"On hidden", "Off shown"}));
}

TEST_F(CustomToggleTest, ToggleFromOffShowsOnFirstAndRaisesTrue) {
  Build(false);
  toggle_->Toggle();
  EXPECT_TRUE(toggle_->toggleState);
  EXPECT_EQ(raised_, (std::vector<bool>{true}));
  EXPECT_EQ(journal_, (Journal{"On shown", "Off hidden"}));

  toggle_->Toggle();  // and back
  EXPECT_EQ(raised_, (std::vector<bool>{true, false}));
  EXPECT_FALSE(on_->activeSelf());
  EXPECT_TRUE(off_->activeSelf());
}

TEST_F(CustomToggleTest, SetDisplayShowsTheStateWithoutRaising) {
  Build(true);
  struct Case {
    bool enable;
    bool onActive;
  };
  for (const Case& c : {Case{false, false}, Case{false, false}, Case{true, true}, Case{true, true}}) {
    toggle_->SetDisplay(c.enable);
    EXPECT_EQ(toggle_->toggleState, c.enable);
    EXPECT_EQ(on_->activeSelf(), c.onActive);
    EXPECT_EQ(off_->activeSelf(), !c.onActive);
  }
  EXPECT_TRUE(raised_.empty());
}

TEST_F(CustomToggleTest, CreationLeavesTheSceneDisplayAlone) {
  // Both groups shown and the state off: nothing is corrected until someone asks.
  Engine& engine = platform_.engine();
  GameObject& root = engine.CreateObject("Switch");
  GameObject& on = engine.CreateObject("On", &root);
  GameObject& off = engine.CreateObject("Off", &root);
  auto& toggle = root.AddComponent<CustomToggle>();
  toggle.OnGroup = on.ref();
  toggle.OffGroup = off.ref();
  int raised = 0;
  toggle.toggleDelegate.Add([&](bool) { ++raised; });
  engine.RunPendingAwake();
  platform_.RunFrames(2);
  EXPECT_FALSE(toggle.toggleState);
  EXPECT_TRUE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());
  EXPECT_EQ(raised, 0);
}

TEST_F(CustomToggleTest, ToggleWithoutListenersOrWithAGoneGroupStillWorks) {
  Build(true);
  toggle_->toggleDelegate.Clear();
  platform_.engine().Destroy(off_->ref());
  off_ = nullptr;
  toggle_->Toggle();
  EXPECT_FALSE(toggle_->toggleState);
  EXPECT_FALSE(on_->activeSelf());
  toggle_->Toggle();
  EXPECT_TRUE(on_->activeSelf());
}

}  // namespace
}  // namespace twinpath
