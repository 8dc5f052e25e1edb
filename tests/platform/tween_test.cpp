/*
 * Drives the engine's TweenService with chosen time steps and checks delayed calls, eased object
 * and value tweens, repeats and cancelling. A test schedules work, then advances time either with
 * Update alone or with the engine's Frame, which also updates components and clears away destroyed
 * objects. Work scheduled during an update first advances in the next one. A completion callback
 * runs after the last pass, and stays silent when the tween is cancelled or its object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;

// The expected curve, written out apart from the service. It starts at 0 and ends at c3 - c1 = 1,
// but dips below 0 on the way: at t = 0.5 it is 2.70158 / 8 - 1.70158 / 4, about -0.088.
float InBack(float t) {
  const float c1 = 1.70158f;
  const float c3 = c1 + 1.0f;
  return c3 * t * t * t - c1 * t * t;
}

class TweenTest : public ::testing::Test {
 protected:
  TweenService& tweens() { return engine.tweens(); }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }

  Engine engine;
  std::vector<std::string> calls;
};

// --- delayed calls ---

TEST_F(TweenTest, ZeroSecondCallRunsAtTheNextUpdateNotTheOneThatScheduledIt) {
  tweens().DelayedCall(0.0f, [&] {
    calls.push_back("outer");
    // This call is due at once, yet it has to wait for the next update. If it ran in the same one,
    // a callback that keeps rescheduling itself with no delay would never let the update end.
    tweens().DelayedCall(0.0f, [&] { calls.push_back("inner"); });
  });
  EXPECT_TRUE(calls.empty()) << "scheduling runs nothing";
  tweens().Update(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
  tweens().Update(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(tweens().Count(), 0u);
}

struct DelayCase {
  float seconds;
  float dt;
  int framesBefore;  // updates after which the call has not run yet
};

// GoogleTest finds this overload by the argument's type and prints a failing case with it;
// otherwise it would show the struct's raw bytes.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.seconds << " s in frames of " << c.dt << " s"; }

// TweenTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DelayTimingTest : public TweenTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTimingTest, RunsAtTheFirstUpdateWhereTheTimeIsReached) {
  const DelayCase& c = GetParam();
  int runs = 0;
  tweens().DelayedCall(c.seconds, [&] { ++runs; });
  // These updates together fall short of the delay. For 0.25 s in steps of 0.1 s, two updates
  // reach 0.2 s, and the third, at 0.3 s, runs the call.
  for (int i = 0; i < c.framesBefore; ++i) tweens().Update(c.dt);
  EXPECT_EQ(runs, 0);
  tweens().Update(c.dt);
  EXPECT_EQ(runs, 1);
  tweens().Update(c.dt);
  EXPECT_EQ(runs, 1) << "a delayed call runs once";
}

// Steps of 1/60 s summed as floats may land a hair beside the exact delay, so the cases with
// kFrame also pin down that the twelfth update counts as reaching 0.2 s.
INSTANTIATE_TEST_SUITE_P(Cases, DelayTimingTest,
                         ::testing::Values(DelayCase{0.2f, kFrame, 11},  // 12 frames of 1/60 reach 0.2 s
                                           DelayCase{0.5f, kFrame, 29}, DelayCase{2.0f, kFrame, 119},
                                           DelayCase{0.3f, 0.1f, 2}, DelayCase{0.25f, 0.1f, 2},
                                           DelayCase{0.0f, 1.0f, 0}));

TEST_F(TweenTest, DueCallsRunInTheOrderTheyWereScheduled) {
  tweens().DelayedCall(0.2f, [&] { calls.push_back("a"); });
  tweens().DelayedCall(0.1f, [&] { calls.push_back("b"); });
  tweens().DelayedCall(0.0f, [&] { calls.push_back("c"); });
  tweens().DelayedCall(0.2f, [&] { calls.push_back("d"); });
  // One step passes all four due times at once. The order is that of scheduling, not of due time:
  // c was due first but runs third.
  tweens().Update(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TweenTest, ACallbackMayCancelWorkDueInTheSameUpdate) {
  // The first callback captures this variable by reference, so it sees the id assigned after it
  // was scheduled.
  Tween::Id later = 0;
  tweens().DelayedCall(0.1f, [&] {
    calls.push_back("first");
    tweens().Cancel(later);
  });
  later = tweens().DelayedCall(0.1f, [&] { calls.push_back("second"); }).id();
  // Both calls are due in this step, so the service has to notice the cancel in the middle of its
  // update and skip the second.
  tweens().Update(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(tweens().IsRunning(later));
}

TEST_F(TweenTest, CancelAndIsRunning) {
  const Tween::Id kept = tweens().DelayedCall(1.0f, [&] { calls.push_back("kept"); }).id();
  const Tween::Id dropped =
      tweens().DelayedCall(1.0f, [&] { calls.push_back("dropped"); }).OnComplete([&] { calls.push_back("cb"); }).id();
  EXPECT_TRUE(tweens().IsRunning(kept));
  EXPECT_TRUE(tweens().IsRunning(dropped));
  EXPECT_EQ(tweens().Count(), 2u);
  // The cancelled call had a completion callback too; neither "dropped" nor "cb" may turn up in
  // calls.
  tweens().Cancel(dropped);
  EXPECT_FALSE(tweens().IsRunning(dropped));
  EXPECT_EQ(tweens().Count(), 1u);
  tweens().Update(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
  EXPECT_FALSE(tweens().IsRunning(kept));
  // An id the service does not know is answered with false, the same as a finished one.
  EXPECT_FALSE(tweens().IsRunning(12345));
}

// --- tweens on objects ---

TEST_F(TweenTest, InBackShrinkSwellsFirstEndsExactlyAtTheTargetAndItsCallbackMayDestroy) {
  GameObject& tile = engine.CreateObject("tile");
  // The object is destroyed before the test ends. An ObjectRef turns false then, where the plain
  // reference above would dangle.
  const ObjectRef ref = tile.ref();
  int completed = 0;
  tweens().Scale(ref, {0, 0, 0}, 0.3f).SetEase(Ease::InBack).OnComplete([&] {
    ++completed;
    // When the callback runs, the end value is already set and the object is still alive; Destroy
    // takes effect at the end of the frame.
    EXPECT_EQ(ref->localScale, (Vec3{0, 0, 0}));
    engine.Destroy(ref);
  });
  float largest = 1.0f;
  // 0.3 s is 18 frames of 1/60 s: the loop covers the 17 during which the tween still runs, and
  // the single frame after it completes the tween.
  for (int frame = 1; frame <= 17; ++frame) {
    engine.Frame(kFrame);
    ASSERT_TRUE(ref);
    // The scale goes from 1 to 0, so it is 1 minus the eased progress, and a negative InBack lifts
    // it above 1. At frame 9 the progress is 0.5 and the scale about 1.088.
    const float expected = 1.0f - InBack(frame * kFrame / 0.3f);
    EXPECT_NEAR(ref->localScale.x, expected, 1e-4f) << "frame " << frame;
    EXPECT_FLOAT_EQ(ref->localScale.x, ref->localScale.z);
    largest = std::max(largest, ref->localScale.x);
  }
  EXPECT_GT(largest, 1.05f) << "the back ease swells before shrinking";
  EXPECT_EQ(completed, 0);
  engine.Frame(kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ref) << "destroyed at the end of the frame of its completion";
  EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenTest, OvershootSetsTheExactEndValue) {
  GameObject& o = engine.CreateObject("o");
  o.anchoredPosition = {1, 2};
  o.localScale = {1, 1, 1};
  tweens().Move(o.ref(), {10.3f, -7.1f}, 0.1f);
  tweens().Scale(o.ref(), {0.37f, 2.9f, 1}, 0.1f).SetEase(Ease::InBack);
  // The step goes far past the 0.1 s of both tweens. Progress has to stop at the end, and the
  // target has to be met exactly, since these checks leave no room for rounding.
  tweens().Update(0.35f);
  EXPECT_EQ(o.anchoredPosition, (Vec2{10.3f, -7.1f}));
  EXPECT_EQ(o.localScale, (Vec3{0.37f, 2.9f, 1}));
}

TEST_F(TweenTest, ScaleAndMoveStartFromTheValuesAtTheirFirstUpdate) {
  GameObject& o = engine.CreateObject("o");
  tweens().Scale(o.ref(), {3, 3, 3}, 1.0f);
  tweens().Move(o.ref(), {10, 0}, 1.0f);
  o.localScale = {2, 2, 2};  // changed after scheduling, before the first update
  o.anchoredPosition = {6, 4};
  // Halfway from 2 to 3 is 2.5, from 6 to 10 is 8 and from 4 to 0 is 2. Had the scale's start been
  // taken at scheduling, it would run from 1 to 3 and stand at 2.
  tweens().Update(0.5f);
  EXPECT_FLOAT_EQ(o.localScale.x, 2.5f);
  EXPECT_FLOAT_EQ(o.anchoredPosition.x, 8.0f);
  EXPECT_FLOAT_EQ(o.anchoredPosition.y, 2.0f);
}

TEST_F(TweenTest, ValueTweenReportsLinearProgressAndItsEndValue) {
  std::vector<float> seen;
  // The empty reference ties the tween to no object, so it runs on its own time alone.
  tweens().Value({}, 1.0f, 0.2f, 0.5f, [&](float v) { seen.push_back(v); });
  for (int i = 0; i < 6; ++i) tweens().Update(0.1f);
  // 0.5 s takes five steps of 0.1 s, and the sixth update must report nothing. The first value is
  // 1 - 0.8 * 0.2 = 0.84.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0], 0.84f, 1e-5f);
  EXPECT_NEAR(seen[1], 0.68f, 1e-5f);
  EXPECT_EQ(seen[4], 0.2f);
}

TEST_F(TweenTest, InBackCurveValues) {
  for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
    // Each t gets a new service, so a single update of a one-second tween lands straight on it.
    TweenService service;
    float value = 0.0f;
    service.Value({}, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::InBack);
    service.Update(t);
    EXPECT_NEAR(value, InBack(t), 1e-5f) << "t = " << t;
  }
  EXPECT_LT(InBack(0.5f), 0.0f);  // the curve dips below the start before it climbs
}

// expected is the change in rotation, positive for counter-clockwise. It is 0 when the axis has no
// part pointing along z.
struct RotateCase {
  Vec3 axis;
  float degrees;
  float expected;
};

void PrintTo(const RotateCase& c, std::ostream* os) {
  *os << c.degrees << " degrees about (" << c.axis.x << ", " << c.axis.y << ", " << c.axis.z << ")";
}

class RotateTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, OnlyTheAxisFacingTheViewerTurnsTheRect) {
  const RotateCase& c = GetParam();
  GameObject& o = engine.CreateObject("o");
  // Starting at 10 shows that the turn is added to the rotation and does not replace it: 90
  // degrees about {0, 0, 1} gives -35 halfway and -80 at the end.
  o.rotation = 10.0f;
  tweens().Rotate(o.ref(), c.axis, c.degrees, 1.0f);
  tweens().Update(0.5f);
  EXPECT_NEAR(o.rotation, 10.0f + c.expected / 2, 1e-4f);
  tweens().Update(0.5f);
  EXPECT_NEAR(o.rotation, 10.0f + c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Axes, RotateTest,
                         ::testing::Values(RotateCase{{0, 0, -1}, 90, 90},   // counter-clockwise
                                           RotateCase{{0, 0, 1}, 90, -90},   // clockwise
                                           RotateCase{{0, 0, -1}, -45, -45},
                                           RotateCase{{0, 1, 0}, 90, 0}, RotateCase{{1, 0, 0}, 90, 0},
                                           RotateCase{{0, 0, 0}, 90, 0}));

// --- repeats ---

struct RepeatCase {
  const char* name;
  // Without ping-pong, 0 and 1 both mean one pass. With ping-pong, 0 runs without end, just as -1
  // does.
  int repeat;
  bool pingPong;
  int passes;  // -1: without end
  // Checked for the cases that end; the endless ones leave it at 0.
  float endValue;
};

class RepeatTest : public TweenTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatTest, PassesAndCompletion) {
  const RepeatCase& c = GetParam();
  std::vector<float> seen;
  int completed = 0;
  Tween& tween = tweens().Value({}, 0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); });
  tween.SetRepeat(c.repeat).OnComplete([&] { ++completed; });
  if (c.pingPong) tween.SetPingPong();
  // The tween is asked about by id later on, since that question can still be put to the service
  // after the tween has finished.
  const Tween::Id id = tween.id();
  // Quarter steps: 4 updates per pass.
  const int updates = c.passes < 0 ? 40 : 4 * c.passes;
  // An endless case gets 40 updates, which is ten passes. Looking at completed before each update
  // shows that it does not rise before the last one.
  for (int i = 0; i < updates; ++i) {
    EXPECT_EQ(completed, 0) << "after " << i << " updates";
    tweens().Update(0.25f);
  }
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(updates));
  for (int pass = 0; pass * 4 < updates; ++pass) {
    // With ping-pong, passes 1, 3 and so on run from 1 back to 0, so their first quarter step
    // gives 0.75. The last value of a pass is compared for equality, so it has to be exact.
    const bool backwards = c.pingPong && pass % 2 == 1;
    EXPECT_NEAR(seen[pass * 4], backwards ? 0.75f : 0.25f, 1e-5f) << "pass " << pass;
    EXPECT_EQ(seen[pass * 4 + 3], backwards ? 0.0f : 1.0f) << "pass " << pass;
  }
  if (c.passes < 0) {
    EXPECT_TRUE(tweens().IsRunning(id));
    EXPECT_EQ(completed, 0);
  } else {
    EXPECT_FALSE(tweens().IsRunning(id));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(seen.back(), c.endValue);
    tweens().Update(0.25f);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(updates)) << "no update after the last pass";
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, RepeatTest,
                         ::testing::Values(RepeatCase{"ZeroOnce", 0, false, 1, 1.0f},
                                           RepeatCase{"OneOnce", 1, false, 1, 1.0f},
                                           RepeatCase{"Three", 3, false, 3, 1.0f},
                                           RepeatCase{"Endless", -1, false, -1, 0},
                                           RepeatCase{"PingPongZeroEndless", 0, true, -1, 0},
                                           RepeatCase{"PingPongEndless", -1, true, -1, 0},
                                           RepeatCase{"PingPongOne", 1, true, 1, 1.0f},
                                           RepeatCase{"PingPongTwo", 2, true, 2, 0.0f},
                                           RepeatCase{"PingPongThree", 3, true, 3, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, RepeatedScaleJumpsBackToItsStartEachPass) {
  GameObject& o = engine.CreateObject("o");
  o.localScale = {1, 1, 1};
  tweens().Scale(o.ref(), {2, 2, 2}, 1.0f).SetRepeat(-1);
  tweens().Update(0.5f);
  EXPECT_FLOAT_EQ(o.localScale.x, 1.5f);
  tweens().Update(0.5f);
  EXPECT_FLOAT_EQ(o.localScale.x, 2.0f);
  // The third update starts a new pass from the first start value: a quarter of the way from 1 to
  // 2 is 1.25. Had the start been taken afresh at 2, the scale would stay at 2.
  tweens().Update(0.25f);
  EXPECT_FLOAT_EQ(o.localScale.x, 1.25f);
}

// --- cancelling and vanished objects ---

TEST_F(TweenTest, CancelAllStopsEveryTweenOnTheObjectWithoutCallbacks) {
  GameObject& a = engine.CreateObject("a");
  GameObject& b = engine.CreateObject("b");
  int callbacks = 0;
  tweens().Scale(a.ref(), {0, 0, 0}, 1.0f).OnComplete([&] { ++callbacks; });
  tweens().Move(a.ref(), {5, 5}, 1.0f).OnComplete([&] { ++callbacks; });
  float lastValue = -1;
  tweens().Value(a.ref(), 0, 1, 1.0f, [&](float v) { lastValue = v; }).OnComplete([&] { ++callbacks; });
  tweens().Move(b.ref(), {5, 5}, 1.0f).OnComplete([&] { ++callbacks; });
  tweens().Update(0.5f);
  const Vec3 scaleThen = a.localScale;
  tweens().CancelAll(a.ref());
  // The scale, move and value tweens of a are gone at once; the move of b is left.
  EXPECT_EQ(tweens().Count(), 1u);
  tweens().Update(0.5f);
  tweens().Update(0.5f);
  EXPECT_EQ(a.localScale, scaleThen);
  // 0.5 is what the update before the cancel reported; no later update called back.
  EXPECT_FLOAT_EQ(lastValue, 0.5f);
  EXPECT_EQ(b.anchoredPosition, (Vec2{5, 5}));
  EXPECT_EQ(callbacks, 1) << "only b's tween completed";
}

TEST_F(TweenTest, CancelAllReachesTweensNotStartedYet) {
  GameObject& a = engine.CreateObject("a");
  int callbacks = 0;
  tweens().Scale(a.ref(), {0, 0, 0}, 0.1f).OnComplete([&] { ++callbacks; });
  // No update has run yet, so CancelAll has to find the tween by its object while it is only
  // scheduled. The scale keeps its starting value of 1.
  tweens().CancelAll(a.ref());
  tweens().Update(0.5f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(a.localScale, (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedSilently) {
  GameObject& o = engine.CreateObject("o");
  int callbacks = 0;
  int updates = 0;
  tweens().Scale(o.ref(), {0, 0, 0}, 0.5f).OnComplete([&] { ++callbacks; });
  tweens().Value(o.ref(), 0, 1, 0.5f, [&](float) { ++updates; }).OnComplete([&] { ++callbacks; });
  tweens().Update(0.1f);
  engine.Destroy(o.ref());
  // This step is long enough to finish both tweens, yet they end without a last value or a
  // completion; the one value update counted below came before the object was destroyed.
  tweens().Update(1.0f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenTest, TweenStartedFromACallbackFirstAdvancesInTheNextUpdate) {
  std::vector<float> seen;
  tweens().DelayedCall(0.0f, [&] { tweens().Value({}, 0, 1, 1.0f, [&](float v) { seen.push_back(v); }); });
  // This half second only serves the delayed call. The new tween starts counting in the next
  // update, so it reports 0.5 there, not its end value.
  tweens().Update(0.5f);
  EXPECT_TRUE(seen.empty());
  tweens().Update(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f}));
}

TEST_F(TweenTest, CompletionMayScheduleMoreWork) {
  tweens().DelayedCall(0.1f, [&] { calls.push_back("first"); }).OnComplete([&] {
    calls.push_back("done");
    // The second delay counts from the update that scheduled it, so it is due one further step of
    // 0.1 s later.
    tweens().DelayedCall(0.1f, [&] { calls.push_back("second"); });
  });
  tweens().Update(0.1f);
  tweens().Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "done", "second"}));
}

TEST_F(TweenTest, EngineFrameAdvancesTweensAfterUpdates) {
  class Writer : public Component {
   public:
    std::vector<std::string>* calls = nullptr;
    void Update() override { calls->push_back("update"); }
  };
  engine.CreateObject("w").AddComponent<Writer>().calls = &calls;
  engine.RunPendingAwake();
  tweens().DelayedCall(0.0f, [&] { calls.push_back("tween"); });
  // Both entries come from this one frame: the component's Update first, then the call that was
  // due, so tween callbacks see what the components did in the same frame.
  engine.Frame(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "tween"}));
}

}  // namespace
}  // namespace twinpath
