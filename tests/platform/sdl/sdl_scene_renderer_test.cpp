#include "platform/sdl/sdl_scene_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "named_case.h"
#include "platform/engine.h"
#include "platform/headless/memory_log.h"
#include "platform/ui.h"

namespace twinpath {
namespace {

// The renderer drawing into a surface of 400 x 200 pixels through SDL's software renderer: a canvas
// of 200 x 100 units at 2 pixels per unit, no window needed. Pixels are read back to see what the
// engine's objects look like on screen.
class SceneRendererTest : public ::testing::Test {
 protected:
  // Both sizes have the ratio 2 to 1, so the canvas fills the surface without bars: canvas {-50,
  // 0} is pixel (100, 100). kPixels must match the surface made in the constructor, because Frame
  // and At both map through it.
  static constexpr Vec2 kCanvas{200, 100};
  static constexpr Vec2 kPixels{400, 200};

  SceneRendererTest() {
    // This format holds one 32-bit value per pixel with the alpha in the top byte, so At only has
    // to mask that byte off to get 0xRRGGBB.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    scene_ = std::make_unique<SdlSceneRenderer>(renderer_, log_);
    engine_.SetCanvasSize(kCanvas);
    // The background is the first root and covers the canvas, so it lies under whatever a test
    // adds, and a point that nothing else covers reads as white.
    background_ = &Rect("background", {0, 0}, kCanvas, {1, 1, 1, 1});
  }
  ~SceneRendererTest() override {
    // Each of the three was built on the next, so they go in this order. Without the reset, the
    // unique_ptr would destroy the scene only after this body, when its renderer is already gone.
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // Makes a plain coloured rectangle: an Image without a sprite. Without a parent it becomes a
  // root, drawn over the roots made before it.
  GameObject& Rect(const std::string& name, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
    GameObject& o = engine_.CreateObject(name, parent);
    o.anchoredPosition = position;
    o.size = size;
    o.AddComponent<Image>().color = color;
    return o;
  }
  // Lists and draws a frame; true when the picture had changed.
  bool Frame(bool full = false) {
    // Prepare has to come first: it lists the scene and finds what changed, and Draw then paints
    // those parts, or everything when full is true.
    const bool changed = scene_->Prepare(engine_, Letterbox::Fit(kCanvas, kPixels), kPixels);
    scene_->Draw(full);
    // SDL may queue drawing commands; without the flush the surface could still hold old pixels
    // when At or Pixels reads it.
    SDL_RenderFlush(renderer_);
    return changed;
  }
  // The colour at a canvas point, 0xRRGGBB.
  std::uint32_t At(Vec2 canvas) const {
    const Vec2 p = Letterbox::Fit(kCanvas, kPixels).ToPixels(canvas);
    // The pitch is the length of a row in bytes, so the row is found with a byte pointer before it
    // is read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<int>(p.y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(p.x)] & 0xFFFFFFu;
  }
  std::vector<std::uint32_t> Pixels() const {
    // Returns a copy, so the result of a partial redraw can be kept while the next frame
    // overwrites the surface.
    const auto* begin = static_cast<const std::uint32_t*>(surface_->pixels);
    return {begin, begin + surface_->w * surface_->h};
  }
  // The pixels are w * h values, row by row, each 0xRRGGBBAA. That differs from what At returns:
  // opaque red is 0xFF0000FF here and 0xFF0000 there.
  static SpriteRef MakeSprite(int w, int h, std::vector<std::uint32_t> pixels) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = w;
    sprite->height = h;
    sprite->pixels = std::move(pixels);
    return sprite;
  }

  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr std::uint32_t kRedPixel = 0xFF0000, kWhitePixel = 0xFFFFFF;

