// Reduced motion in the scene "main": what a match draws with and without it, counted in distinct
// pictures, and what keeps still.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frontend/motion/tile_motion.h"
#include "platform/comfort_choices.h"
#include "platform/drawn_pieces.h"
#include "scene_fixture.h"

namespace twinpath::testing {
namespace {

// Everything a renderer is handed for one frame, as one number: two frames with the same number draw
// the same picture.
class FrameFingerprint {
 public:
  static std::uint64_t Of(const Engine& engine) {
    FrameFingerprint f;
    const Letterbox box = Letterbox::Fit(engine.canvasSize(), {1280.0f, 720.0f});
    VisitDrawnPieces(
        engine, box,
        [&f](const GameObject& object, const Image& image, const Affine& at, std::uint64_t) {
          f.Mix(reinterpret_cast<std::uintptr_t>(image.sprite.get()));
          f.Mix(image.color);
          f.Mix(image.fillAmount);
          f.Mix(object.size.x);
          f.Mix(object.size.y);
          f.Mix(at);
        },
        [&f](const GameObject& object, const Label& label, const Affine& at, std::uint64_t) {
          for (char c : label.text) f.Mix(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
          f.Mix(label.color);
          f.Mix(label.fontSize);
          f.Mix(object.size.x);
          f.Mix(at);
        });
    return f.hash_;
  }

 private:
  void Mix(std::uint64_t value) {
    hash_ ^= value;
    hash_ *= 1099511628211ull;
  }
  void Mix(float value) {
    // Below a hundredth of a unit no two pictures differ on screen.
    Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(value * 100.0f)));
  }
  void Mix(const Color& c) {
    for (float part : {c.r, c.g, c.b, c.a}) Mix(part);
  }
  void Mix(const Affine& m) {
    for (float part : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Mix(part);
  }
  std::uint64_t hash_ = 1469598103934665603ull;
};

class ReducedMotionSceneTest : public SceneFixture {
 protected:
  // Level 3 (rows slide right), settled; then the hint pair is matched and every frame until all has
  // settled is fingerprinted. Returns the number of distinct pictures.
  int DistinctPicturesOfAMatch() {
    EXPECT_TRUE(StartAnew("PlayButton"));
    game->level = 2;
    game->NextLevel();
    hp.RunFor(3.0f);  // the rule banner and the deal settle
    std::set<std::uint64_t> pictures;
    pictures.insert(FrameFingerprint::Of(hp.engine()));
    Box* a = board->hint1.get();
    Box* b = board->hint2.get();
    EXPECT_TRUE(a != nullptr && b != nullptr);
    if (a == nullptr || b == nullptr) return 0;
    EXPECT_TRUE(Tap(*a));
    for (int i = 0; i < 6; ++i) {
      hp.RunFrame();
      pictures.insert(FrameFingerprint::Of(hp.engine()));
    }
    const int before = game->score;
    EXPECT_TRUE(Tap(*b));
    for (int i = 0; i < 90; ++i) {
      hp.RunFrame();
      pictures.insert(FrameFingerprint::Of(hp.engine()));
    }
    EXPECT_GT(game->score, before) << "the pair was matched";
    return static_cast<int>(pictures.size());
  }
};

TEST_F(ReducedMotionSceneTest, AMatchShowsAtMostHalfTheDistinctPicturesWithReducedMotion) {
  hp.prefs().SetInt(kReducedMotionKey, 0);
  Reload();
  const int moving = DistinctPicturesOfAMatch();
  hp.prefs().SetInt(kReducedMotionKey, 1);
  Reload();
  const int still = DistinctPicturesOfAMatch();
  std::cout << "distinct pictures of a match: " << moving << " with motion, " << still << " with reduced motion\n";
  EXPECT_GT(moving, 10) << "the measure sees the motion";
  EXPECT_LE(still * 2, moving);
  EXPECT_GE(still, 3) << "the selection, the line and the tiles leaving are still shown";
}

TEST_F(ReducedMotionSceneTest, ItFollowsTheSystemUntilThePlayerChooses) {
  hp.prefs().DeleteKey(kReducedMotionKey);
  hp.os().reducedMotion = true;
  EXPECT_TRUE(ReducedMotion());
  hp.os().reducedMotion = false;
  EXPECT_FALSE(ReducedMotion());
  hp.prefs().SetInt(kReducedMotionKey, 1);
  EXPECT_TRUE(ReducedMotion()) << "the player's choice wins over the system's";
  hp.os().reducedMotion = true;
  hp.prefs().SetInt(kReducedMotionKey, 0);
  EXPECT_FALSE(ReducedMotion());
}

TEST_F(ReducedMotionSceneTest, PopupsDecorationsAndTilesKeepStillAndAJumpedTileIsOutlined) {
  hp.prefs().SetInt(kReducedMotionKey, 1);
  Reload();
  GameObject& star = Obj("MenuStar");
  const float turned = star.rotation;
  hp.RunFor(1.0f);
  EXPECT_EQ(star.rotation, turned) << "the menu's star keeps still";
  EXPECT_EQ(Obj("MenuSparkleLeft").GetComponent<Image>()->color.a, 1.0f);

  ASSERT_TRUE(StartAnew("PlayButton"));
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_FLOAT_EQ(Obj("PopupPause").children().back()->localScale.x, 1.0f) << "no scale-in";
  ASSERT_TRUE(Click("ResumeButton"));

  // Rows slide right on level 3: a pair in the middle of a row moves the tiles on its left.
  game->level = 2;
  game->NextLevel();
  hp.RunFor(3.0f);
  std::vector<int> cells = EmptyCells();
  cells[Cell(0, 2)] = 3;
  cells[Cell(5, 2)] = 0;
  cells[Cell(6, 2)] = 0;
  cells[Cell(14, 2)] = 4;
  cells[Cell(14, 6)] = 3;
  cells[Cell(13, 6)] = 4;
  LoadBoard(cells);
  hp.RunFor(0.2f);
  Box* left = TileAt(0, 2);
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(Tap(*TileAt(5, 2)));
  ASSERT_TRUE(Tap(*TileAt(6, 2)));
  hp.RunFor(0.45f);  // the match's steps; the slide comes after the tiles have gone
  ASSERT_NE(left->pos.x, 0) << "the tile slid";
  const Vec2 cell = board->CellPosition(left->pos);
  hp.RunFrame();
  EXPECT_EQ(left->gameObject().anchoredPosition.x, cell.x) << "it is on its cell at once";
  GameObject* mark = nullptr;
  for (GameObject* layer : left->gameObject().children()) {
    if (layer->name() == TileMotion::kMarkName) mark = layer;
  }
  ASSERT_NE(mark, nullptr) << "the tile that jumped is outlined";
  EXPECT_TRUE(mark->activeSelf());
  hp.RunFor(TileMotion::kMarkSeconds + 0.1f);
  EXPECT_FALSE(mark->activeSelf()) << "for a moment only";
}

}  // namespace
}  // namespace twinpath::testing
