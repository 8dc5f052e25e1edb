// Keyboard play over plain buttons (no board): the focus ring's order, its moves and its presses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/keyboard/keyboard_play.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// A menu of three buttons in a column and one to the right of the middle one, and a popup whose dim
// covers them, with two buttons in a row.
class KeyboardFocusTest : public ::testing::Test {
 protected:
  // The creation order sets the layers. The popup comes after the four buttons and so lies over
  // them, and the ring comes after the popup. Popup and ring both start inactive, so a test begins
  // with the four plain buttons within reach and no ring to be seen.
  KeyboardFocusTest() {
    Engine& e = hp.engine();
    GameObject& canvas = e.CreateObject("Canvas");
    canvas.size = {1280.0f, 720.0f};
    AddButton("Top", canvas, {0.0f, 100.0f});
    AddButton("Middle", canvas, {0.0f, 0.0f});
    AddButton("Bottom", canvas, {0.0f, -100.0f});
    AddButton("Side", canvas, {300.0f, 10.0f});
    popup = &e.CreateObject("Popup", &canvas);
    popup->size = canvas.size;
    popup->AddComponent<Image>();  // the dim takes every tap
    AddButton("Yes", *popup, {-120.0f, 0.0f});
    AddButton("No", *popup, {120.0f, 0.0f});
    popup->SetActive(false);
    ring = &e.CreateObject("FocusRing", &canvas);
    ring->SetActive(false);
    keys = &e.CreateObject("Keys").AddComponent<KeyboardPlay>();
    keys->input = &hp.input();
    keys->focusRing = ring->ref();
    // Two shortcuts share one key, so which button P presses depends on what a tap would reach at
    // that moment: Side while the popup is closed, No while its dim covers Side.
    keys->shortcuts = {{Key::P, e.FindObject("Side")->ref()}, {Key::P, e.FindObject("No")->ref()}};
    // One frame runs before a test begins, after the fields of the keyboard component have been
    // set.
    hp.RunFrame();
  }
  void AddButton(const std::string& name, GameObject& parent, Vec2 at) {
    GameObject& object = hp.engine().CreateObject(name, &parent);
    object.anchoredPosition = at;
    object.size = {200.0f, 60.0f};
    object.AddComponent<Image>();
    // The name is captured by value because the parameter is a reference, often to a temporary
    // string that is gone by the time a click arrives.
    object.AddComponent<Button>().onClick = [this, name] { pressed.push_back(name); };
  }
  std::string Focused() const {
    const GameObject* button = keys->focusedButton();
    return button != nullptr ? button->name() : "<none>";
  }
  void Tab(bool back = false) {
    // Shift is a held state, not a key press of its own, so it is set before the press and cleared
    // afterwards. Otherwise later keys of the test would arrive shifted.
    hp.input().shift = back;
    hp.PressKey(Key::Tab);
    hp.input().shift = false;
  }