  MemoryLog log_;
  Engine engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlSceneRenderer> scene_;
  GameObject* background_ = nullptr;
};

TEST_F(SceneRendererTest, ATurnedRectangleIsDrawnWhereItIsHit) {
  GameObject& bar = Rect("bar", {0, 0}, {40, 10}, kRed);
  // After the quarter turn the bar covers x from -5 to 5 and y from -20 to 20, so {0, 15} is
  // inside, while {15, 0}, which it covered before the turn, is not.
  bar.rotation = 90;
  Frame();
  EXPECT_EQ(At({0, 15}), kRedPixel) << "the long side runs up";
  EXPECT_EQ(At({15, 0}), kWhitePixel);
}

TEST_F(SceneRendererTest, AConnectionBarTurnedDownFromItsLeftEndGoesDown) {
  GameObject& bar = Rect("bar", {0, 0}, {40, 6}, kRed);
  // The pivot holds the left end at the origin, so the bar covers y from 0 down to -40. Turned
  // about its centre instead, it would span -20 to 20, missing {0, -30} and covering {0, 10}.
  bar.pivot = {0, 0.5f};
  bar.rotation = -90;
  Frame();
  EXPECT_EQ(At({0, -30}), kRedPixel);
  EXPECT_EQ(At({30, 0}), kWhitePixel);
  EXPECT_EQ(At({0, 10}), kWhitePixel);
}

struct TurnCase {
  const char* name;
  float degrees;
  Vec2 head;  // where the picture's right half (its arrow's head) ends up
};

TEST_F(SceneRendererTest, APictureTurnedByQuarterTurnsPointsTheWayItIsTurned) {
  // A square picture, left half red, right half blue: an arrow pointing right. SDL's software
  // renderer, left to itself, draws it pointing left when it is turned a quarter turn up.
  const TurnCase cases[] = {
      {"not turned", 0.0f, {15, 0}},   {"a quarter up", 90.0f, {0, 15}},    {"a half", 180.0f, {-15, 0}},
      {"a quarter down", -90.0f, {0, -15}}, {"three quarters", 270.0f, {0, -15}},
  };
  auto arrow = MakeSprite(2, 2, {0xFF0000FFu, 0x0000FFFFu, 0xFF0000FFu, 0x0000FFFFu});
  GameObject& picture = Rect("arrow", {0, 0}, {40, 40}, {1, 1, 1, 1});
  picture.GetComponent<Image>()->sprite = arrow;
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    picture.rotation = c.degrees;
    Frame(true);
    // Each head point lies 15 units from the centre, inside the half width of 20, and the tail is
    // its mirror image: {0, 15} and {0, -15} for a quarter turn up.
    EXPECT_EQ(At(c.head), 0x0000FFu) << "the head";
    EXPECT_EQ(At({-c.head.x, -c.head.y}), kRedPixel) << "the tail";
  }
}

TEST_F(SceneRendererTest, FillAmountShowsTheBarFromOneSide) {
  GameObject& bar = Rect("bar", {0, 0}, {80, 10}, kRed);
  Image& image = *bar.GetComponent<Image>();
  image.fillMethod = FillMethod::LeftToRight;
  // A quarter of 80 is 20 units, so the bar shows from x = -40 to -20: -30 is filled and 0 is not.
  image.fillAmount = 0.25f;
  Frame();
  EXPECT_EQ(At({-30, 0}), kRedPixel);
  EXPECT_EQ(At({0, 0}), kWhitePixel);
  image.fillMethod = FillMethod::BottomToTop;
  // Half of the height fills y from -5 to 0 over the whole width, so x = 30, empty under the first
  // fill, is now red below the middle.
  image.fillAmount = 0.5f;
  Frame();
  EXPECT_EQ(At({30, -2}), kRedPixel) << "the lower half";
  EXPECT_EQ(At({30, 3}), kWhitePixel);
}

TEST_F(SceneRendererTest, TintAlphaBlendsOverWhatIsBelow) {
  Rect("shade", {0, 0}, {40, 40}, {0, 0, 0, 0.5f});
  Frame();
  const std::uint32_t grey = At({0, 0});
  // Black at half alpha over white leaves 255 * 0.5, about 128; the tolerance of 2 allows for
  // rounding in the blend.
  EXPECT_NEAR(static_cast<int>(grey & 0xFF), 128, 2);
  EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
}

TEST_F(SceneRendererTest, NineSliceCornersKeepTheirSize) {
  // 6 x 6: a blue ring of 2 pixels around a green middle of 2 x 2, sliced at 2 on every side.
  std::vector<std::uint32_t> pixels(36, 0x0000FFFFu);
  for (int y = 2; y < 4; ++y) {
    for (int x = 2; x < 4; ++x) pixels[static_cast<std::size_t>(y * 6 + x)] = 0x00FF00FFu;
  }
  auto sprite = std::const_pointer_cast<Sprite>(MakeSprite(6, 6, pixels));
  sprite->slice = {2, 2, 2, 2};
  GameObject& panel = Rect("panel", {0, 0}, {80, 40}, {1, 1, 1, 1});
  panel.GetComponent<Image>()->sprite = sprite;
  Frame();
  // The panel spans -40 to 40 by -20 to 20, and one sprite pixel of border takes one unit.
  // Stretched as a whole, the ring would be 80 * 2 / 6, about 27 units wide, and {-36, 0} would
  // come out blue.
  EXPECT_EQ(At({-39, 19}), 0x0000FFu) << "a corner";
  EXPECT_EQ(At({0, 19}), 0x0000FFu) << "the top edge, 2 units thick";
  EXPECT_EQ(At({0, 0}), 0x00FF00u) << "the middle stretches";
  EXPECT_EQ(At({-36, 0}), 0x00FF00u) << "the border stays 2 units wide";
}

TEST_F(SceneRendererTest, APictureCutFromASheetShowsOnlyItsRegion) {
  // A 4 x 2 sheet: left half red, right half blue.
  auto sheet = MakeSprite(4, 2, {0xFF0000FFu, 0xFF0000FFu, 0x0000FFFFu, 0x0000FFFFu, 0xFF0000FFu, 0xFF0000FFu,
                                 0x0000FFFFu, 0x0000FFFFu});
  auto picture = std::make_shared<Sprite>();
  picture->width = 2;
  picture->height = 2;
  picture->sheet = sheet;
  // The region starts at column 2 of the sheet and spans 2 x 2 pixels, the blue half. Had the
  // whole sheet been drawn, {-15, 15} would be red.
  picture->region = {2, 0, 2, 2};
  GameObject& tile = Rect("tile", {0, 0}, {40, 40}, {1, 1, 1, 1});
  tile.GetComponent<Image>()->sprite = picture;
  Frame();
  EXPECT_EQ(At({-15, 15}), 0x0000FFu);
  EXPECT_EQ(At({15, -15}), 0x0000FFu);
}

TEST_F(SceneRendererTest, InactiveObjectsAndTheirChildrenAreNotDrawn) {
  GameObject& popup = Rect("popup", {0, 0}, {60, 60}, kRed);
  Rect("inner", {0, 0}, {20, 20}, {0, 0, 1, 1}, &popup);
  // Only the parent is switched off. The child keeps its own active state, so switching popup on
  // again brings both back.
  popup.SetActive(false);
  Frame();
  EXPECT_EQ(At({0, 0}), kWhitePixel);
  popup.SetActive(true);
  Frame();
  EXPECT_EQ(At({0, 0}), 0x0000FFu);
  EXPECT_EQ(At({25, 25}), kRedPixel);
}

TEST_F(SceneRendererTest, RedrawingOnlyTheChangesGivesTheSamePictureAsDrawingItAll) {
  GameObject& a = Rect("a", {-50, 0}, {30, 30}, kRed);
  GameObject& b = Rect("b", {20, 10}, {30, 30}, {0, 0, 1, 0.6f});
  Rect("c", {60, -20}, {20, 20}, {0, 1, 0, 1});
  // The full frame gives the partial ones a known picture to build on.
  Frame(true);
  EXPECT_FALSE(Frame()) << "nothing changed";
  a.anchoredPosition = {-20, 5};  // now under b
  // b is translucent, so the partial redraw has to restore what lies beneath before painting it;
  // blending over its own old pixels would give another colour than a full draw.
  b.rotation = 30;
  b.GetComponent<Image>()->color = {0, 0.5f, 1, 0.8f};
  EXPECT_TRUE(Frame());
  const std::vector<std::uint32_t> partial = Pixels();
  EXPECT_LT(scene_->lastDrawnArea(), 400 * 200) << "only the damaged parts were drawn";
  Frame(true);
  EXPECT_EQ(partial, Pixels());
}

// A small picture stretched over the whole canvas (a gradient strip, a white square tinted as a
// dim) and a stretched nine-slice: redrawing a small damaged part must not sample them differently.
TEST_F(SceneRendererTest, StretchedPicturesLookTheSameWhenOnlyAPartIsDrawnAgain) {
  std::vector<std::uint32_t> strip;
  for (int y = 0; y < 8; ++y) {
    // y * 30 is ORed into the green byte over 0x30, which gives each row its own colour (row 1
    // gets 0x30 | 30 = 0x3E). Sampling a neighbouring row would therefore show in the comparison.
    for (int x = 0; x < 2; ++x) strip.push_back(0x10305000u | static_cast<std::uint32_t>(y * 30) << 16 | 0xFFu);
  }
  background_->GetComponent<Image>()->sprite = MakeSprite(2, 8, strip);
  auto panel = std::const_pointer_cast<Sprite>(MakeSprite(6, 6, std::vector<std::uint32_t>(36, 0x2060A0FFu)));
  // Index 14 is row 2, column 2, in the middle part of the nine-slice, which is stretched.
  panel->pixels[14] = 0xA0C0E0FFu;  // not one colour, so it stays a texture
  panel->slice = {2, 2, 2, 2};
  Rect("panel", {0, 0}, {150, 70}, {1, 1, 1, 1}).GetComponent<Image>()->sprite = panel;
  Rect("dim", {0, 0}, kCanvas, {0, 0, 0, 0.55f}).GetComponent<Image>()->sprite =
      MakeSprite(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFFu));
  GameObject& button = Rect("button", {-60, 30}, {12, 12}, kRed);
  Frame(true);
  button.localScale = {0.9f, 0.9f, 1};  // a tapped button dips
  button.anchoredPosition = {-58, 29};
  Frame();
  const std::vector<std::uint32_t> partial = Pixels();
  // The button covers about 24 x 24 pixels and moves by a few, far below this limit of 20,000
  // pixels, a quarter of the surface.
  EXPECT_LT(scene_->lastDrawnArea(), 400 * 200 / 4);
  Frame(true);
  EXPECT_EQ(partial, Pixels());
}

