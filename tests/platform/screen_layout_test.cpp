// The layout seam: the canvas's shape for a window, the resize hook, anchors to a parent's edges, hit
// boxes grown to a thumb, the text floor and cards fitted to narrow screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "named_case.h"
#include "platform/anchor.h"
#include "platform/engine.h"
#include "platform/fit_content.h"
#include "platform/game_object.h"
#include "platform/screen_shape.h"
#include "platform/text_fit.h"
#include "platform/text_floor.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// Window and notch are in points, while canvas and safe are in canvas units; pointsPerUnit
// converts between the two.
struct ShapeCase {
  const char* name;
  Vec2 window;
  Insets notch;
  Vec2 canvas;
  float pointsPerUnit;
  Insets safe;  // canvas units
  bool compact;
};

const ShapeCase kShapes[] = {
    {"Reference16by9", {1280, 720}, {}, {1280, 720}, 1.0f, {}, false},
    {"HalfSize16by9", {640, 360}, {}, {1280, 720}, 0.5f, {}, true},
    {"Desktop21by9", {2520, 1080}, {}, {1680, 720}, 1.5f, {}, false},
    {"UltraWide2560by1080", {2560, 1080}, {}, {720.0f * 2560 / 1080, 720}, 1.5f, {}, false},
    {"WiderThan2point4Letterboxed", {3360, 1080}, {}, {1728, 720}, 1.5f, {}, false},
    {"Tablet4by3", {1024, 768}, {}, {960, 720}, 768.0f / 720.0f, {}, false},
    {"SquarePillarboxed", {960, 960}, {}, {960, 720}, 1.0f, {}, false},
    {"Phone", {844, 390}, {}, {720.0f * 844 / 390, 720}, 390.0f / 720.0f, {}, true},
    // A notch of 47 points: 47 / (390 / 720) canvas units.
    {"NotchedPhone", {844, 390}, {47, 47, 0, 21}, {720.0f * 844 / 390, 720}, 390.0f / 720.0f,
     {47 * 720.0f / 390, 47 * 720.0f / 390, 0, 21 * 720.0f / 390}, true},
    // The bars of a letterbox (384 points each side here) already keep clear of a notch: only what
    // reaches past them counts.
    {"NotchWithinTheBars", {3360, 1080}, {380, 0, 0, 0}, {1728, 720}, 1.5f, {}, false},
    {"NotchPastTheBars", {3360, 1080}, {480, 0, 0, 0}, {1728, 720}, 1.5f, {64, 0, 0, 0}, false},
};

class ScreenShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShapeTest, TheCanvasTakesTheWindowsShapeWithinLimits) {
  const ShapeCase& c = GetParam();
  const ScreenShape shape = ScreenShape::ForWindow(c.window, c.notch);
  // The width comes from a division that rarely ends evenly (720 * 844 / 390 is about 1558.15), so
  // it gets a tolerance the fixed height doesn't need.
  EXPECT_NEAR(shape.canvas.x, c.canvas.x, 0.01f);
  EXPECT_FLOAT_EQ(shape.canvas.y, c.canvas.y);
  EXPECT_NEAR(shape.pointsPerUnit, c.pointsPerUnit, 1e-5f);
  EXPECT_NEAR(shape.safe.left, c.safe.left, 0.01f);
  EXPECT_NEAR(shape.safe.right, c.safe.right, 0.01f);
  EXPECT_NEAR(shape.safe.bottom, c.safe.bottom, 0.01f);
  EXPECT_EQ(shape.compact(), c.compact);
  // Converting a thumb to canvas units and back must return the same points, so a target sized
  // through Units() is equally large to a finger on every window listed.
  EXPECT_NEAR(shape.Units(ScreenShape::kThumbPoints) * shape.pointsPerUnit, ScreenShape::kThumbPoints, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapeTest, ::testing::ValuesIn(kShapes));

// Notes each resize it hears, with the canvas width, into a shared journal.
class ResizeRecorder : public Component {
 public:
  // The journal is borrowed, not owned: it has to be alive whenever a resize is sent.
  ResizeRecorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnResize(const ScreenShape& shape) override {
    // The cast drops the fraction, so the entry reads "parent 1680" and not "parent 1680.000000".
    journal_->push_back(name_ + " " + std::to_string(static_cast<int>(shape.canvas.x)));
  }

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

// The three expected entries must be the whole journal after the first new shape, which also
// proves that waking and hiding objects send no resize of their own.
TEST(ResizeHook, EveryLiveComponentHearsOfEachNewShapeOnceParentsFirst) {
  Engine engine;
  std::vector<std::string> journal;
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = engine.CreateObject("Child", &parent);
  // The child gets its recorder before the parent does, so the expected order can only come from
  // the objects and not from the order in which components were added.
  child.AddComponent<ResizeRecorder>(&journal, "child");
  parent.AddComponent<ResizeRecorder>(&journal, "parent");
  GameObject& hidden = engine.CreateObject("Hidden");
  hidden.AddComponent<ResizeRecorder>(&journal, "hidden");
  // Hidden before it ever wakes, yet it still has to hear the resize; otherwise it would show an
  // outdated layout once it is turned on.
  hidden.SetActive(false);
  engine.RunPendingAwake();

  engine.SetScreenShape(ScreenShape::ForWindow({2520, 1080}));
  EXPECT_EQ(journal, (std::vector<std::string>{"parent 1680", "child 1680", "hidden 1680"}))
      << "objects in creation order, shown or not";
  engine.SetScreenShape(ScreenShape::ForWindow({2520, 1080}));
  EXPECT_EQ(journal.size(), 3u) << "the same shape again is no change";
  // Only the canvas changes here, which still counts as a new shape and is announced.
  engine.SetCanvasSize({1000, 720});
  EXPECT_EQ(journal.back(), "hidden 1000");
  EXPECT_FLOAT_EQ(engine.canvasSize().x, 1000.0f);
  EXPECT_FLOAT_EQ(engine.screen().pointsPerUnit, 1.5f) << "a new canvas size keeps the rest of the shape";
}

struct AnchorCase {
  const char* name;
  AnchorPlacement placement;
  Vec2 pivot;
  // Measured from the parent's centre to the object's pivot, with y upwards. RightEdgeInset gives
  // 0.5 * 1000 - 76 = 424. In LeftPivotTakesTheOffset the offset places the object's centre at
  // -500 + 50 = -450, and its left pivot lies half a width (50) further left, at -500.
  Vec2 expectedPosition;
  // At() keeps the object's own size, while Fill() replaces it. Insets run left, right, top,
  // bottom, so FillWithInsets gives 1000 - 10 - 30 = 960 by 500 - 20 = 480, with its centre moved
  // by (10 - 30) / 2 = -10 across and (0 - 20) / 2 = -10 up.
  Vec2 expectedSize;
};

// In a parent of 1000 x 500; the object is 100 x 40 of its own.
const AnchorCase kAnchors[] = {
    {"Centre", AnchorPlacement::At({0.5f, 0.5f}), {0.5f, 0.5f}, {0, 0}, {100, 40}},
    {"RightEdgeInset", AnchorPlacement::At({1.0f, 0.5f}, {-76, 20}), {0.5f, 0.5f}, {424, 20}, {100, 40}},
    {"TopLeftCorner", AnchorPlacement::At({0.0f, 1.0f}, {50, -20}), {0.5f, 0.5f}, {-450, 230}, {100, 40}},
    {"LeftPivotTakesTheOffset", AnchorPlacement::At({0.0f, 0.5f}, {50, 0}), {0.0f, 0.5f}, {-500, 0}, {100, 40}},
    {"Fill", AnchorPlacement::Fill(), {0.5f, 0.5f}, {0, 0}, {1000, 500}},
    {"FillWithInsets", AnchorPlacement::Fill({10, 30, 20, 0}), {0.5f, 0.5f}, {-10, -10}, {960, 480}},
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, PlacesAgainstTheParentsEdges) {
  const AnchorCase& c = GetParam();
  Engine engine;
  GameObject& parent = engine.CreateObject("Parent");
  parent.size = {1000, 500};
  GameObject& object = engine.CreateObject("Object", &parent);
  object.size = {100, 40};
  object.pivot = c.pivot;
  // The placement has to be set before RunPendingAwake(), because the test sends no resize that
  // would apply it later.
  object.AddComponent<Anchor>().placement = c.placement;
  engine.RunPendingAwake();
  EXPECT_EQ(object.anchoredPosition, c.expectedPosition);
  EXPECT_EQ(object.size, c.expectedSize);
}

INSTANTIATE_TEST_SUITE_P(Placements, AnchorTest, ::testing::ValuesIn(kAnchors));

// Root, safe area and corner form a chain in which each is placed from its parent's size, so a
// parent must be laid out before its children or the corner would use the previous shape's edges.
TEST(Anchor, ARootFillsTheCanvasAndTheSafeAreaKeepsClearOfTheNotchAtEveryResize) {
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  root.AddComponent<Anchor>().placement = AnchorPlacement::Fill();
  GameObject& safe = engine.CreateObject("Safe", &root);
  Anchor& safeAnchor = safe.AddComponent<Anchor>();
  safeAnchor.placement = AnchorPlacement::Fill();
  safeAnchor.safeArea = true;
  GameObject& corner = engine.CreateObject("Corner", &safe);
  corner.size = {72, 72};
  Anchor& cornerAnchor = corner.AddComponent<Anchor>();
  // Three placements for one object: this one for an ordinary screen, narrow for a canvas under
  // 16:9 and compact for a phone. Their offsets differ, so the corner's position tells which one
  // was chosen.
  cornerAnchor.placement = AnchorPlacement::At({1.0f, 0.0f}, {-76, 64});
  cornerAnchor.narrow = AnchorPlacement::At({1.0f, 0.0f}, {-76, 44});
  cornerAnchor.compact = AnchorPlacement::At({1.0f, 0.0f}, {-90, 64});
  engine.RunPendingAwake();
  EXPECT_EQ(root.size, (Vec2{1280, 720}));
  // The canvas is 1280 x 720, so its lower right corner is at (640, -360) from the centre.
  EXPECT_NEAR(corner.anchoredPosition.x, 640 - 76, 1e-3f);
  EXPECT_NEAR(corner.anchoredPosition.y, -360 + 64, 1e-3f);

  engine.SetScreenShape(ScreenShape::ForWindow({1024, 768}));
  EXPECT_EQ(root.size, (Vec2{960, 720}));
  EXPECT_NEAR(corner.anchoredPosition.x, 480 - 76, 1e-3f);
  EXPECT_NEAR(corner.anchoredPosition.y, -360 + 44, 1e-3f) << "a canvas narrower than 16:9";

  // Both sides have the same inset, so the safe area stays centred and the corner's position
  // within it can be compared directly with phone.right(). That edge is about 779.1 - 86.8 =
  // 692.3, which puts the corner near 602.3.
  const ScreenShape phone = ScreenShape::ForWindow({844, 390}, {47, 47, 0, 0});
  engine.SetScreenShape(phone);
  EXPECT_NEAR(root.size.x, phone.canvas.x, 0.01f);
  EXPECT_NEAR(safe.size.x, phone.right() - phone.left(), 0.01f);
  EXPECT_NEAR(corner.anchoredPosition.x, phone.right() - 90, 0.01f) << "a phone's placement, inside the notch";
}

TEST(HitBox, AThumbSizedButtonGrowsToAFingertipOnTheScreenAndItsPictureDoesNot) {
  Engine engine;
  engine.SetScreenShape(ScreenShape::ForWindow({640, 360}));  // half a point per unit: a thumb is 88 units
  GameObject& holder = engine.CreateObject("Holder");
  // The parent's scale halves everything below it: the button's 40 x 100 becomes 20 x 50 in the
  // world, and its centre moves from 200 to 100.
  holder.localScale = {0.5f, 0.5f, 1.0f};
  GameObject& small = engine.CreateObject("Small", &holder);
  small.size = {40, 100};
  small.anchoredPosition = {200, 0};
  Button& button = small.AddComponent<Button>();
  engine.RunPendingAwake();
  RectGeometry box = engine.HitBox(small);
  EXPECT_FLOAT_EQ(box.width, 20.0f) << "not thumb-sized: its rectangle";
  button.thumbSized = true;
  box = engine.HitBox(small);
  EXPECT_FLOAT_EQ(box.width, 88.0f) << "grown in the world, under a parent's scale";
  EXPECT_FLOAT_EQ(box.height, 88.0f) << "50 already, grown as well";
  EXPECT_FLOAT_EQ(box.x + box.width * 0.5f, 100.0f) << "about its centre";
  EXPECT_EQ(small.size, (Vec2{40, 100})) << "the picture keeps its size";
  // The grown box reaches 44 to each side of 100, from 56 to 144: 140 is inside it and 146 is
  // outside.
  EXPECT_EQ(engine.HitTest({100.0f + 40.0f, 0.0f}), &small) << "a tap in the grown box lands";
  EXPECT_EQ(engine.HitTest({100.0f + 46.0f, 0.0f}), nullptr);
  // A caption beside it takes taps too.
  button.hitArea = RectGeometry{-300, -20, 300, 40};
  EXPECT_EQ(engine.HitTest({100.0f - 140.0f, 0.0f}), &small);
  // The hit area is in the button's own units and is joined to its rectangle: -300..0 with -20..20
  // gives -300..20, which is 320 units, or 160 after the parent's half scale. That is already
  // wider than the 88 of a thumb, so the width doesn't grow further. In the world it spans -50 to
  // 110, which holds the tap at -40.
  EXPECT_FLOAT_EQ(engine.HitBox(small).width, 160.0f);
}

// The floor must remember each label's own size: raising 18 to 24 overwrites fontSize, and the
// later return to 18 can't be worked out from 24.
TEST(TextFloor, NoLabelIsDrawnUnderTwelvePointsAndEachComesBackToItsOwnSize) {
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  Label& small = engine.CreateObject("Small", &root).AddComponent<Label>();
  small.fontSize = 18.0f;
  GameObject& shrunk = engine.CreateObject("Shrunk", &root);
  shrunk.localScale = {0.5f, 0.5f, 1.0f};
  Label& under = engine.CreateObject("Under", &shrunk).AddComponent<Label>();
  under.fontSize = 30.0f;
  Label& large = engine.CreateObject("Large", &root).AddComponent<Label>();
  large.fontSize = 40.0f;
  // The floor sits on an object outside the root and reaches the labels through this reference,
  // including the one nested a level deeper under Shrunk.
  engine.CreateObject("Floor").AddComponent<TextFloor>().root = root.ref();
  engine.RunPendingAwake();
  EXPECT_FLOAT_EQ(small.fontSize, 18.0f) << "a desktop's screen";

  engine.SetScreenShape(ScreenShape::ForWindow({640, 360}));  // 12 points are 24 units
  EXPECT_FLOAT_EQ(small.fontSize, 24.0f);
  // The floor applies to the drawn size, so the parent's scale is divided out: 24 / 0.5 = 48. At
  // one point per unit the label is drawn at 30 * 0.5 = 15, above 12, and needs no raise.
  EXPECT_FLOAT_EQ(under.fontSize, 48.0f) << "drawn at half its size";
  EXPECT_FLOAT_EQ(large.fontSize, 40.0f);
  engine.SetScreenShape(ScreenShape::ForWindow({1280, 720}));
  EXPECT_FLOAT_EQ(small.fontSize, 18.0f);
  EXPECT_FLOAT_EQ(under.fontSize, 30.0f);
}

// A longer language's text shrinks to its box, never under two thirds of its size, and is fitted
// again when it changes.
TEST(TextFloor, ATextWiderThanItsBoxShrinksToFitItDownToItsFloor) {
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  GameObject& box = engine.CreateObject("Box", &root);
  box.size = {200.0f, 40.0f};
  Label& label = box.AddComponent<Label>();
  label.fontSize = 30.0f;
  label.text = "Short";
  engine.CreateObject("Floor").AddComponent<TextFloor>().root = root.ref();
  engine.RunPendingAwake();
  EXPECT_FLOAT_EQ(label.fontSize, 30.0f) << "a text that fits keeps its size";

  label.text = "Meilleur score";  // about 8 ems: 200 wide fits it at about 24
  // No resize happens here, so the new text has to be noticed and fitted during an ordinary frame.
  engine.Frame(0.016f);
  EXPECT_LT(label.fontSize, 30.0f);
  // Two thirds of 30 is 20. In a box 200 wide, text shrinks once it passes 200 / 30 = 6.7 ems and
  // reaches the floor at 200 / 20 = 10 ems; this one lies between them.
  EXPECT_GT(label.fontSize, 30.0f * TextFloor::kShrinkFloor);
  EXPECT_LE(EstimatedEms(label.text) * label.fontSize, 200.0f + 0.01f);

  label.text = "A text far too long for any box of two hundred";
  engine.Frame(0.016f);
  // The floor wins over the box: a text beyond 10 ems stays at 20 and is wider than the 200 it was
  // given.
  EXPECT_FLOAT_EQ(label.fontSize, 30.0f * TextFloor::kShrinkFloor) << "no smaller than its floor";

  label.text = "Short";
  engine.Frame(0.016f);
  // Fitting starts from the label's original size each time, not from the last shrunken one, or it
  // would stay at 20.
  EXPECT_FLOAT_EQ(label.fontSize, 30.0f) << "back to its size";
}

TEST(FitContent, AWideCardShrinksOnANarrowScreenAndItsDimStillCoversIt) {
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  root.AddComponent<Anchor>().placement = AnchorPlacement::Fill();
  GameObject& dim = engine.CreateObject("Dim", &root);
  dim.AddComponent<Anchor>().placement = AnchorPlacement::Fill();
  // The card needs 1180 units plus a margin of 40 in all, 1220, which a 1280 canvas can hold.
  dim.AddComponent<FitContent>().content = {1180, 690};
  engine.RunPendingAwake();
  EXPECT_FLOAT_EQ(dim.localScale.x, 1.0f) << "fits at 16:9";
  engine.SetScreenShape(ScreenShape::ForWindow({1024, 768}));
  // At 960 wide the card may take 920, so the scale is 920 / 1180, about 0.78.
  const float k = (960.0f - 40.0f) / 1180.0f;
  EXPECT_FLOAT_EQ(dim.localScale.x, k);
  // The same object is both scaled and anchored to fill, so its own size has to grow by as much as
  // the scale shrinks it: about 960 / 0.78 = 1231 units wide. Without that the dim would leave the
  // screen's edges uncovered.
  EXPECT_FLOAT_EQ(engine.WorldSize(dim).x, 960.0f);
  EXPECT_FLOAT_EQ(engine.WorldSize(dim).y, 720.0f);
}

}  // namespace
}  // namespace twinpath
