#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/affine.h"
#include "platform/damage.h"
#include "platform/letterbox.h"
#include "platform/log.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/still_layer.h"

namespace twinpath {

class Engine;
class GameObject;
class Image;
class Label;

// Draws the engine's UI tree through an SDL renderer, in drawing order (depth-first, siblings in
// order), with the same world matrices the engine hit-tests with. Images: sprite pixels or a sheet
// region, tint with alpha, turn, scale, fill amount, nine-slice; a sprite without pixels is a tinted
// rectangle. Labels: SDL_ttf text at the window's pixel size. Inactive objects are not drawn.
//
// Prepare() lists what a frame would draw and tells whether it differs from what was last drawn, so
// a loop can skip drawing and presenting an unchanged picture. On the software renderer, whose
// picture stays between frames, only the damaged parts are drawn again.
//
// A cached layer (GameObject::SetCachedLayer) is drawn once into a render target of the window's
// size, with what lies below it, and copied from there while it stays the same; its members that
// move or change are drawn over the copy (see StillLayer).
class SdlSceneRenderer {
 public:
  SdlSceneRenderer(SDL_Renderer* renderer, Log& log);
  ~SdlSceneRenderer();
  SdlSceneRenderer(const SdlSceneRenderer&) = delete;
  SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

  // Lists the frame's quads for the letterboxed canvas; true when they differ from the last drawn.
  bool Prepare(const Engine& engine, const Letterbox& box, Vec2 pixels);
  // Draws the listed quads: all of them when `full` (or on a renderer that does not keep its
  // picture), else only where the picture changed since the last Draw.
  void Draw(bool full);
  // Pixels drawn again by the last Draw (for measuring).
  long long lastDrawnArea() const { return lastDrawnArea_; }
  std::size_t quadCount() const { return quads_.size(); }
  const StillLayer& stillLayer() const { return still_; }
  const SdlText& text() const { return text_; }

 private:
  struct Quad {
    const TextureHandle* texture = nullptr;  // none: a solid rectangle
    SDL_FPoint corners[4];                   // pixels: bottom-left, bottom-right, top-right, top-left
    SDL_FPoint uv[4];                        // texture pixels, same order
    SDL_Color color;
    DrawnPiece piece;  // its look and pixel bounds
    std::uint64_t member = 0;  // of a cached layer, 0 outside one
  };
  // Which of the listed quads a drawing pass draws.
  enum class Pass { All, InPicture, OverPicture };

  void AddImage(const GameObject& object, const Image& image, const Affine& toPixels, std::uint64_t member);
  void AddLabel(const GameObject& object, const Label& label, const Affine& toPixels, std::uint64_t member);
  void AddPiece(const TextureHandle* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                float v1, const Affine& toPixels, SDL_Color color, std::uint64_t member);
  // `clip` is the area being drawn: a stretched picture it cuts is drawn from a copy of its drawn
  // size, one it holds whole is stretched as it is copied (the same pixels, without the copy).
  void DrawQuad(const Quad& quad, const PixelRect& clip);
  // A picture turned by a quarter or a half turn (a rule's arrow pointing up): SDL's software renderer
  // reads such a quad, square to the pixels, as a copy with flips, which loses the turn. It is copied
  // turned instead. False when the quad is not one (any other turn, or mirrored).
  bool DrawQuarterTurned(const Quad& quad);
  // `src` of `base` stretched to `width` x `height` pixels, made once and kept while it is drawn: the
  // software renderer then copies it pixel for pixel, which also clips exactly.
  const TextureHandle* Stretched(const TextureHandle& base, const SDL_Rect& src, int width, int height);
  // The one colour (0xRRGGBBAA) of `src` on `base` when every pixel there is the same, else none.
  // Found once per part and kept.
  std::optional<std::uint32_t> PlainColour(const TextureHandle& base, const SDL_Rect& src);
  void DrawRegion(const PixelRect& region);
  // The quads of `pass` that reach into `area`, clipped to it, over black where nothing opaque
  // covers it (the picture's pass draws over the copy instead).
  void DrawPieces(const PixelRect& area, Pass pass);
  // Draws the cached layer's picture into its target; false when the renderer cannot.
  bool Bake();
  void CopyPicture(const PixelRect& area);
  SDL_Rect CanvasClip() const;

  SDL_Renderer* renderer_;
  SdlTextures textures_;
  SdlText text_;
  Letterbox box_;
  Vec2 pixels_;
  std::vector<Quad> quads_;
  std::vector<DrawnPiece> drawn_;  // what the window shows now
  struct StretchedEntry {
    TextureHandle handle;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::array<std::int64_t, 7>, StretchedEntry> stretched_;
  std::uint64_t nextStretchedId_ = std::uint64_t{1} << 61;
  std::map<std::array<std::int64_t, 5>, std::optional<std::uint32_t>> plainParts_;
  // How often each stretched picture and size was drawn whole in this Draw.
  std::map<std::array<std::int64_t, 7>, int> drawnAtSize_;
  // The frame each large stretched picture was last drawn whole at its size: one kept at the same
  // size for two frames is copied from a stretched copy (a background, a board's panel).
  std::map<std::array<std::int64_t, 7>, std::uint64_t> largeSeen_;
  StillLayer still_;
  SDL_Texture* picture_ = nullptr;  // the cached layer's picture, the window's size
  int pictureWidth_ = 0, pictureHeight_ = 0;
  bool targetsWork_ = true;
  bool mayBake_ = false;  // this Draw may draw the picture again
  std::uint64_t frame_ = 0;
  bool drewOnce_ = false;
  bool keepsPicture_ = false;
  long long lastDrawnArea_ = 0;
};

}  // namespace twinpath