TEST_F(SceneRendererTest, TextIsRenderedOnceUntilItChanges) {
  GameObject& score = engine_.CreateObject("score");
  score.size = {120, 40};
  Label& label = score.AddComponent<Label>();
  label.text = "Score 10";
  label.fontSize = 20;
  label.color = {0, 0, 0, 1};
  ASSERT_TRUE(scene_->text().hasFont()) << "fonts-comfortaa is needed";
  Frame();
  const std::uint64_t renders = scene_->text().renders();
  EXPECT_EQ(renders, 1u);
  bool inked = false;
  // Where the glyphs fall depends on the font, so the middle row is scanned until one pixel is not
  // white, rather than trusting a fixed point.
  for (int x = -50; x < 50 && !inked; ++x) inked = At({static_cast<float>(x), 0}) != kWhitePixel;
  EXPECT_TRUE(inked) << "the text left dark pixels across the label's middle";
  // The first of the next two frames has a new colour and the second has no change; neither may
  // raise the count.
  label.color = {0.5f, 0, 0, 1};
  Frame();
  Frame();
  EXPECT_EQ(scene_->text().renders(), renders) << "a new colour is applied, not rendered";
  label.text = "Score 20";
  Frame();
  EXPECT_EQ(scene_->text().renders(), renders + 1);
}

