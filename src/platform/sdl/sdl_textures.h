#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/log.h"
#include "platform/sprite.h"

namespace twinpath {

// A texture the renderer drew from, with an id that no later texture reuses (for telling pictures
// apart between frames).
struct TextureHandle {
  SDL_Texture* texture = nullptr;
  std::uint64_t id = 0;
  int width = 0;
  int height = 0;
  // The pixels again, for making stretched copies: a sprite's (while it lives) or a text's surface.
  std::weak_ptr<const Sprite> sprite;
  SDL_Surface* surface = nullptr;
  // Every pixel the same (a plain colour, 0xRRGGBBAA): drawn as a fill.
  bool uniform = false;
  std::uint32_t uniformPixel = 0;
  // No pixel is see-through: an untinted copy needs no blending.
  bool opaque = false;
};

// The handle's pixels as a surface (the caller frees it; a sprite's are not copied), or null.
SDL_Surface* PixelsOf(const TextureHandle& handle);

// GPU copies of pictures: each sprite with pixels, or each sheet once for every picture cut from it,
// uploaded the first time it is drawn. Textures not drawn for a while are dropped.
class SdlTextures {
 public:
  SdlTextures(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
  ~SdlTextures();
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  // The texture holding `sprite`'s pixels (its sheet's when cut from one); none when it has no pixels.
  const TextureHandle* Get(const SpriteRef& sprite, std::uint64_t frame);
  // Drops textures unused since `frame - keepFrames`.
  void Sweep(std::uint64_t frame, std::uint64_t keepFrames);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> source;  // expired: the address may since belong to another picture
    TextureHandle handle;
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  Log& log_;
  std::unordered_map<const Sprite*, Entry> entries_;
  std::uint64_t nextId_ = 1;
};

// An SDL texture of straight RGBA pixels (0xRRGGBBAA each), blended by alpha; null on failure.
SDL_Texture* UploadPixels(SDL_Renderer* renderer, const Sprite& sprite);

}  // namespace twinpath
