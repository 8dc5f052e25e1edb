// The main scene on screens of many shapes: the canvas takes the window's shape, the board is as
// large as fits (a thumb wide on a phone), every button's hit box lies inside the canvas (clear of a
// notch), is a thumb's size and overlaps no other of its screen; no text is too small to read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_layout.h"
#include "app/scene_fixture.h"
#include "board/box.h"
#include "game/game_state_data.h"
#include "named_case.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct ShapeCase {
  const char* name;
  Vec2 window;  // points
  Insets notch;  // points
  float leastPitchPoints;  // the tiles' pitch on the screen
};

const ShapeCase kShapes[] = {
    {"Desktop16by9", {1280.0f, 720.0f}, {}, 70.0f},
    {"SmallerWindow16by9", {1216.0f, 684.0f}, {}, 66.0f},
    {"Desktop21by9", {2560.0f, 1080.0f}, {}, 100.0f},
    {"Tablet4by3", {1024.0f, 768.0f}, {}, 63.0f},
    {"Phone844by390", {844.0f, 390.0f}, {}, 44.0f},
    {"SmallPhone667by375", {667.0f, 375.0f}, {}, 40.0f},
    {"NotchedPhone844by390", {844.0f, 390.0f}, {47.0f, 47.0f, 0.0f, 21.0f}, 40.0f},
    {"Tall16by10", {1280.0f, 800.0f}, {}, 77.0f},
};

class LayoutSceneTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override {
    shape = ScreenShape::ForWindow(GetParam().window, GetParam().notch);
    rig.hp.engine().SetScreenShape(shape);
  }
  Engine& engine() { return rig.hp.engine(); }

  // The buttons of a screen, its nested screens (the main menu's settings and statistics) aside.
  std::vector<const GameObject*> ButtonsOf(const GameObject& screen, const std::vector<std::string>& nested) {
    std::vector<const GameObject*> found;
    Collect(screen, nested, found);
    return found;
  }
  void Collect(const GameObject& object, const std::vector<std::string>& nested, std::vector<const GameObject*>& out) {
    for (const std::string& name : nested) {
      if (object.name() == name) return;
    }
    if (object.GetComponent<Button>() != nullptr && object.GetComponent<Box>() == nullptr) out.push_back(&object);
    for (const GameObject* child : object.children()) Collect(*child, nested, out);
  }

  testing::SceneRig rig;
  ScreenShape shape;
};

// Whether a tap at the object's centre lands on it (or on a piece of it).
bool TapFinds(const Engine& engine, const GameObject& object) {
  for (const GameObject* hit = engine.HitTest(engine.WorldCenter(object)); hit != nullptr; hit = hit->parent()) {
    if (hit == &object) return true;
  }
  return false;
}

bool Overlap(const RectGeometry& a, const RectGeometry& b) {
  constexpr float kTouch = 0.5f;  // boxes that only touch do not overlap
  return a.x + a.width - kTouch > b.x && b.x + b.width - kTouch > a.x && a.y + a.height - kTouch > b.y &&
         b.y + b.height - kTouch > a.y;
}

TEST_P(LayoutSceneTest, TheCanvasFillsTheWindowWithinItsLimits) {
  const Vec2 window = GetParam().window;
  const Vec2 drawn = shape.canvas * shape.pointsPerUnit;
  EXPECT_FLOAT_EQ(shape.canvas.y, 720.0f);
  // No unused bar wider than 5 % of a side.
  EXPECT_LE(window.x - drawn.x, 0.05f * window.x);
  EXPECT_LE(window.y - drawn.y, 0.05f * window.y);
  EXPECT_FLOAT_EQ(rig.Obj("Canvas").size.x, shape.canvas.x) << "the scene heard of the new shape";
  EXPECT_GE(rig.Obj("Background").size.x, shape.canvas.x) << "the ground under the whole canvas";
}

