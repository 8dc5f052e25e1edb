/*
 * Uploads sprite pixels as SDL textures and hands them out by the address of the sprite or sheet
 * that holds the pixels. Get makes an entry through UploadPixels on first use and stamps it with
 * the frame, which Sweep reads to drop idle ones; PixelsOf gives a handle's pixels back as a
 * surface.
 */
#include "platform/sdl/sdl_textures.h"

#include <algorithm>
#include <string>

namespace twinpath {

SDL_Texture* UploadPixels(SDL_Renderer* renderer, const Sprite& sprite) {
  // The size check keeps the conversion below from reading past the pixels: a 4 x 4 sprite must
  // hold exactly 16. Widening before multiplying avoids int overflow.
  if (sprite.width <= 0 || sprite.height <= 0 ||
      sprite.pixels.size() != static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height)) {
    return nullptr;
  }
  // The sprite holds RGBA8888 (0xRRGGBBAA in native order). The texture takes ARGB8888, the window's
  // own order, so that the software renderer blends it on its fast path instead of converting each
  // pixel of every copy.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height);
  if (texture == nullptr) return nullptr;
  std::vector<std::uint32_t> argb(sprite.pixels.size());
  SDL_ConvertPixels(sprite.width, sprite.height, SDL_PIXELFORMAT_RGBA8888, sprite.pixels.data(), sprite.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), sprite.width * 4);
  SDL_UpdateTexture(texture, nullptr, argb.data(), sprite.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Surface* PixelsOf(const TextureHandle& handle) {
  if (handle.surface != nullptr) {
    ++handle.surface->refcount;  // freed by the caller like a new one
    return handle.surface;
  }
  const std::shared_ptr<const Sprite> sprite = handle.sprite.lock();
  if (sprite == nullptr || sprite->pixels.empty()) return nullptr;
  // This surface borrows the sprite's memory without keeping the sprite alive, so the caller must
  // be done with it before the last owner lets go, and must not write to it.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(sprite->pixels.data()), sprite->width,
                                            sprite->height, 32, sprite->width * 4, SDL_PIXELFORMAT_RGBA8888);
}

SdlTextures::~SdlTextures() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.handle.texture);
}

const TextureHandle* SdlTextures::Get(const SpriteRef& sprite, std::uint64_t frame) {
  if (sprite == nullptr) return nullptr;
  const SpriteRef& source = sprite->sheet != nullptr ? sprite->sheet : sprite;
  if (source->pixels.empty()) return nullptr;
  auto it = entries_.find(source.get());
  if (it != entries_.end() && it->second.source.expired()) {
    SDL_DestroyTexture(it->second.handle.texture);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    Entry entry;
    entry.source = source;
    entry.handle.texture = UploadPixels(renderer_, *source);
    // A failed upload is still stored, with a null texture, so it is not tried and logged again at
    // each call while the entry lasts.
    if (entry.handle.texture == nullptr) {
      log_.Error("Picture " + source->name + " cannot be uploaded: " + SDL_GetError());
    }
    entry.handle.id = nextId_++;
    entry.handle.width = source->width;
    entry.handle.height = source->height;
    entry.handle.sprite = source;
    const auto& px = source->pixels;
    entry.handle.uniform = std::all_of(px.begin(), px.end(), [&](std::uint32_t v) { return v == px.front(); });
    entry.handle.uniformPixel = px.front();
    // Alpha is the low byte: 0x336699FF passes, 0x33669980 does not. A sheet is judged as a whole,
    // so one see-through pixel outside a picture's region also clears the flag.
    entry.handle.opaque = std::all_of(px.begin(), px.end(), [](std::uint32_t v) { return (v & 0xFFu) == 0xFFu; });
    it = entries_.emplace(source.get(), entry).first;
  }
  it->second.lastUsed = frame;
  return it->second.handle.texture != nullptr ? &it->second.handle : nullptr;
}

void SdlTextures::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An expired source can no longer be asked for, so its texture goes at once, however lately it
    // was used.
    if (it->second.lastUsed + keepFrames < frame || it->second.source.expired()) {
      SDL_DestroyTexture(it->second.handle.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace twinpath
