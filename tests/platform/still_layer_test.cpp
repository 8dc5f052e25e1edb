#include "platform/still_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawn_pieces.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// A board of tiles under a cached layer, listed as a renderer lists its frame (one piece per image,
// its look from its colour, its bounds from its rectangle), on a canvas of 200 x 100 at one pixel a
// unit, and planned frame by frame.
class StillLayerTest : public ::testing::Test {
 protected:
  static constexpr Vec2 kCanvas{200, 100};

  StillLayerTest() {
    engine_.SetCanvasSize(kCanvas);
    Rect("background", {0, 0}, kCanvas, {0.2f, 0.4f, 0.5f, 1}, nullptr);
    board_ = &engine_.CreateObject("Tiles");
    board_->size = {160, 80};
    board_->SetCachedLayer(true);
    for (int i = 0; i < 4; ++i) tiles_.push_back(&Tile(i));
    Rect("score", {0, 45}, {40, 10}, {1, 1, 1, 1}, nullptr);
  }

  GameObject& Rect(const std::string& name, Vec2 position, Vec2 size, Color color, GameObject* parent) {
    GameObject& o = engine_.CreateObject(name, parent);
    o.anchoredPosition = position;
    o.size = size;
    o.AddComponent<Image>().color = color;
    return o;
  }
  // A tile of a frame and a picture, 30 units wide: neighbours 32 apart overlap by nothing.
  GameObject& Tile(int index) {
    GameObject& tile = engine_.CreateObject("Tile" + std::to_string(index), board_);
    tile.anchoredPosition = {-48.0f + 32.0f * static_cast<float>(index), 0};
    tile.size = {30, 30};
    Rect("Frame", {0, 0}, {30, 30}, {1, 0.95f, 0.9f, 1}, &tile);
    Rect("Picture", {0, 0}, {20, 20}, {0.1f * static_cast<float>(index), 0.5f, 0.2f, 1}, &tile);
    return tile;
  }

  // Lists and plans a frame.
  void Frame() {
    pieces_.clear();
    members_.clear();
    names_.clear();
    const Letterbox box = Letterbox::Fit(kCanvas, kCanvas);
    const PixelRect layerRect = VisitDrawnPieces(
        engine_, box,
        [&](const GameObject& object, const Image& image, const Affine& toPixels, std::uint64_t member) {
          const Color& c = image.color;
          const auto look = static_cast<std::uint64_t>(c.r * 1000) * 1000003u + static_cast<std::uint64_t>(c.g * 1000) * 1009u +
                            static_cast<std::uint64_t>(c.b * 1000) + 1;
          pieces_.push_back({look, RectPixels(object, toPixels)});
          members_.push_back(member);
          names_.push_back(object.parent() != nullptr ? object.parent()->name() + "/" + object.name() : object.name());
        },
        [](const GameObject&, const Label&, const Affine&, std::uint64_t) {});
    layer_.Plan(pieces_, members_, layerRect, {0, 0, 200, 100});
  }
  // Frames until the picture can be used, drawing it when asked.
  void Settle() {
    Frame();
    Frame();
    ASSERT_TRUE(layer_.usable());
    if (layer_.NeedsBaking()) layer_.Baked();
  }
  std::size_t IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return i;
    }
    ADD_FAILURE() << "no piece " << name;
    return 0;
  }
  bool InPicture(const std::string& name) const { return layer_.InPicture(IndexOf(name)); }

  Engine engine_;
  GameObject* board_ = nullptr;
  std::vector<GameObject*> tiles_;
  StillLayer layer_;
  std::vector<DrawnPiece> pieces_;
  std::vector<std::uint64_t> members_;
  std::vector<std::string> names_;
};

TEST_F(StillLayerTest, AStillBoardIsDrawnOnceWithWhatLiesBelowIt) {
  Frame();
  EXPECT_FALSE(layer_.usable()) << "a board just dealt is drawn directly";
  Frame();
  ASSERT_TRUE(layer_.usable());
  EXPECT_TRUE(layer_.NeedsBaking());
  layer_.Baked();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(layer_.NeedsBaking()) << "nothing changed";
  EXPECT_EQ(layer_.bakes(), 1u);
  EXPECT_TRUE(InPicture("background"));
  EXPECT_TRUE(InPicture("Tile2/Picture"));
  EXPECT_FALSE(InPicture("score")) << "what is drawn after the layer is drawn over it";
  EXPECT_TRUE(layer_.OverPicture(IndexOf("score")));
  EXPECT_EQ(layer_.area(), (PixelRect{0, 0, 200, 100})) << "the canvas: a frame drawn whole is one copy";
}

