/*
 * Builds small trees of rectangles in an Engine and checks where they land, which object a point
 * hits and which button a click reaches. A position counts from the centre of the parent, with y
 * upwards, and names where the object's pivot goes. HitTest returns the topmost object that
 * catches the point, following the drawing order; Click starts from that object and passes the
 * click to a button on it or on one of its ancestors. Handlers made by ButtonRect append their
 * names to clicked, which shows who was called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

class UiTest : public ::testing::Test {
 protected:
  // The rectangle has no component yet, so points pass through it; tests add an Image or a Button
  // to make it catch.
  GameObject& Rect(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = engine.CreateObject(name, parent);
    o.anchoredPosition = position;
    o.size = size;
    return o;
  }
  // A rect with a button that records its name when clicked.
  GameObject& ButtonRect(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = Rect(name, position, size, parent);
    // The name is captured by value because the handler is called long after the argument is gone.
    o.AddComponent<Button>().onClick = [this, name] { clicked.push_back(name); };
    return o;
  }
  // A miss gives an empty name, so tests can compare results without handling null.
  std::string HitName(Vec2 point) const {
    GameObject* hit = engine.HitTest(point);
    return hit != nullptr ? hit->name() : "";
  }

  Engine engine;
  std::vector<std::string> clicked;
};

// --- placement ---

struct PlacementCase {
  const char* name;
  Vec2 parentPosition;
  Vec3 parentScale;
  Vec2 childPosition;
  Vec2 childPivot;
  Vec3 childScale;
  Vec2 expectedCenter;
  Vec2 expectedSize;
};

class PlacementTest : public UiTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, WorldCenterAndSize) {
  const PlacementCase& c = GetParam();
  GameObject& parent = Rect("parent", c.parentPosition, {200, 100});
  parent.localScale = c.parentScale;
  parent.pivot = {0, 0};  // the parent's pivot must not move the children's origin off its centre
  GameObject& child = Rect("child", c.childPosition, {40, 20}, &parent);
  // The pivot is the point of the child that sits at its position. With {0, 0.5} the child's left
  // edge is at the parent's centre, x = 100, so its own centre is half its width further on, at
  // 120.
  child.pivot = c.childPivot;
  child.localScale = c.childScale;
  // In ScaledParent the parent's centre is at (100 * 2, 50 * 0.5) = (200, 25), and the child's
  // offset (10, -6) becomes (20, -3), giving (220, 22). The size 40 x 20 turns into 80 x 10.
  const Vec2 center = engine.WorldCenter(child);
  const Vec2 size = engine.WorldSize(child);
  EXPECT_NEAR(center.x, c.expectedCenter.x, 1e-4f);
  EXPECT_NEAR(center.y, c.expectedCenter.y, 1e-4f);
  EXPECT_NEAR(size.x, c.expectedSize.x, 1e-4f);
  EXPECT_NEAR(size.y, c.expectedSize.y, 1e-4f);
}

// The parent (200 x 100, pivot at its lower-left corner) has its centre at position + scaled (100, 50).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(
        PlacementCase{"Plain", {0, 0}, {1, 1, 1}, {10, -5}, {0.5f, 0.5f}, {1, 1, 1}, {110, 45}, {40, 20}},
        PlacementCase{"ScaledParent", {0, 0}, {2, 0.5f, 1}, {10, -6}, {0.5f, 0.5f}, {1, 1, 1}, {220, 22},
                      {80, 10}},
        PlacementCase{"ScaledChild", {-100, 0}, {1, 1, 1}, {0, 0}, {0.5f, 0.5f}, {3, 2, 1}, {0, 50}, {120, 40}},
        PlacementCase{"LeftEdgePivot", {0, 0}, {1, 1, 1}, {0, 0}, {0.0f, 0.5f}, {1, 1, 1}, {120, 50}, {40, 20}},
        PlacementCase{"LeftEdgePivotScaled", {0, 0}, {2, 2, 1}, {5, 0}, {0.0f, 0.5f}, {1, 1, 1}, {250, 100},
                      {80, 40}},
        PlacementCase{"TopRightPivot", {0, 0}, {1, 1, 1}, {0, 0}, {1.0f, 1.0f}, {1, 1, 1}, {80, 40}, {40, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// A bar of length 100 and height 10 with its pivot on the middle of its left edge, placed at the
// origin and turned, as the connection line's bars are: its centre lies half its length along the turn.
struct TurnedBarCase {
  const char* name;
  float rotation;
  Vec2 expectedCenter;
  Vec2 insidePoint;   // near the far end of the bar
  Vec2 outsidePoint;  // where the bar would be unturned (or turned the other way)
};

class TurnedBarTest : public UiTest, public ::testing::WithParamInterface<TurnedBarCase> {};

TEST_P(TurnedBarTest, CentreAndHitsFollowTheTurn) {
  const TurnedBarCase& c = GetParam();
  GameObject& bar = ButtonRect("bar", {0, 0}, {100, 10});
  bar.pivot = {0.0f, 0.5f};
  bar.rotation = c.rotation;
  const Vec2 center = engine.WorldCenter(bar);
  EXPECT_NEAR(center.x, c.expectedCenter.x, 1e-3f);
  EXPECT_NEAR(center.y, c.expectedCenter.y, 1e-3f);
  const Vec2 size = engine.WorldSize(bar);
  EXPECT_NEAR(size.x, 100.0f, 1e-3f) << "the size is the rectangle's own, before the turn";
  EXPECT_NEAR(size.y, 10.0f, 1e-3f);
  // The inside points lie close to the edges, so small errors show. For Down, {4, -95} is 95 of
  // 100 along the bar and 4 of 5 across from its middle line.
  EXPECT_EQ(HitName(c.insidePoint), "bar");
  EXPECT_EQ(HitName(c.outsidePoint), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedBarTest,
    ::testing::Values(TurnedBarCase{"Right", 0.0f, {50, 0}, {95, 4}, {0, -50}},
                      TurnedBarCase{"Down", -90.0f, {0, -50}, {4, -95}, {50, 0}},
                      TurnedBarCase{"Up", 90.0f, {0, 50}, {-4, 95}, {0, -50}},
                      TurnedBarCase{"Left", -180.0f, {-50, 0}, {-95, -4}, {50, 0}},
                      TurnedBarCase{"Diagonal", 45.0f, {35.3553f, 35.3553f}, {60, 60}, {60, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ATurnedParentTurnsAndMovesItsChildren) {
  // A panel turned a quarter turn counter-clockwise: its child 30 to the right of its centre ends up
  // 30 above it, and the child's long side now runs vertically.
  GameObject& panel = Rect("panel", {100, 0}, {200, 100});
  panel.rotation = 90.0f;
  GameObject& child = ButtonRect("child", {30, 0}, {40, 10}, &panel);
  const Vec2 center = engine.WorldCenter(child);
  EXPECT_NEAR(center.x, 100.0f, 1e-3f);
  EXPECT_NEAR(center.y, 30.0f, 1e-3f);
  // After the turn the child covers x from 95 to 105 and y from 10 to 50, so this point is near
  // its upper end. Unturned, it would cover x from 110 to 150.
  EXPECT_EQ(HitName({102, 48}), "child");
  EXPECT_EQ(HitName({148, 2}), "") << "where the child would be without the parent's turn";
  EXPECT_TRUE(engine.Click({100, 30}));
  EXPECT_EQ(clicked, (std::vector<std::string>{"child"}));
}

TEST_F(UiTest, ScaleIsAppliedAfterTheTurnOfTheSameObject) {
  // Scaled 2 x along its own x axis, then turned a quarter turn: 200 long, vertical.
  GameObject& bar = ButtonRect("bar", {0, 0}, {100, 10});
  bar.localScale = {2, 1, 1};
  bar.rotation = 90.0f;
  // Half the scaled length is 100, so 95 is inside and 105 is not. Had the scale worked along the
  // canvas's x axis after the turn, the bar would reach only to y = 50.
  EXPECT_EQ(HitName({0, 95}), "bar");
  EXPECT_EQ(HitName({0, 105}), "");
  EXPECT_EQ(HitName({95, 0}), "");
}

TEST_F(UiTest, AnObjectScaledToNothingIsNotHit) {
  GameObject& tile = ButtonRect("tile", {0, 0}, {50, 50});
  // A scale of 0 leaves no area and has no inverse to map a point back with, so even the object's
  // own centre has to miss.
  tile.localScale = {0, 0, 1};
  EXPECT_EQ(HitName({0, 0}), "");
}

TEST_F(UiTest, TheCanvasIsTheEngines) {
  // This is the size a new engine has before SetCanvasSize is called.
  EXPECT_EQ(engine.canvasSize(), (Vec2{1280.0f, 720.0f}));
  engine.SetCanvasSize({720.0f, 1280.0f});
  EXPECT_EQ(engine.canvasSize(), (Vec2{720.0f, 1280.0f}));
}

// --- hierarchy order ---

TEST_F(UiTest, SetParentKeepsLocalValuesAndAppends) {
  GameObject& a = Rect("a", {0, 0}, {10, 10});
  GameObject& b = Rect("b", {0, 0}, {10, 10});
  Rect("a0", {0, 0}, {1, 1}, &a);
  GameObject& moved = Rect("moved", {3, 4}, {5, 6}, &b);
  moved.localScale = {2, 2, 2};
  moved.rotation = 30;
  // Only the link changes: the position, size, scale and rotation stay as they are and now count
  // from the new parent. Under a parent placed elsewhere, the object would therefore jump on the
  // canvas.
  moved.SetParent(&a);
  EXPECT_EQ(moved.parent(), &a);
  EXPECT_TRUE(b.children().empty());
  EXPECT_EQ(moved.GetSiblingIndex(), 1);
  EXPECT_EQ(moved.anchoredPosition, (Vec2{3, 4}));
  EXPECT_EQ(moved.size, (Vec2{5, 6}));
  EXPECT_EQ(moved.localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(moved.rotation, 30.0f);
  // A null parent makes the object a root, appended after a and b, hence index 2.
  moved.SetParent(nullptr);
  EXPECT_EQ(engine.roots().back(), &moved);
  EXPECT_EQ(moved.GetSiblingIndex(), 2);
}

TEST_F(UiTest, SetAsLastSiblingMovesToTheEnd) {
  GameObject& parent = Rect("parent", {0, 0}, {10, 10});
  GameObject& a = Rect("a", {0, 0}, {1, 1}, &parent);
  GameObject& b = Rect("b", {0, 0}, {1, 1}, &parent);
  GameObject& c = Rect("c", {0, 0}, {1, 1}, &parent);
  a.SetAsLastSibling();
  EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&b, &c, &a}));
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  EXPECT_EQ(b.GetSiblingIndex(), 0);
  // Moving the child that is already last leaves the order as it was.
  a.SetAsLastSibling();
  EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&b, &c, &a}));
}

TEST_F(UiTest, AnObjectCannotGoUnderItsOwnChild) {
  GameObject& parent = Rect("parent", {0, 0}, {10, 10});
  GameObject& child = Rect("child", {0, 0}, {1, 1}, &parent);
  // This would close a loop in the tree, and a walk up or down it would never end. The call is
  // ignored and both links stay as they were.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

// --- hit testing and clicks ---

TEST_F(UiTest, TopMostSiblingWinsAndSiblingOrderDecides) {
  GameObject& below = ButtonRect("below", {0, 0}, {100, 100});
  // below covers x from -50 to 50 and above from -30 to 70, so they share x = 0, while -45 belongs
  // to below alone.
  ButtonRect("above", {20, 0}, {100, 100});
  EXPECT_EQ(HitName({0, 0}), "above");
  EXPECT_EQ(HitName({-45, 0}), "below") << "only the lower one covers this point";
  // Later siblings are drawn over earlier ones, so this alone puts below on top, without moving
  // either rectangle.
  below.SetAsLastSibling();
  EXPECT_EQ(HitName({0, 0}), "below");
  EXPECT_TRUE(engine.Click({0, 0}));
  EXPECT_EQ(clicked, (std::vector<std::string>{"below"}));
}

TEST_F(UiTest, ChildrenAreDrawnOverTheirParentButUnderLaterSiblingsOfTheParent) {
  GameObject& panel = ButtonRect("panel", {0, 0}, {100, 100});
  ButtonRect("panelChild", {0, 0}, {50, 50}, &panel);
  // The overlay covers x from 30 to 50, over the panel's right side, and panelChild only -25 to
  // 25, so {-40, 40} meets the panel alone.
  ButtonRect("overlay", {40, 0}, {20, 20});
  EXPECT_EQ(HitName({0, 0}), "panelChild");
  EXPECT_EQ(HitName({40, 0}), "overlay");
  EXPECT_EQ(HitName({-40, 40}), "panel");
}

TEST_F(UiTest, HiddenObjectsAreNotHit) {
  ButtonRect("below", {0, 0}, {100, 100});
  GameObject& popup = ButtonRect("popup", {0, 0}, {100, 100});
  GameObject& inner = ButtonRect("inner", {0, 0}, {40, 40}, &popup);
  // Hiding popup hides inner with it, although inner's own state is untouched, and so the hit
  // falls through to below.
  popup.SetActive(false);
  EXPECT_EQ(HitName({0, 0}), "below");
  popup.SetActive(true);
  inner.SetActive(false);
  EXPECT_EQ(HitName({0, 0}), "popup");
  inner.SetActive(true);
  EXPECT_EQ(HitName({0, 0}), "inner");
}

TEST_F(UiTest, RaycastTargetImageOverAButtonBlocksIt) {
  ButtonRect("button", {0, 0}, {100, 100});
  GameObject& cover = Rect("cover", {0, 0}, {60, 60});
  Image& image = cover.AddComponent<Image>();
  EXPECT_EQ(HitName({0, 0}), "cover");
  // An Image catches points by default. The cover is a sibling of the button, not its child, so no
  // button is found on the way up from it and the click is lost rather than passed to the button
  // underneath.
  EXPECT_FALSE(engine.Click({0, 0}));
  EXPECT_TRUE(clicked.empty());
  EXPECT_TRUE(engine.Click({45, 45})) << "outside the cover";
  image.raycastTarget = false;
  // The click at {45, 45} was recorded, so the list is emptied before the next check.
  clicked.clear();
  EXPECT_TRUE(engine.Click({0, 0}));
  EXPECT_EQ(clicked, (std::vector<std::string>{"button"}));
}

TEST_F(UiTest, ClickOnAnImageInsideAButtonGoesToTheButton) {
  GameObject& tile = ButtonRect("tile", {0, 0}, {50, 50});
  GameObject& picture = Rect("picture", {0, 0}, {40, 40}, &tile);
  picture.AddComponent<Image>();
  Rect("decoration", {0, 0}, {10, 10}, &picture).AddComponent<Image>();
  EXPECT_EQ(HitName({0, 0}), "decoration");
  // Click climbs from the hit object: decoration and picture have no Button, so tile, the next one
  // up, takes the click.
  EXPECT_TRUE(engine.Click({0, 0}));
  EXPECT_EQ(clicked, (std::vector<std::string>{"tile"}));
}

TEST_F(UiTest, ObjectsWithoutRaycastTargetAreTransparent) {
  GameObject& back = ButtonRect("back", {0, 0}, {100, 100});
  Rect("plain", {0, 0}, {100, 100});                                         // nothing to hit
  Rect("label", {0, 0}, {100, 100}).AddComponent<Label>().text = "Score";   // labels do not catch
  Rect("glow", {0, 0}, {100, 100}).AddComponent<Image>().raycastTarget = false;
  // All three later siblings cover back completely, so if one of them caught the point, it would
  // be returned instead.
  EXPECT_EQ(engine.HitTest({0, 0}), &back);
}

TEST_F(UiTest, NonInteractableOrUnboundButtonSwallowsTheClick) {
  ButtonRect("below", {0, 0}, {100, 100});
  GameObject& top = ButtonRect("top", {0, 0}, {100, 100});
  top.GetComponent<Button>()->interactable = false;
  // A button that is not interactable still catches the point, so the click ends there and does
  // not reach below.
  EXPECT_FALSE(engine.Click({0, 0}));
  top.GetComponent<Button>()->interactable = true;
  // With no handler bound there is nothing to call, and Click reports false just as for a disabled
  // button.
  top.GetComponent<Button>()->onClick = nullptr;
  EXPECT_FALSE(engine.Click({0, 0}));
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(engine.Click({300, 0})) << "nothing there";
}

TEST_F(UiTest, HitTestingFollowsAScaledParent) {
  GameObject& board = Rect("board", {100, 0}, {400, 400});
  board.localScale = {0.5f, 0.5f, 1};
  ButtonRect("tile", {100, 0}, {40, 40}, &board);
  // The tile sits at 100 + 100 * 0.5 = 150 and is 20 wide.
  EXPECT_EQ(HitName({150, 0}), "tile");
  // The tile reaches 10 units from its centre at 150, so 159 is inside and 162 is outside.
  EXPECT_EQ(HitName({159, 9}), "tile");
  EXPECT_EQ(HitName({162, 0}), "");
  EXPECT_EQ(HitName({200, 0}), "") << "where it would be without the parent's scale";
}

TEST_F(UiTest, AClickHandlerMayDestroyItsOwnButton) {
  GameObject& button = Rect("button", {0, 0}, {10, 10});
  const ObjectRef ref = button.ref();
  int runs = 0;
  // The handler lives in the component it destroys, so Click has to cope with the button going
  // away during the call. ref is false as soon as Click returns, with no Frame in between, and the
  // second click finds nothing.
  button.AddComponent<Button>().onClick = [this, ref, &runs] {
    ++runs;
    engine.Destroy(ref);
  };
  EXPECT_TRUE(engine.Click({0, 0}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(engine.Click({0, 0}));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace twinpath