TEST_P(LayoutSceneTest, TheBoardIsAsLargeAsAskedAndWhollyOnTheScreen) {
  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  const GameObject& board = rig.board->gameObject();
  const float pitch = GameLayout::kCell * engine().WorldTransform(board).AxisScale().x;
  EXPECT_GE(pitch * shape.pointsPerUnit, GetParam().leastPitchPoints);
  const GameObject& tiles = rig.Obj("Tiles");
  const Vec2 centre = engine().WorldCenter(tiles), size = engine().WorldSize(tiles);
  EXPECT_GE(centre.x - size.x * 0.5f, shape.left() - 0.01f);
  EXPECT_LE(centre.x + size.x * 0.5f, shape.right() + 0.01f);
  EXPECT_GE(centre.y - size.y * 0.5f, shape.bottom() - 0.01f);
  EXPECT_LE(centre.y + size.y * 0.5f, shape.top() + 0.01f);
  // The level and the score are in sight, off the tiles: their text's height (the font size) lies
  // inside the canvas and above or beside the tiles.
  for (const char* counter : {"LevelLabel", "ScoreLabel"}) {
    const GameObject& object = rig.Obj(counter);
    const Vec2 at = engine().WorldCenter(object);
    const float half = object.GetComponent<Label>()->fontSize * engine().WorldTransform(object).AxisScale().y * 0.5f;
    EXPECT_LE(at.y + half, shape.top() + 0.5f) << counter;
    const bool above = at.y - half >= centre.y + size.y * 0.5f - 0.5f;
    const bool beside = at.x - engine().WorldSize(object).x * 0.5f >= centre.x + size.x * 0.5f - 0.5f;
    EXPECT_TRUE(above || beside) << counter;
  }
  // Every tile is where a tap finds it.
  for (const Ref<Box>& box : rig.board->remainingBoxes) {
    ASSERT_TRUE(box);
    EXPECT_TRUE(TapFinds(engine(), box->gameObject()));
  }
}

TEST_P(LayoutSceneTest, EveryButtonIsAThumbWideInsideTheCanvasAndApartFromItsNeighbours) {
  struct Screen {
    std::string root;
    std::vector<std::string> nested;
  };
  const std::vector<Screen> screens = {
      {"MainMenu", {"PopupSettings", "PopupStats", "PopupStoreNotice"}}, {"PopupSettings", {}}, {"PopupStats", {}},
      {"PopupStoreNotice", {}},
      {"GameUI", {}},          {"PopupPause", {}},    {"PopupComplete", {}}, {"PopupWin", {}},
      {"PopupTimedOut", {}},   {"PopupNoShuffle", {}}, {"PopupRate", {}},   {"PopupConfirm", {}}};
  const float thumb = shape.Units(ScreenShape::kThumbPoints);
  for (const Screen& screen : screens) {
    const std::vector<const GameObject*> buttons = ButtonsOf(rig.Obj(screen.root), screen.nested);
    ASSERT_FALSE(buttons.empty()) << screen.root;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const GameObject& a = *buttons[i];
      const RectGeometry box = engine().HitBox(a);
      EXPECT_GE(box.width, thumb - 0.01f) << a.name();
      EXPECT_GE(box.height, thumb - 0.01f) << a.name();
      // Inside the canvas, clear of a notch.
      EXPECT_GE(box.x, shape.left() - 0.5f) << a.name();
      EXPECT_LE(box.x + box.width, shape.right() + 0.5f) << a.name();
      EXPECT_GE(box.y, shape.bottom() - 0.5f) << a.name();
      EXPECT_LE(box.y + box.height, shape.top() + 0.5f) << a.name();
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(Overlap(box, engine().HitBox(*buttons[j]))) << a.name() << " and " << buttons[j]->name();
      }
    }
  }
}

