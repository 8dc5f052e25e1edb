// The decorations' tweens, on an engine driven by a manual clock: each frame advances the tweening
// service by exactly the frame's length.

#include <gtest/gtest.h>

#include <string>

#include "frontend/effects/lean_blink.h"
#include "frontend/effects/lean_floating.h"
#include "frontend/effects/lean_rotator.h"
#include "frontend/effects/lean_shrink.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// Each span the tests pass to Advance is a whole multiple of this step, so checks fall on exact
// points of a pass: 2.45 s is 49 frames, 0.45 s is nine.
constexpr float kStep = 0.05f;

class DecorationTest : public ::testing::Test {
 protected:
  // The decoration sits on its own object, so that it can be switched off and on apart from its target.
  template <class T>
  T& Decoration() {
    GameObject& holder = engine.CreateObject("Decoration");
    // Switched off before the component is added, so that a test can fill in the fields first. The
    // decoration acts on them only once the test switches the holder on.
    holder.SetActive(false);
    return holder.AddComponent<T>();
  }
  // Goes off first because the callers pass a decoration that is already on; off and on again
  // gives it a fresh enabling.
  static void Enable(Component& c) {
    c.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
  }
  // Frames of kStep until `seconds` have passed since the last call.
  void Advance(float seconds) {
    // The cast cuts off the fraction, and a quotient such as 0.45 / 0.05 may come out just under
    // 9. Adding a half makes that nine frames instead of eight.
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Frame(kStep);
  }

  // Must stay above target, whose initialiser already creates an object on this engine; members
  // are initialised in the order they are declared.
  Engine engine;
  GameObject& target = engine.CreateObject("Target");
};

// --- LeanBlink ---

TEST_F(DecorationTest, BlinkFadesBetweenFullAndLowAlphaWithoutEndKeepingItsColour) {
  Image& image = target.AddComponent<Image>();
  // Three different channels show a mixed-up or overwritten colour, and the alpha of 0.7 shows
  // that enabling really replaces it.
  image.color = {0.2f, 0.4f, 0.6f, 0.7f};
  LeanBlink& blink = Decoration<LeanBlink>();
  blink.blinkObject = image;
  blink.lowAlpha = 0.2f;
  blink.time = 0.5f;
  blink.repeatTimes = -1;
  blink.pingpong = true;
  blink.gameObject().SetActive(true);
  // Lets the value set at enabling be checked before a frame has moved the tween. Some tests that
  // go straight to Advance leave this call out.
  engine.RunPendingAwake();
  EXPECT_FLOAT_EQ(image.color.a, 0.0f) << "enabling sets alpha 0";

  engine.Frame(kStep);
  // The pass falls by 1 - 0.2 = 0.8 over 0.5 s, so one frame of 0.05 s takes off 0.08 and leaves
  // 0.92.
  EXPECT_NEAR(image.color.a, 1.0f - 0.8f * kStep / 0.5f, 1e-4f) << "the first update starts near 1";
  struct Check {
    const char* when;
    float seconds;  // since the previous check
    float alpha;
  };
  // The frame above counts towards the first pass: 0.05 + 0.45 = 0.5 s. Half a pass back is 0.2 +
  // 0.4 = 0.6. The last row adds 5 s, which is ten passes of 0.5 s; an even number of them ends on
  // the same side, at 0.2.
  for (const Check& c : {Check{"end of the first pass", 0.45f, 0.2f}, Check{"half way back", 0.25f, 0.6f},
                         Check{"back at full", 0.25f, 1.0f}, Check{"far end again", 0.5f, 0.2f},
                         Check{"after ten more passes", 5.0f, 0.2f}}) {
    Advance(c.seconds);
    EXPECT_NEAR(image.color.a, c.alpha, 1e-3f) << c.when;
    EXPECT_FLOAT_EQ(image.color.r, 0.2f) << c.when;
    EXPECT_FLOAT_EQ(image.color.g, 0.4f) << c.when;
    EXPECT_FLOAT_EQ(image.color.b, 0.6f) << c.when;
  }
}

