#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

// A piece of one line drawn in one face: the game's own, or the fallback for the glyphs it lacks.
struct FaceRun {
  std::string text;
  bool fallback = false;
};

// Whether `text` holds a character `main` has no glyph for.
bool NeedsFallback(std::string_view text, TTF_Font* main);
// `line` cut where the face changes; a character `main` lacks goes to the fallback.
std::vector<FaceRun> SplitByFace(std::string_view line, TTF_Font* main);
// The width in pixels of `text`'s longest line, each run measured in its face.
int MeasureWithFallback(std::string_view text, TTF_Font* main, TTF_Font* fallback);
// `text` in white, each run in its face on one baseline, lines ('\n') stacked and aligned as
// `wrappedAlign` (TTF_WRAPPED_ALIGN_*); null when a run cannot be drawn.
SDL_Surface* RenderWithFallback(std::string_view text, TTF_Font* main, TTF_Font* fallback, int wrappedAlign);

}  // namespace twinpath
