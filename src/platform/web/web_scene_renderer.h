#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/affine.h"
#include "platform/damage.h"
#include "platform/geometry.h"
#include "platform/letterbox.h"
#include "platform/sprite.h"
#include "platform/still_layer.h"

namespace twinpath {

class Engine;
class GameObject;
class Image;
class Label;
class WebAssets;

// Draws the engine's UI tree on the page's canvas, in drawing order, with the same world matrices the
// engine hit-tests with: atlas parts and the game's own pictures with drawImage (tinted, faded, turned,
// nine-sliced, cut to their fill amount), labels with fillText in Comfortaa at the canvas's pixel size.
// Upright pieces snap to whole pixels, so a nine-slice's pieces meet without seams.
//
// Prepare() lists what a frame would draw and tells whether it differs from what the canvas shows;
// Draw() then draws only the parts that changed (the canvas keeps its picture between frames).
// A cached layer (GameObject::SetCachedLayer) is drawn once onto an offscreen canvas with what lies
// below it and copied from there while it stays the same; what moves in it is drawn over the copy
// (see StillLayer).
class WebSceneRenderer {
 public:
  explicit WebSceneRenderer(const WebAssets& assets) : assets_(assets) {}
  ~WebSceneRenderer();
  WebSceneRenderer(const WebSceneRenderer&) = delete;
  WebSceneRenderer& operator=(const WebSceneRenderer&) = delete;

  bool Prepare(const Engine& engine, const Letterbox& box, Vec2 pixels);
  // All of the canvas when `full`, else only where the picture changed since the last Draw.
  void Draw(bool full);
  long long lastDrawnArea() const { return lastDrawnArea_; }
  std::size_t pieceCount() const { return pieces_.size(); }
  const StillLayer& stillLayer() const { return still_; }

 private:
  struct Piece {
    int source = -1;  // a drawable picture of the page; -1: a solid rectangle
    float sx = 0, sy = 0, sw = 0, sh = 0;
    Affine frame;     // places the piece's w x h (y down) in canvas pixels
    float w = 0, h = 0;
    Color color;
    std::string text;  // set: a label's text, centred on the frame's origin
    float fontPixels = 0, lineHeight = 0;
    int align = 1;
    bool bold = false;
    DrawnPiece drawn;
    std::uint64_t member = 0;  // of a cached layer, 0 outside one
  };
  enum class Pass { All, InPicture, OverPicture };

  void AddImage(const GameObject& object, const Image& image, const Affine& toPixels, std::uint64_t member);
  void AddLabel(const GameObject& object, const Label& label, const Affine& toPixels, std::uint64_t member);
  void Add(Piece piece);
  // The page's drawable id for a sprite's pixels, uploaded the first time it is drawn.
  int SourceOf(const SpriteRef& sprite, SpriteRegion& region);
  float TextWidth(const std::string& text, float pixels, bool bold);
  void DrawPiece(const Piece& piece) const;
  void DrawRegion(const PixelRect& region);
  // The pieces of `pass` that reach into `area`, clipped to it (over black, but for the pass over the
  // picture's copy).
  void DrawPieces(const PixelRect& area, Pass pass);
  void Bake();
  PixelRect CanvasRect() const;

  const WebAssets& assets_;
  Letterbox box_;
  Vec2 pixels_;
  std::vector<Piece> pieces_;
  std::vector<DrawnPiece> drawn_;
  struct Upload {
    std::weak_ptr<const Sprite> sprite;
    int id = -1;
    std::uint64_t lastUsed = 0;
  };
  std::map<const Sprite*, Upload> uploads_;
  std::map<std::tuple<std::string, int, bool>, float> widths_;
  std::uint64_t frame_ = 0;
  bool drewOnce_ = false;
  StillLayer still_;
  bool mayBake_ = false;
  long long lastDrawnArea_ = 0;
};

}  // namespace twinpath
