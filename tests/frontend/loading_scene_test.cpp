/*
 * Steps an engine by hand to check that the loading scene gives way to the main scene once, two
 * seconds after its component starts. Both scenes are registered with the engine, and the builder
 * of the main one counts its runs.
 */
#include "frontend/loading_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"

namespace twinpath {
namespace {

class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.RegisterScene("loading", [](Engine& e) { e.CreateObject("Loading").AddComponent<LoadingScene>(); });
    engine.RegisterScene("main", [this](Engine& e) {
      ++mainBuilds;
      e.CreateObject("Main");
    });
    engine.LoadScene("loading");
  }
  // Frames of 1/60 s for `seconds`, counting from the loading scene's first frame.
  void RunFor(float seconds) {
    // The small tolerance keeps rounding in the summed time from adding a frame: 0.1 s gives six
    // frames, not seven.
    for (float t = 0.0f; t + 1e-4f < seconds; t += 1.0f / 60.0f) engine.Frame(1.0f / 60.0f);
  }

  Engine engine;
  int mainBuilds = 0;
};

TEST_F(LoadingSceneTest, MainReplacesTheLoadingScreenTwoSecondsAfterItStartsAndOnlyOnce) {
  engine.Frame(1.0f / 60.0f);  // the first frame starts the component
  RunFor(1.95f);
  EXPECT_EQ(mainBuilds, 0) << "still loading just before two seconds";
  EXPECT_NE(engine.FindObject("Loading"), nullptr);
  // This takes the total from 1.95 s to 2.05 s, across the two-second mark.
  RunFor(0.1f);
  EXPECT_EQ(mainBuilds, 1);
  EXPECT_EQ(engine.activeScene(), "main");
  EXPECT_EQ(engine.FindObject("Loading"), nullptr) << "the scene load replaced the loading screen";
  RunFor(5.0f);
  EXPECT_EQ(mainBuilds, 1);
  EXPECT_EQ(engine.tweens().Count(), 0u) << "one delayed call, spent";
}

}  // namespace
}  // namespace twinpath