TEST_F(StillLayerTest, AChangedTileInvalidatesThePicture) {
  Settle();
  tiles_[1]->children()[1]->GetComponent<Image>()->color = {0.9f, 0.1f, 0.1f, 1};  // another picture
  Frame();
  EXPECT_EQ(layer_.liveMembers(), 1u) << "the frame it changed in, its tile is live";
  EXPECT_FALSE(layer_.usable()) << "the picture no longer shows this frame";
  for (int i = 1; i < StillLayer::kSettleFrames; ++i) {
    Frame();
    EXPECT_EQ(layer_.liveMembers(), 1u) << "live until it has looked the same for a few frames";
  }
  Frame();
  EXPECT_EQ(layer_.liveMembers(), 0u) << "still again";
  Frame();
  ASSERT_TRUE(layer_.usable());
  EXPECT_TRUE(InPicture("Tile1/Picture"));
  EXPECT_TRUE(layer_.NeedsBaking()) << "the picture shows its old look";
  layer_.Baked();
  Frame();
  EXPECT_FALSE(layer_.NeedsBaking());
}

TEST_F(StillLayerTest, AMovingTileIsNotBakedIn) {
  Settle();
  const std::uint64_t bakes = layer_.bakes();
  for (int step = 1; step <= 5; ++step) {
    tiles_[2]->anchoredPosition.y = static_cast<float>(step) * 2.0f;  // gliding up
    Frame();
    if (layer_.NeedsBaking()) layer_.Baked();
    EXPECT_FALSE(InPicture("Tile2/Frame")) << "step " << step;
    EXPECT_FALSE(InPicture("Tile2/Picture")) << "step " << step;
    if (step == 1) continue;  // the frame it set off in, the picture is not used
    ASSERT_TRUE(layer_.usable()) << "step " << step;
    EXPECT_TRUE(InPicture("Tile3/Picture")) << "its neighbours stay in the picture";
    EXPECT_TRUE(layer_.OverPicture(IndexOf("Tile2/Picture"))) << "drawn over it";
  }
  EXPECT_EQ(layer_.bakes(), bakes + 1) << "the picture without the gliding tile, made once";
  for (int i = 0; i <= StillLayer::kSettleFrames; ++i) Frame();
  EXPECT_TRUE(InPicture("Tile2/Frame")) << "arrived: still again";
  EXPECT_TRUE(layer_.NeedsBaking());
}

TEST_F(StillLayerTest, ALiveTileUnderAStillOneIsDrawnDirectlyWhereItLies) {
  Settle();
  // The first tile shrinks away, drawn before (under) its neighbour, which it overlaps.
  tiles_[0]->anchoredPosition.x = -40.0f;
  for (float scale : {0.9f, 0.8f}) {
    tiles_[0]->localScale = {scale, scale, 1};
    Frame();
  }
  ASSERT_TRUE(layer_.usable());
  ASSERT_EQ(layer_.buried().size(), 1u);
  const PixelRect tile0 = pieces_[IndexOf("Tile0/Frame")].bounds;
  const PixelRect& buried = layer_.buried()[0];
  EXPECT_TRUE(buried.x0 <= tile0.x0 && buried.y0 <= tile0.y0 && buried.x1 >= tile0.x1 && buried.y1 >= tile0.y1);
  // The last tile lifted over nothing that follows it: drawn over the picture.
  tiles_[3]->anchoredPosition.y = 3.0f;
  Frame();
  tiles_[3]->anchoredPosition.y = 5.0f;
  Frame();
  EXPECT_TRUE(layer_.OverPicture(IndexOf("Tile3/Frame")));
  for (const PixelRect& r : layer_.buried()) EXPECT_FALSE(r.Overlaps(pieces_[IndexOf("Tile3/Frame")].bounds));
}

TEST_F(StillLayerTest, ALayerUnderSomethingThatChangesEveryFrameIsNotCached) {
  // Drawn before the board (under it) and changing every frame: the picture would be stale each time.
  Settle();
  GameObject* background = engine_.FindObject("background");
  for (int i = 0; i < 4; ++i) {
    background->GetComponent<Image>()->color.g = 0.1f * static_cast<float>(i);
    Frame();
    EXPECT_FALSE(layer_.usable()) << "frame " << i;
  }
}

TEST_F(StillLayerTest, NoLayerShownNoPicture) {
  board_->SetActive(false);
  Frame();
  Frame();
  EXPECT_FALSE(layer_.usable());
  EXPECT_FALSE(InPicture("background"));
}

}  // namespace
}  // namespace twinpath