  // The engine inside hp owns the objects; the pointers below are borrowed from it and stay usable
  // only while hp and the objects live.
  HeadlessPlatform hp;
  GameObject* popup = nullptr;
  GameObject* ring = nullptr;
  KeyboardPlay* keys = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(KeyboardFocusTest, TheRingAppearsOnlyOnceAKeyOfKeyboardPlayIsUsed) {
  hp.RunFrames(3);
  EXPECT_FALSE(ring->activeSelf()) << "a mouse player sees no ring";
  EXPECT_FALSE(keys->revealed());
  hp.PressKey(Key::Escape);
  EXPECT_FALSE(ring->activeSelf()) << "the back key is not keyboard play";
  hp.PressKey(Key::Down);
  EXPECT_TRUE(ring->activeSelf());
  // The first Down only reveals the ring and moves nothing, so the ring has to sit on whichever
  // button has the focus. Its own position can be compared with a world centre because its parent
  // is the canvas.
  EXPECT_EQ(ring->anchoredPosition, hp.engine().WorldCenter(*hp.engine().FindObject(Focused())));
  // The margin is added on both sides of the button, hence twice in each direction.
  EXPECT_EQ(ring->size, (Vec2{200.0f + 2 * keys->ringMargin, 60.0f + 2 * keys->ringMargin}));
}

TEST_F(KeyboardFocusTest, TabGoesThroughTheButtonsInTheScenesOrderAndShiftTabBack) {
  std::vector<std::string> order;
  // Five presses over four buttons: the first reveals Top, the next three reach Middle, Bottom and
  // Side, and the fifth wraps round to Top.
  for (int i = 0; i < 5; ++i) {
    Tab();
    order.push_back(Focused());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Top", "Middle", "Bottom", "Side", "Top"}))
      << "the first key shows the ring on the first button; Tab then goes on from it and wraps";
  // From Top, the first step back wraps to Side and the second reaches Bottom.
  Tab(true);
  Tab(true);
  EXPECT_EQ(Focused(), "Bottom");
  EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
}

TEST_F(KeyboardFocusTest, ArrowsGoToTheNearestButtonThatWayAndStayAtTheEdge) {
  struct Move {
    Key key;
    const char* expected;
  };
  hp.PressKey(Key::Enter);  // reveals and presses the first button
  ASSERT_EQ(pressed, (std::vector<std::string>{"Top"}));
  // Side lies 10 units higher than Middle, so Right and Left must work without exact alignment.
  // From Side, both Top and Middle lie to the left, and Middle is the nearer. The repeated Right
  // and Up check that the focus stays put at an edge instead of wrapping as Tab does.
  for (const Move& m : {Move{Key::Down, "Middle"}, Move{Key::Right, "Side"}, Move{Key::Right, "Side"},
                        Move{Key::Left, "Middle"}, Move{Key::Up, "Top"}, Move{Key::Up, "Top"},
                        Move{Key::Down, "Middle"}, Move{Key::Down, "Bottom"}, Move{Key::Up, "Middle"}}) {
    hp.PressKey(m.key);
    EXPECT_EQ(Focused(), m.expected);
  }
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedButtonThroughAClick) {
  // The first Tab reveals the ring on Top and the second moves it to Middle.
  Tab();
  Tab();
  hp.PressKey(Key::Enter);
  hp.PressKey(Key::Space);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Middle", "Middle"}));
}

TEST_F(KeyboardFocusTest, APopupTakesTheFocusAndGivesItBackWhenItCloses) {
  hp.PressKey(Key::Down);
  hp.PressKey(Key::Down);
  ASSERT_EQ(Focused(), "Middle");
  popup->SetActive(true);
  // The focus is read after a frame has run with the popup open, which gives the keyboard
  // component its chance to notice the change.
  hp.RunFrame();
  EXPECT_EQ(Focused(), "Yes") << "the buttons under the dim are out of reach";
  // Two steps over two buttons, Yes to No to Yes, end where they began. If the covered buttons
  // were still in the cycle, the second step would land elsewhere.
  for (int i = 0; i < 2; ++i) Tab();
  EXPECT_EQ(Focused(), "Yes") << "Tab cycles the popup's two buttons only";
  hp.PressKey(Key::Right);
  hp.PressKey(Key::Enter);
  EXPECT_EQ(pressed, (std::vector<std::string>{"No"}));
  popup->SetActive(false);
  hp.RunFrame();
  // After the popup closes the focus is on the first button, not on Middle, where it was before
  // the popup opened.
  EXPECT_EQ(Focused(), "Top");
}

TEST_F(KeyboardFocusTest, AShortcutPressesTheFirstOfItsButtonsThatATapWouldReach) {
  hp.PressKey(Key::P);
  popup->SetActive(true);
  hp.PressKey(Key::P);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Side", "No"}));
  // With the popup still open, Side is under the dim and No refuses taps, so neither shortcut
  // entry qualifies and the count stays at two.
  hp.engine().FindObject("No")->GetComponent<Button>()->interactable = false;
  hp.PressKey(Key::P);
  EXPECT_EQ(pressed.size(), 2u) << "a button that does not take taps is not pressed";
}

TEST_F(KeyboardFocusTest, TheRingIsACircleAroundASquareButtonAndAPillAroundAWideOne) {
  Image& look = ring->AddComponent<Image>();
  look.raycastTarget = false;  // the ring lies over the button it rings
  keys->pillRing = std::make_shared<Sprite>();
  keys->discRing = std::make_shared<Sprite>();
  GameObject& disc = hp.engine().CreateObject("Disc", ring->parent());
  disc.anchoredPosition = {300.0f, -200.0f};
  disc.size = {84.0f, 84.0f};
  disc.AddComponent<Button>();
  // Disc was created after the ring, so the ring is moved behind it in the sibling order to lie on
  // top again.
  ring->SetAsLastSibling();
  Tab();
  EXPECT_EQ(look.sprite, keys->pillRing);
  // The first Tab revealed Top, so four more pass Middle, Bottom and Side and reach Disc. Top
  // measures 200 by 60 and gets the pill; Disc has equal sides of 84 and gets the circle.
  for (int i = 0; i < 4; ++i) Tab();
  ASSERT_EQ(Focused(), "Disc");
  EXPECT_EQ(look.sprite, keys->discRing);
  EXPECT_EQ(ring->size, (Vec2{84.0f + 2 * keys->ringMargin, 84.0f + 2 * keys->ringMargin}));
}

}  // namespace
}  // namespace twinpath
