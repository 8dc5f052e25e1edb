/*
 * Builds the loading screen as a tree of objects under one canvas and leaves its motion to effect
 * components and one tween. BuildLoadingScene makes the canvas and a safe-area screen, hangs the
 * emblem, title, tagline and progress bar on it, and finally adds the LoadingScene component on an
 * object of its own. RegisterLoadingScene hands that builder to the engine under the scene's name.
 */
#include "app/scene_loading.h"

#include <string>

#include "app/art/art_catalog.h"
#include "app/scene_kit.h"
#include "frontend/effects/lean_blink.h"
#include "frontend/effects/lean_floating.h"
#include "frontend/effects/lean_rotator.h"
#include "frontend/effects/lean_shrink.h"
#include "frontend/loading_scene.h"
#include "platform/engine.h"
#include "platform/platform.h"

namespace twinpath {

namespace {

constexpr float kTileSide = 112.0f;

// A tile as the board shows it: the face with its picture at about 80 % of the side (a picture made
// at that size, not the board's stretched).
GameObject& EmblemTile(const SceneKit& kit, std::string name, GameObject& parent, float x, float tilt) {
  // The picture is made a child of the face, so the tilt set on the tile carries both.
  GameObject& tile = kit.PictureObject(std::move(name), parent, "tile/face", {x, 0.0f}, {kTileSide, kTileSide});
  tile.rotation = tilt;
  kit.PictureObject("Picture", tile, LargeTileSpriteName(kLoadingTilePicture), {-3.0f, 3.0f}, {kTileSide * 0.8f, kTileSide * 0.8f});
  return tile;
}

void BuildEmblem(const SceneKit& kit, GameObject& screen) {
  // The tiles and the bar are its children, so floating this one object moves them together. The
  // sparkle hangs on the screen instead and stays out of that movement.
  GameObject& emblem = kit.Object("Emblem", &screen, {0.0f, 120.0f}, {420.0f, 160.0f});
  // First, so that the bar runs out from under the tiles.
  kit.PictureObject("Emblem/Line", emblem, "ui/line", {0.0f, 0.0f}, {240.0f, 24.0f});
  // The tiles' centres lie at -150 and 150 and each is 112 wide, so their inner edges are near -94
  // and 94. The 240-wide bar reaches -120 and 120, tucking about 26 units under each tile.
  EmblemTile(kit, "Emblem/LeftTile", emblem, -150.0f, 6.0f);
  EmblemTile(kit, "Emblem/RightTile", emblem, 150.0f, -6.0f);

  LeanFloating& floating = emblem.AddComponent<LeanFloating>();
  floating.floatObject = emblem.ref();
  floating.deltaPos = {0.0f, 14.0f, 0.0f};
  floating.time = 1.2f;
  floating.repeatTimes = -1;

  // Turning and blinking each cancel their target's other tweens, so each has an object of its own.
  GameObject& sparkle = kit.Object("Sparkle", &screen, {250.0f, 215.0f}, {64.0f, 64.0f});
  LeanRotator& rotator = sparkle.AddComponent<LeanRotator>();
  rotator.rotateObject = sparkle.ref();
  rotator.rotateVector = BACK;
  rotator.amount = 360.0f;
  rotator.time = 4.0f;
  rotator.repeatTimes = -1;
  // As a child of the turning object, the glint turns with it while its own component changes only
  // its alpha.
  GameObject& glint = kit.PictureObject("Sparkle/Glint", sparkle, "deco/sparkle", {}, {64.0f, 64.0f});
  LeanBlink& blink = glint.AddComponent<LeanBlink>();
  blink.blinkObject = glint.GetComponent<Image>();
  blink.lowAlpha = 0.25f;
  blink.time = 0.9f;
  blink.repeatTimes = -1;
  blink.pingpong = true;
}

void BuildProgress(const SceneKit& kit, GameObject& screen) {
  GameObject& track = kit.PictureObject("ProgressTrack", screen, "ui/bar_track", {0.0f, -200.0f}, {440.0f, 20.0f});
  GameObject& fill = kit.PictureObject("ProgressFill", track, "ui/bar_fill", {}, {440.0f, 20.0f});
  Image& bar = *fill.GetComponent<Image>();
  bar.fillMethod = FillMethod::LeftToRight;
  bar.fillAmount = 0.0f;
  // The tween holds a Ref rather than a pointer and checks it at each step, so a step that runs
  // after the image is gone does nothing.
  const Ref<Image> filling = bar;
  // The duration is the LoadingScene's own constant; a separate number here could leave the bar
  // short of full, or full too early, when that constant changes.
  kit.engine().tweens().Value(fill.ref(), 0.0f, 1.0f, LoadingScene::kSecondsShown, [filling](float amount) {
    if (Image* image = filling.get()) image->fillAmount = amount;
  });
  kit.Text("LoadingLabel", screen, {0.0f, -240.0f}, {440.0f, 40.0f}, GameWords().Say("Loading..."), 24.0f,
           palette::kSoftText);
}

}  // namespace

void BuildLoadingScene(Engine& engine) {
  const SceneKit kit(engine, Platform::Current().assets());
  GameObject& canvas = kit.Canvas();
  GameObject& screen = kit.Filling("LoadingScreen", canvas, true);
  BuildEmblem(kit, screen);
  GameObject& title =
      kit.Text("Title", screen, {0.0f, -40.0f}, {900.0f, 120.0f}, "TwinPath", 96.0f, palette::kLightText, true)
          .gameObject();
  // The name swells gently once while the screen shows.
  LeanShrink& swell = title.AddComponent<LeanShrink>();
  // The scale runs from 0.96 to 1, so the 96-unit lettering begins at about 92 and never grows
  // past its laid-out size.
  swell.shrinkObject = title.ref();
  swell.startscale = {0.96f, 0.96f, 1.0f};
  swell.endscale = {1.0f, 1.0f, 1.0f};
  swell.time = 1.0f;
  swell.repeatTimes = 0;
  swell.pingpong = true;
  kit.Text("Tagline", screen, {0.0f, -115.0f}, {900.0f, 44.0f}, GameWords().Say("join the pairs, clear the board"),
           28.0f, palette::kSoftText);
  BuildProgress(kit, screen);
  // Created without a parent, so this object stands beside the canvas and not in it.
  kit.Object("Loading", nullptr, {}, {}).AddComponent<LoadingScene>();
}

void RegisterLoadingScene(Engine& engine) {
  engine.RegisterScene(std::string(kLoadingSceneName), BuildLoadingScene);
}

}  // namespace twinpath
