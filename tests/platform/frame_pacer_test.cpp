/*
 * Checks how long the frame loop may sleep between frames. After a frame the pacer is told its
 * length, whether input came, whether the picture changed and what the tween service expects, and
 * it answers with the wait until the next one. It remembers how long ago the last change was, so
 * earlier calls affect later answers. The last two tests check the outlook itself, as the tween
 * service reports it.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

constexpr float kInf = std::numeric_limits<float>::infinity();
// The default rates, which a default-built pacer uses too. Expected waits refer to them, so most
// cases keep fitting when a rate is tuned.
constexpr FramePacer::Rates kRates{};

struct PaceCase {
  const char* name;
  bool input;
  bool changed;
  TweenService::Outlook outlook;
  float expectedWait;
};

class FramePacerTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, WaitsAsLongAsNothingNeedsAFrame) {
  const PaceCase& c = GetParam();
  FramePacer pacer;
  // Long after the last change: the pacer is calm unless this frame says otherwise.
  pacer.AfterFrame(10.0f, false, false, {});
  EXPECT_FLOAT_EQ(pacer.AfterFrame(kRates.frameSeconds, c.input, c.changed, c.outlook), c.expectedWait);
}

// The outlook lists animating, decorating and the time to the next delayed call. A change seen
// while only decorations run does not count as a real one and gets the decoration rate. The time
// to a call shortens the wait: 0.1 is used as it is, 0.0 is raised to one frame and 2.0 is cut to
// the idle tick.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerTest,
    ::testing::Values(
        PaceCase{"NothingMoves", false, false, {false, false, kInf}, kRates.idleSeconds},
        PaceCase{"ATweenRuns", false, false, {true, false, kInf}, kRates.frameSeconds},
        PaceCase{"TheFrameChangedThePicture", false, true, {false, false, kInf}, kRates.frameSeconds},
        PaceCase{"InputArrived", true, false, {false, true, kInf}, kRates.frameSeconds},
        PaceCase{"OnlyDecorationsMove", false, true, {false, true, kInf}, kRates.decorationSeconds},
        PaceCase{"ADelayedCallIsDueSoon", false, false, {false, false, 0.1f}, 0.1f},
        PaceCase{"ADelayedCallIsDueNow", false, false, {false, false, 0.0f}, kRates.frameSeconds},
        PaceCase{"ADelayedCallDueLaterThanTheIdleTick", false, false, {false, false, 2.0f}, kRates.idleSeconds},
        PaceCase{"ADelayedCallDueBeforeTheNextDecorationFrame", false, true, {false, true, 0.02f}, 0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, StaysAtTheFullRateForAMomentAfterAChangeThenCalmsDown) {
  FramePacer pacer;
  pacer.AfterFrame(kRates.frameSeconds, false, true, {});
  float elapsed = 0.0f;
  int fullRateFrames = 0;
  // The comparison with == works because the pacer returns the rate itself, not a computed value.
  // The 2 second bound ends the loop if the pacer never calms down.
  while (elapsed < 2.0f && pacer.AfterFrame(kRates.frameSeconds, false, false, {}) == kRates.frameSeconds) {
    elapsed += kRates.frameSeconds;
    ++fullRateFrames;
  }
  // Frames are counted whole, so the busy time can only be met to within a frame or two.
  EXPECT_NEAR(fullRateFrames * kRates.frameSeconds, kRates.busyAfterChangeSeconds, 2 * kRates.frameSeconds);
  EXPECT_FALSE(pacer.busy());
  EXPECT_FLOAT_EQ(pacer.AfterFrame(kRates.idleSeconds, false, false, {}), kRates.idleSeconds);
}

// The outlook the loop asks for, from the tweening service.
TEST(TweenOutlook, TellsWhatTheTimedWorkNeeds) {
  Engine engine;
  TweenService& tweens = engine.tweens();
  GameObject& object = engine.CreateObject("o");
  EXPECT_FALSE(tweens.Look().animating);
  EXPECT_FALSE(tweens.Look().decorating);
  EXPECT_EQ(tweens.Look().nextCallIn, kInf);

  tweens.DelayedCall(2.0f, [] {});
  engine.Frame(0.5f);
  EXPECT_NEAR(tweens.Look().nextCallIn, 1.5f, 1e-5f) << "counts down as frames pass";
  EXPECT_FALSE(tweens.Look().animating) << "a waiting call moves nothing";

  // A repeat of -1 never ends, so it counts as decoration and not as animation that must run at
  // the full rate.
  tweens.Scale(object.ref(), {2, 2, 1}, 1.0f).SetRepeat(-1);
  EXPECT_TRUE(tweens.Look().decorating);
  EXPECT_FALSE(tweens.Look().animating);
  tweens.Move(object.ref(), {5, 5}, 0.3f).SetPingPong().SetRepeat(4);
  EXPECT_TRUE(tweens.Look().animating) << "four passes end";
  // Four passes of 0.3 take 1.2 seconds and six frames of 0.35 give 2.1, enough to finish the move
  // but not the endless scale.
  for (int i = 0; i < 6; ++i) engine.Frame(0.35f);
  EXPECT_FALSE(tweens.Look().animating);
  EXPECT_TRUE(tweens.Look().decorating);
  tweens.CancelAll(object.ref());
  EXPECT_FALSE(tweens.Look().decorating);
}

// A decoration that cannot be seen (its object or a parent hidden, the object gone) needs no frames;
// shown again, it does. A value tween's callback has no object to hide and always counts.
TEST(TweenOutlook, HiddenDecorationsNeedNoFrames) {
  // The tween is never cancelled here: Look must judge at the time of the call whether its object
  // can be seen.
  Engine engine;
  TweenService& tweens = engine.tweens();
  GameObject& menu = engine.CreateObject("menu");
  GameObject& sparkle = engine.CreateObject("sparkle", &menu);
  tweens.Scale(sparkle.ref(), {2, 2, 1}, 1.0f).SetRepeat(-1);
  EXPECT_TRUE(tweens.Look().decorating);
  menu.SetActive(false);
  EXPECT_FALSE(tweens.Look().decorating) << "under a hidden parent";
  menu.SetActive(true);
  EXPECT_TRUE(tweens.Look().decorating) << "shown again";
  sparkle.SetActive(false);
  EXPECT_FALSE(tweens.Look().decorating) << "hidden itself";
  engine.DestroyImmediate(sparkle.ref());
  EXPECT_FALSE(tweens.Look().decorating) << "destroyed";
  tweens.Value(ObjectRef{}, 0.0f, 1.0f, 1.0f, [](float) {}).SetRepeat(-1);
  EXPECT_TRUE(tweens.Look().decorating) << "a value tween without an object";
}

}  // namespace
}  // namespace twinpath