TEST_F(DecorationTest, BlinkEnabledAgainRestartsInsteadOfStackingAndStopsTheTargetsOtherTweens) {
  Image& image = target.AddComponent<Image>();
  // This move would carry the target 5 units a frame. Its end is checked only after the second
  // enabling, so the test does not tell which of the two enablings cancels it.
  engine.tweens().Move(target.ref(), {100.0f, 0.0f}, 1.0f);
  LeanBlink& blink = Decoration<LeanBlink>();
  blink.blinkObject = image;
  blink.time = 1.0f;
  blink.repeatTimes = -1;
  blink.gameObject().SetActive(true);
  engine.RunPendingAwake();
  Advance(0.5f);
  Enable(blink);
  // No RunPendingAwake is needed here: enabling a component for the second time takes effect
  // within SetActive.
  EXPECT_FLOAT_EQ(image.color.a, 0.0f);
  EXPECT_EQ(engine.tweens().Count(), 1u) << "one blink, and the move on the same object is cancelled";
  const Vec2 stoppedAt = target.anchoredPosition;
  engine.Frame(kStep);
  // A pass that had simply run on would be near 0.45 by now. lowAlpha is not set in this test, so
  // the expected 0.95 also depends on its default being 0.
  EXPECT_NEAR(image.color.a, 1.0f - kStep, 1e-4f) << "the restarted pass begins at 1";
  EXPECT_EQ(target.anchoredPosition, stoppedAt);
}