TEST_P(LayoutSceneTest, NoTextIsSmallerThanTheFloor) {
  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  const float least = ScreenShape::kSmallestTextPoints;
  for (const Label* label : engine().FindAll<Label>()) {
    const GameObject& object = label->gameObject();
    // The house ads are the ad service's, drawn over the scene.
    if (object.name().rfind("HouseAd", 0) == 0) continue;
    const float drawn = label->fontSize * engine().WorldTransform(object).AxisScale().y * shape.pointsPerUnit;
    EXPECT_GE(drawn, least - 0.01f) << object.name();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutSceneTest, ::testing::ValuesIn(kShapes));

// At 16:9 the in-game screen is the reference layout: the board's panel at (-66, -30) at its own size,
// the column of round buttons 76 in from the right edge, the top bar's counters over the board.
TEST(LayoutScene, SixteenByNineKeepsTheReferencePlaces) {
  testing::SceneRig rig;
  rig.hp.engine().SetScreenShape(ScreenShape::ForWindow({1280.0f, 720.0f}));
  const GameObject& board = rig.board->gameObject();
  EXPECT_EQ(board.anchoredPosition, (Vec2{-66.0f, -30.0f}));
  EXPECT_FLOAT_EQ(board.localScale.x, 1.0f);
  EXPECT_EQ(rig.Obj("PauseButton").anchoredPosition, (Vec2{564.0f, 324.0f}));
  EXPECT_EQ(rig.Obj("HintButton").anchoredPosition, (Vec2{564.0f, 168.0f}));
  EXPECT_EQ(rig.Obj("UndoButton").anchoredPosition, (Vec2{564.0f, -264.0f}));
  EXPECT_EQ(rig.Obj("LevelLabel").anchoredPosition, (Vec2{-475.0f, 324.0f}));
  EXPECT_EQ(rig.Obj("TimeBarBorder").anchoredPosition, (Vec2{-66.0f, 284.0f}));
  EXPECT_EQ(rig.Obj("MainMenu/SettingsButton").anchoredPosition, (Vec2{564.0f, -296.0f}));
  EXPECT_EQ(rig.Obj("MenuStar").anchoredPosition, (Vec2{-548.0f, 292.0f}));
}

// A resize in play moves what was placed once: the column follows the right edge, a decoration's rest
// place follows its anchor, the board keeps its tiles on their cells.
TEST(LayoutScene, AResizeInPlayPlacesEverythingAgain) {
  testing::SceneRig rig;
  Engine& engine = rig.hp.engine();
  ASSERT_TRUE(rig.Click("PlayButton"));
  rig.hp.RunFrames(2);
  engine.SetScreenShape(ScreenShape::ForWindow({2520.0f, 1080.0f}));
  EXPECT_FLOAT_EQ(rig.Obj("HintButton").anchoredPosition.x, 840.0f - 76.0f);
  const Box& first = *rig.board->remainingBoxes.front();
  EXPECT_TRUE(TapFinds(engine, first.gameObject()));
  // The star's turn restarts where its anchor now puts it, not where the 16:9 menu had it.
  ASSERT_TRUE(rig.Click("PauseButton"));
  ASSERT_TRUE(rig.Click("PopupPause/MainMenuButton"));
  rig.hp.RunFor(1.0f);
  ASSERT_TRUE(rig.Shown("MainMenu"));
  EXPECT_FLOAT_EQ(rig.Obj("MenuStar").anchoredPosition.x, -840.0f + 92.0f);
}

// A resize while tiles glide after a match on a sliding level: the board is scaled as a whole, so the
// tiles end on their cells (their homes, in the board's own space, need no new reading) and are tapped
// where they are drawn.
TEST(LayoutScene, TilesGlidingThroughAResizeEndOnTheirCells) {
  testing::SceneRig rig;
  GameStateData afterFirst;
  afterFirst.loadNextLevel = true;
  afterFirst.level = 1;
  afterFirst.timeRemain = 300.0f;
  rig.hp.prefs().SetString("SavedGameState", afterFirst.ToString());
  rig.Reload();
  ASSERT_TRUE(rig.Click("ContinueButton"));
  rig.hp.RunFrames(2);
  ASSERT_EQ(rig.game->level, 2) << "a level whose tiles slide after each match";
  rig.hp.RunFor(2.0f);  // the level's banner
  rig.TapHintPair();
  rig.hp.RunFor(0.25f);  // the slide has begun
  Engine& engine = rig.hp.engine();
  engine.SetScreenShape(ScreenShape::ForWindow({844.0f, 390.0f}));
  rig.hp.RunFor(1.0f);
  ASSERT_FALSE(rig.board->remainingBoxes.empty());
  for (const Ref<Box>& box : rig.board->remainingBoxes) {
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gameObject().anchoredPosition, rig.board->CellPosition(box->pos));
    EXPECT_TRUE(TapFinds(engine, box->gameObject()));
  }
}

// A tap on a switch's caption (or its icon) flips the switch, on every screen; a tap beside the row
// does not.
TEST(LayoutScene, ATapOnASwitchsCaptionFlipsIt) {
  for (const Vec2 window : {Vec2{1280.0f, 720.0f}, Vec2{667.0f, 375.0f}}) {
    testing::SceneRig rig;
    Engine& engine = rig.hp.engine();
    engine.SetScreenShape(ScreenShape::ForWindow(window));
    ASSERT_TRUE(rig.Click(ScenePath("MainMenu", "SettingsButton")));
    const std::string music = ScenePath("PopupSettings", "MusicToggle");
    ASSERT_TRUE(rig.Shown(music + "/On"));
    ASSERT_TRUE(rig.Click(music + "/Caption"));
    EXPECT_TRUE(rig.Shown(music + "/Off")) << window.x;
    EXPECT_EQ(rig.hp.prefs().GetInt("KEY_BGM_MUTE"), 1);
    ASSERT_TRUE(rig.Click(music + "/Icon"));
    EXPECT_TRUE(rig.Shown(music + "/On")) << window.x;
    // Left of the icon, on the card but off the row.
    const Vec2 icon = engine.WorldCenter(rig.Obj(music + "/Icon"));
    EXPECT_FALSE(rig.hp.Click({icon.x - 60.0f, icon.y}));
    EXPECT_TRUE(rig.Shown(music + "/On"));
  }
}

}  // namespace
}  // namespace twinpath
