#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/log.h"
#include "platform/sdl/sdl_textures.h"

namespace twinpath {

class Label;

// Text through SDL_ttf in the game's rounded font (Comfortaa, regular and bold). Each label's text is
// rendered once, in white, at the window's pixel size, and rendered again only when its text, size or
// boldness changes; its colour is applied when it is drawn. Characters Comfortaa lacks (Japanese,
// Korean, Chinese) are drawn in Noto Sans CJK when Debian's fonts-noto-cjk is installed.
class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, Log& log);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool hasFont() const { return !regularFile_.empty(); }
  // Noto Sans CJK's file, regular or bold; empty when fonts-noto-cjk is missing.
  static std::string FallbackFile(bool bold);
  // Its face (of the collection's several) that draws the shared ideographs as `language` writes them.
  static int FallbackFaceFor(std::string_view language);
  // The language played, set before the window opens: every SdlText made after takes its face.
  static void PlayIn(std::string_view language) { chosenFallbackFace_ = FallbackFaceFor(language); }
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
  TTF_Font* Fallback(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  Log& log_;
  std::string regularFile_;
  std::string boldFile_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fallbacks_;
  int fallbackFace_ = chosenFallbackFace_;
  static inline int chosenFallbackFace_ = 0;
  std::unordered_map<const Label*, Entry> entries_;
  std::uint64_t nextId_ = 1;
  std::uint64_t renders_ = 0;
};

}  // namespace twinpath
