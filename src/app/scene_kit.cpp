/*
 * Small building steps that scene code combines: Object creates a placed rectangle, and the other
 * helpers create through it or attach a picture, label or anchor to what it made. The kit keeps
 * only references to the engine and the assets, so both must outlive it, and the objects belong to
 * the engine, not the kit. Helpers return references so that callers can adjust further fields.
 */
#include "app/scene_kit.h"

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace twinpath {

GameObject& SceneKit::Object(std::string name, GameObject* parent, Vec2 position, Vec2 size) const {
  GameObject& object = engine_.CreateObject(std::move(name), parent);
  object.anchoredPosition = position;
  object.size = size;
  return object;
}

Image& SceneKit::Picture(GameObject& object, std::string_view sprite, Color tint, bool takesTaps) const {
  Image& image = object.AddComponent<Image>();
  image.sprite = assets_.GetSprite(sprite);
  image.color = tint;
  image.raycastTarget = takesTaps;
  return image;
}

// The picture is added with the default `takesTaps`, so it takes none; a caller wanting taps must
// set `raycastTarget` on the Image.
GameObject& SceneKit::PictureObject(std::string name, GameObject& parent, std::string_view sprite, Vec2 position,
                                    Vec2 size, Color tint) const {
  GameObject& object = Object(std::move(name), &parent, position, size);
  Picture(object, sprite, tint);
  return object;
}

Label& SceneKit::Text(std::string name, GameObject& parent, Vec2 position, Vec2 size, std::string text,
                      float fontSize, Color color, bool bold) const {
  Label& label = Object(std::move(name), &parent, position, size).AddComponent<Label>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.bold = bold;
  return label;
}

Vec2 SceneKit::canvas() const { return engine_.canvasSize(); }

GameObject& SceneKit::Canvas() const {
  GameObject& root = Object("Canvas", nullptr, {}, canvas());
  Anchored(root, AnchorPlacement::Fill());
  // A narrow gradient (16 texels) stretched across: wider than the canvas by more than a texel and a
  // half at each end, so that its outermost texels, blended with what lies beside them, fall off the
  // screen at any width.
  AnchorPlacement beyond = AnchorPlacement::Fill();
  // On a 1280-unit canvas the picture becomes 1.25 x 1280 = 1600 units wide, so a texel covers
  // 100. Each side overhangs by 160 units, or 1.6 texels, and that ratio holds at any width.
  beyond.min.x = -1.0f / 8.0f;
  beyond.max.x = 1.0f + 1.0f / 8.0f;
  Anchored(PictureObject("Background", root, "ui/background", {}, canvas()), beyond);
  return root;
}

Anchor& SceneKit::Anchored(GameObject& object, const AnchorPlacement& placement,
                           std::optional<AnchorPlacement> compact) const {
  // Each call adds another Anchor, so call this once per object and change the placement through
  // the returned reference.
  Anchor& anchor = object.AddComponent<Anchor>();
  anchor.placement = placement;
  anchor.compact = std::move(compact);
  return anchor;
}

GameObject& SceneKit::Filling(std::string name, GameObject& parent, bool safe) const {
  GameObject& object = Object(std::move(name), &parent, {}, parent.size);
  Anchored(object, AnchorPlacement::Fill()).safeArea = safe;
  return object;
}

}  // namespace twinpath