// A board of overlapping tiles (a frame with a see-through shadow, a picture over it) under a cached
// layer, with a label drawn after it. Each case moves the tiles a little every frame; the window's
// picture, drawn from the cached layer and only where it changed, must equal the same scene drawn
// whole and directly by another renderer, pixel for pixel.
struct MotionCase {
  const char* name;
  void (*step)(std::vector<GameObject*>& tiles, int frame);
};

class CachedLayerTest : public SceneRendererTest, public ::testing::WithParamInterface<MotionCase> {
 protected:
  CachedLayerTest() {
    reference_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    referenceRenderer_ = SDL_CreateSoftwareRenderer(reference_);
    referenceScene_ = std::make_unique<SdlSceneRenderer>(referenceRenderer_, log_);
    // A strip stretched over the canvas, as the game's gradient.
    std::vector<std::uint32_t> strip;
    for (int y = 0; y < 8; ++y) strip.insert(strip.end(), {0x10305000u | static_cast<std::uint32_t>(y * 30) << 16 | 0xFFu, 0x103050FFu});
    background_->GetComponent<Image>()->sprite = MakeSprite(2, 8, strip);
    // 6 x 6: an opaque face, a shadow of half alpha along its right and bottom edges.
    std::vector<std::uint32_t> face(36, 0xF0E0C0FFu);
    for (int i = 0; i < 6; ++i) {
      face[static_cast<std::size_t>(i * 6 + 5)] = 0x00000080u;
      face[static_cast<std::size_t>(30 + i)] = 0x00000080u;
    }
    const SpriteRef faceSprite = MakeSprite(6, 6, face);
    board_ = &engine_.CreateObject("Tiles");
    board_->size = {180, 80};
    board_->SetCachedLayer(true);
    for (int i = 0; i < 10; ++i) {
      GameObject& tile = engine_.CreateObject("Tile", board_);
      tile.anchoredPosition = {-72.0f + 16.0f * static_cast<float>(i % 5) * 2.0f, i < 5 ? 18.0f : -18.0f};
      tile.size = {34, 34};  // 2 units wider than their cells: neighbours overlap
      Rect("Frame", {0, 0}, {36, 36}, {1, 1, 1, 1}, &tile).GetComponent<Image>()->sprite = faceSprite;
      Rect("Picture", {0, 0}, {20, 20}, {0.1f * static_cast<float>(i), 0.3f, 1.0f - 0.1f * static_cast<float>(i), 0.8f},
           &tile);
      tiles_.push_back(&tile);
    }
    Rect("over", {60, 40}, {50, 14}, {1, 0.5f, 0, 0.7f});
  }
  ~CachedLayerTest() override {
    referenceScene_.reset();
    SDL_DestroyRenderer(referenceRenderer_);
    SDL_FreeSurface(reference_);
  }
  // The scene drawn whole without the cached layer.
  std::vector<std::uint32_t> Direct() {
    board_->SetCachedLayer(false);
    referenceScene_->Prepare(engine_, Letterbox::Fit(kCanvas, kPixels), kPixels);
    referenceScene_->Draw(true);
    SDL_RenderFlush(referenceRenderer_);
    board_->SetCachedLayer(true);
    const auto* begin = static_cast<const std::uint32_t*>(reference_->pixels);
    return {begin, begin + reference_->w * reference_->h};
  }

