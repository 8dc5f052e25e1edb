#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// Writes each lifecycle call as "<name>.<hook>" into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(name_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string name_;
};

TEST(EngineSmoke, RefsGoNoneAfterDestroyIncludingChildren) {
  Engine engine;
  GameObject& parent = engine.CreateObject("parent");
  GameObject& child = engine.CreateObject("child", &parent);
  ObjectRef p = parent.ref();
  ObjectRef c = child.ref();
  EXPECT_TRUE(p);
  EXPECT_TRUE(c);
  engine.Destroy(p);
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  // The slot is reused with a new generation; the old refs stay none.
  GameObject& next = engine.CreateObject("next");
  EXPECT_FALSE(p);
  EXPECT_TRUE(next.ref());
}

TEST(EngineSmoke, LifecycleOrder) {
  Engine engine;
  std::vector<std::string> journal;
  GameObject& a = engine.CreateObject("a");
  a.AddComponent<Recorder>(&journal, "a");
  engine.RunPendingAwake();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
  journal.clear();
  engine.Destroy(a.ref());
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST(EngineSmoke, TweenAndClick) {
  Engine engine;
  GameObject& button = engine.CreateObject("button");
  button.size = {100, 50};
  int clicks = 0;
  button.AddComponent<Button>().onClick = [&] { ++clicks; };
  EXPECT_TRUE(engine.Click({10, 10}));
  EXPECT_FALSE(engine.Click({60, 10}));
  EXPECT_EQ(clicks, 1);
  bool done = false;
  engine.tweens().Scale(button.ref(), {0, 0, 0}, 0.3f).SetEase(Ease::InBack).OnComplete([&] {
    done = true;
    engine.Destroy(button.ref());
  });
  ObjectRef ref = button.ref();
  for (int i = 0; i < 17; ++i) engine.Frame(1.0f / 60.0f);
  EXPECT_FALSE(done);
  engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace twinpath
