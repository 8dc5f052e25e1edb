#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/log.h"
#include "platform/sdl/sdl_textures.h"

namespace twinpath {

class Label;

// Text through SDL_ttf in the game's rounded font (Comfortaa, regular and bold). Each label's text is
// rendered once, in white, at the window's pixel size, and rendered again only when its text, size or
// boldness changes; its colour is applied when it is drawn.
class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, Log& log);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool hasFont() const { return !regularFile_.empty(); }
  // The texture of `label`'s text at `pixelSize`; none for an empty text or without a font.
  const TextureHandle* Get(const Label& label, int pixelSize, std::uint64_t frame);
  void Sweep(std::uint64_t frame, std::uint64_t keepFrames);
  // Times a text was rendered (for checking that unchanged labels are not).
  std::uint64_t renders() const { return renders_; }

 private:
  struct Entry {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int align = 0;
    TextureHandle handle;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  Log& log_;
  std::string regularFile_;
  std::string boldFile_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<const Label*, Entry> entries_;
  std::uint64_t nextId_ = 1;
  std::uint64_t renders_ = 0;
};

}  // namespace twinpath