// Leaves repeatTimes and pingpong unset, so it also pins their defaults to a single pass. The
// check at 2 s leaves time for three more passes of 0.5 s, which must not happen, and the finished
// tween has to be gone from the service.
TEST_F(DecorationTest, BlinkWithoutRepeatFadesOnceAndStays) {
  Image& image = target.AddComponent<Image>();
  LeanBlink& blink = Decoration<LeanBlink>();
  blink.blinkObject = image;
  blink.lowAlpha = 0.3f;
  blink.time = 0.5f;
  blink.gameObject().SetActive(true);
  Advance(2.0f);
  EXPECT_FLOAT_EQ(image.color.a, 0.3f);
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

// --- LeanShrink ---

TEST_F(DecorationTest, ShrinkWithItsDefaultsStartsOverFromTheStartScaleEveryFiveSeconds) {
  LeanShrink& shrink = Decoration<LeanShrink>();
  // The defaults are checked first because all the times below are built on them.
  EXPECT_FLOAT_EQ(shrink.time, 5.0f);
  EXPECT_EQ(shrink.repeatTimes, -1);
  EXPECT_FALSE(shrink.pingpong);
  shrink.shrinkObject = target.ref();
  shrink.startscale = {1.0f, 1.0f, 1.0f};
  shrink.endscale = {0.5f, 0.5f, 1.0f};
  // Differs from both ends of the shrink, so the check after enabling can't pass by chance.
  target.localScale = {3.0f, 3.0f, 3.0f};
  shrink.gameObject().SetActive(true);
  engine.RunPendingAwake();
  EXPECT_EQ(target.localScale, (Vec3{1.0f, 1.0f, 1.0f})) << "set to the start scale at enabling";
  Advance(2.5f);
  // The loop is entered at 2.5 s, the middle of a pass. At 4.95 s the scale is 1 - 0.5 * 0.99 =
  // 0.505, at 5.05 s a new pass is 0.05 s old and gives 0.995, and 7.5 s is the next middle. Each
  // round thus takes exactly 5 s. One frame changes the scale by 0.005, so the tolerance of 0.002
  // would show a pass that is a frame out.
  for (int pass = 0; pass < 4; ++pass) {
    EXPECT_NEAR(target.localScale.x, 0.75f, 2e-3f) << "half way through pass " << pass;
    Advance(2.45f);
    EXPECT_NEAR(target.localScale.x, 0.505f, 2e-3f) << "just before the end of pass " << pass;
    Advance(0.1f);
    EXPECT_NEAR(target.localScale.x, 0.995f, 2e-3f) << "pass " << pass + 1 << " starts over";
    Advance(2.45f);
  }
}

TEST_F(DecorationTest, ShrinkPingPongComesBackInsteadOfJumping) {
  LeanShrink& shrink = Decoration<LeanShrink>();
  shrink.shrinkObject = target.ref();
  shrink.startscale = {1.0f, 1.0f, 1.0f};
  shrink.endscale = {1.2f, 1.2f, 1.0f};
  shrink.time = 1.0f;
  shrink.pingpong = true;
  shrink.gameObject().SetActive(true);
  // The first pass reaches 1.2 at 1 s. Half a pass back gives 1.1 and the whole way back, at 2 s,
  // gives 1.0.
  Advance(1.5f);
  EXPECT_NEAR(target.localScale.x, 1.1f, 1e-3f) << "on the way back";
  Advance(0.5f);
  EXPECT_NEAR(target.localScale.x, 1.0f, 1e-3f);
}

// --- LeanFloating ---

TEST_F(DecorationTest, FloatingEnabledTwiceDriftsOnFromWhereTheFirstMoveWasCut) {
  target.anchoredPosition = {40.0f, 0.0f};
  LeanFloating& floating = Decoration<LeanFloating>();
  EXPECT_TRUE(floating.pingpong) << "floats back and forth by default";
  floating.floatObject = target.ref();
  floating.deltaPos = {0.0f, 10.0f, 0.0f};
  floating.time = 1.0f;
  floating.gameObject().SetActive(true);
  Advance(0.5f);
  EXPECT_NEAR(target.anchoredPosition.y, 5.0f, 1e-3f);
  // Enabling takes the present position as the new start, so the second move runs from 5 to 15
  // instead of from 0 to 10. It has to replace the first one, which the count of 1 at the end
  // confirms.
  Enable(floating);
  Advance(1.0f);
  EXPECT_NEAR(target.anchoredPosition.y, 15.0f, 1e-3f) << "the far end moved up by the 5 reached so far";
  Advance(1.0f);
  EXPECT_NEAR(target.anchoredPosition.y, 5.0f, 1e-3f) << "and it floats back to where it was enabled";
  EXPECT_FLOAT_EQ(target.anchoredPosition.x, 40.0f);
  EXPECT_EQ(engine.tweens().Count(), 1u);
}

// The drift is the world's: under a parent scaled 2 and turned a quarter to the left, (10, 0) still
// moves the object 10 to the right on the canvas.
TEST_F(DecorationTest, FloatingDriftsByItsOffsetInTheWorldUnderAScaledTurnedParent) {
  GameObject& parent = engine.CreateObject("Parent");
  parent.localScale = {2.0f, 2.0f, 1.0f};
  parent.rotation = 90.0f;
  target.SetParent(&parent);
  target.anchoredPosition = {5.0f, 0.0f};
  // World positions are compared, since the local offset differs: (10, 0) in the world, turned
  // back a quarter and halved, is (0, -5) for the target under this parent. Adding deltaPos to the
  // local position would instead move it 20 up on the canvas.
  const Vec2 start = engine.WorldCenter(target);
  LeanFloating& floating = Decoration<LeanFloating>();
  floating.floatObject = target.ref();
  floating.deltaPos = {10.0f, 0.0f, 0.0f};
  floating.time = 1.0f;
  floating.pingpong = false;
  floating.gameObject().SetActive(true);
  Advance(1.0f);
  const Vec2 end = engine.WorldCenter(target);
  EXPECT_NEAR(end.x - start.x, 10.0f, 1e-3f);
  EXPECT_NEAR(end.y - start.y, 0.0f, 1e-3f);
}

// The tween belongs to the engine's service and acts on the target, so it doesn't need its
// decoration to stay on. Half of the 1 s pass gives 10; a tween stopped at disabling would have
// stayed at 5.
TEST_F(DecorationTest, DisablingADecorationLeavesItsTweenRunning) {
  LeanFloating& floating = Decoration<LeanFloating>();
  floating.floatObject = target.ref();
  floating.deltaPos = {20.0f, 0.0f, 0.0f};
  floating.time = 1.0f;
  floating.gameObject().SetActive(true);
  Advance(0.25f);
  floating.gameObject().SetActive(false);
  Advance(0.25f);
  EXPECT_NEAR(target.anchoredPosition.x, 10.0f, 1e-3f);
}

// --- LeanRotator ---

TEST_F(DecorationTest, RotatorTurnsAboutTheAxisOfItsRotateVector) {
  struct Case {
    const char* name;
    // Held as a plain int so that the table can also carry 7 and -1, which are cast to
    // RotateVector below.
    int vector;
    float afterHalfASecond;  // degrees, counter-clockwise on screen
  };
  // 360 degrees in 2 s make 90 in half a second. Only an axis pointing into or out of the screen
  // shows as a turn in the picture; the other cases must leave the rotation at 0.
  for (const Case& c : {Case{"BACK faces the viewer: counter-clockwise", BACK, 90.0f},
                        Case{"FORWARD: clockwise", FORWARD, -90.0f}, Case{"UP lies in the screen", UP, 0.0f},
                        Case{"DOWN", DOWN, 0.0f}, Case{"LEFT", LEFT, 0.0f}, Case{"RIGHT", RIGHT, 0.0f},
                        Case{"a number outside the enumeration: the zero axis", 7, 0.0f},
                        Case{"a negative number", -1, 0.0f}}) {
    // A new object for each case starts from rotation 0, whatever the case before it did.
    GameObject& turned = engine.CreateObject(c.name);
    LeanRotator& rotator = Decoration<LeanRotator>();
    rotator.rotateObject = turned.ref();
    rotator.rotateVector = static_cast<RotateVector>(c.vector);
    rotator.amount = 360.0f;
    rotator.time = 2.0f;
    rotator.repeatTimes = -1;
    rotator.gameObject().SetActive(true);
    engine.RunPendingAwake();
    Advance(0.5f);
    EXPECT_NEAR(turned.rotation, c.afterHalfASecond, 1e-2f) << c.name;
    // These rotators repeat without end, so each would go on turning through the later cases.
    engine.tweens().CancelAll(turned.ref());
  }
}

TEST_F(DecorationTest, RotatorForwardTurnsOnceEveryTwoSecondsWithoutEnd) {
  LeanRotator& rotator = Decoration<LeanRotator>();
  rotator.rotateObject = target.ref();
  rotator.rotateVector = FORWARD;
  rotator.amount = 360.0f;
  rotator.time = 2.0f;
  rotator.repeatTimes = -1;
  rotator.gameObject().SetActive(true);
  Advance(1.0f);
  EXPECT_NEAR(target.rotation, -180.0f, 1e-2f);
  // Twenty seconds are ten whole turns. The rotation must read -180 again and not the running
  // total of -3780.
  Advance(20.0f);
  EXPECT_NEAR(target.rotation, -180.0f, 1e-2f) << "ten turns later it is at the same point of its turn";
  EXPECT_EQ(engine.tweens().Count(), 1u);
}

TEST_F(DecorationTest, DecorationsWithoutATargetDoNothing) {
  Decoration<LeanBlink>().gameObject().SetActive(true);
  Decoration<LeanFloating>().gameObject().SetActive(true);
  Decoration<LeanRotator>().gameObject().SetActive(true);
  Decoration<LeanShrink>().gameObject().SetActive(true);
  // Both the enabling and one update have to get by without a target, and no tween may have been
  // started on the way.
  engine.RunPendingAwake();
  engine.Frame(kStep);
  EXPECT_EQ(engine.tweens().Count(), 0u);
}

}  // namespace
}  // namespace twinpath