  SDL_Surface* reference_ = nullptr;
  SDL_Renderer* referenceRenderer_ = nullptr;
  std::unique_ptr<SdlSceneRenderer> referenceScene_;
  GameObject* board_ = nullptr;
  std::vector<GameObject*> tiles_;
};

TEST_P(CachedLayerTest, TheCachedPictureLooksExactlyAsADirectDraw) {
  Frame(true);
  Frame(true);
  for (int frame = 0; frame < 8; ++frame) {
    GetParam().step(tiles_, frame);
    Frame(frame % 3 == 2);  // mostly only what changed, at times all of it
    ASSERT_EQ(Pixels(), Direct()) << "frame " << frame;
  }
  EXPECT_GE(scene_->stillLayer().bakes(), 1u) << "the picture was made";
  EXPECT_TRUE(scene_->stillLayer().usable()) << "and used";
}

using twinpath::PrintTo;
INSTANTIATE_TEST_SUITE_P(
    Motions, CachedLayerTest,
    ::testing::Values(
        MotionCase{"Still", [](std::vector<GameObject*>&, int) {}},
        MotionCase{"OneTileGlides",
                   [](std::vector<GameObject*>& tiles, int frame) {
                     tiles[2]->anchoredPosition.x += 3.0f;
                     if (frame == 5) tiles[2]->anchoredPosition.x -= 9.0f;  // and back home: still again
                   }},
        MotionCase{"ATileShrinksUnderItsNeighbour",
                   [](std::vector<GameObject*>& tiles, int frame) {
                     // Into the next cell, as a matched tile shrinks while its row slides over it.
                     const float scale = 1.0f - 0.04f * static_cast<float>(frame + 1);
                     tiles[1]->localScale = {scale, scale, 1};
                     tiles[1]->anchoredPosition.x += 3.0f;
                   }},
        MotionCase{"ATileIsLiftedAndGlows",
                   [](std::vector<GameObject*>& tiles, int frame) {
                     tiles[6]->SetAsLastSibling();
                     tiles[6]->anchoredPosition.y = -15.0f;
                     tiles[6]->children()[1]->GetComponent<Image>()->color.g = 0.1f * static_cast<float>(frame);
                   }},
        MotionCase{"EveryTileFlies",
                   [](std::vector<GameObject*>& tiles, int frame) {
                     for (std::size_t i = 0; i < tiles.size(); ++i) {
                       tiles[i]->anchoredPosition.y += (i % 2 == 0 ? 2.0f : -2.0f) * (frame < 4 ? 1.0f : 0.0f);
                     }
                   }},
        MotionCase{"TheBoardChangesItsLook",
                   [](std::vector<GameObject*>& tiles, int frame) {
                     if (frame == 1) {
                       for (GameObject* tile : tiles) tile->children()[0]->GetComponent<Image>()->color = {0.8f, 0.9f, 1, 1};
                     }
                     if (frame == 4) tiles[3]->SetActive(false);  // a matched tile gone
                   }}),
    [](const ::testing::TestParamInfo<MotionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
