/*
 * Measures and draws text that needs two fonts, giving each character to the main font if it has
 * the glyph and to the fallback otherwise. Text is cut into lines, each line into runs of one
 * face, and the runs are set side by side on a common baseline. Measuring and drawing share the
 * same splitting and width sums, so their layouts agree.
 */
#include "platform/sdl/sdl_text_runs.h"

#include <algorithm>
#include <cstdint>

namespace twinpath {

namespace {

// The code point at `i` and the length of its UTF-8 sequence.
std::uint32_t CodePoint(std::string_view text, std::size_t i, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the text is read as one byte, which keeps the loop below
  // inside the view. The length is at least 1, so callers stepping by it always advance.
  if (i + length > text.size()) length = 1;
  // The mask drops the length bits of the lead byte. For E3 81 82 the length is 3 and the mask
  // 0x0F, giving 3, then 0xC1, then 0x3042.
  std::uint32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
  return c;
}

// ASCII stays with the main font without a glyph lookup.
bool Lacks(TTF_Font* font, std::uint32_t c) { return c >= 0x80 && TTF_GlyphIsProvided32(font, c) == 0; }

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (true) {
    // An empty text gives one empty line, and "a\n" gives "a" and an empty line, so a trailing
    // newline still takes up height. The views point into `text` and must not outlive it.
    const std::size_t to = text.find('\n', from);
    lines.push_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
    if (to == std::string_view::npos) return lines;
    from = to + 1;
  }
}

int RunWidth(const FaceRun& run, TTF_Font* main, TTF_Font* fallback) {
  int width = 0, height = 0;
  if (run.text.empty() || TTF_SizeUTF8(run.fallback ? fallback : main, run.text.c_str(), &width, &height) != 0)
    return 0;
  return width;
}

}  // namespace

bool NeedsFallback(std::string_view text, TTF_Font* main) {
  for (std::size_t i = 0, length = 1; i < text.size(); i += length) {
    if (Lacks(main, CodePoint(text, i, length))) return true;
  }
  return false;
}

std::vector<FaceRun> SplitByFace(std::string_view line, TTF_Font* main) {
  std::vector<FaceRun> runs;
  for (std::size_t i = 0, length = 1; i < line.size(); i += length) {
    const bool fallback = Lacks(main, CodePoint(line, i, length));
    // A run ends only where the face changes: a Latin letter, two kana and another letter make
    // three runs if the main font lacks the kana. An empty line gives no runs.
    if (runs.empty() || runs.back().fallback != fallback) runs.push_back({"", fallback});
    runs.back().text.append(line.substr(i, length));
  }
  return runs;
}

int MeasureWithFallback(std::string_view text, TTF_Font* main, TTF_Font* fallback) {
  int widest = 0;
  for (std::string_view line : Lines(text)) {
    int width = 0;
    for (const FaceRun& run : SplitByFace(line, main)) width += RunWidth(run, main, fallback);
    widest = std::max(widest, width);
  }
  return widest;
}

SDL_Surface* RenderWithFallback(std::string_view text, TTF_Font* main, TTF_Font* fallback, int wrappedAlign) {
  // One baseline for both faces: each line is as high as the taller ascent and descent of the two.
  const int ascent = std::max(TTF_FontAscent(main), TTF_FontAscent(fallback));
  // SDL_ttf reports the descent as a negative number, hence the sign change.
  const int descent = std::max(-TTF_FontDescent(main), -TTF_FontDescent(fallback));
  const int lineHeight = ascent + descent;
  const std::vector<std::string_view> lines = Lines(text);
  std::vector<std::vector<FaceRun>> runs;
  // Starting at 1 keeps the surface from having no width when every line is empty.
  int widest = 1;
  for (std::string_view line : lines) {
    runs.push_back(SplitByFace(line, main));
    int width = 0;
    for (const FaceRun& run : runs.back()) width += RunWidth(run, main, fallback);
    widest = std::max(widest, width);
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, widest, lineHeight * static_cast<int>(lines.size()), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return nullptr;
  // Zero is fully transparent, which is what shows beside shorter lines and around the smaller
  // face.
  SDL_FillRect(out, nullptr, 0);
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t l = 0; l < runs.size(); ++l) {
    int width = 0;
    for (const FaceRun& run : runs[l]) width += RunWidth(run, main, fallback);
    // With a widest line of 100 and a line of 60, x starts at 0, 40 or 20 for left, right and
    // centre.
    int x = wrappedAlign == TTF_WRAPPED_ALIGN_LEFT    ? 0
            : wrappedAlign == TTF_WRAPPED_ALIGN_RIGHT ? widest - width
                                                      : (widest - width) / 2;
    for (const FaceRun& run : runs[l]) {
      if (run.text.empty()) continue;
      TTF_Font* face = run.fallback ? fallback : main;
      SDL_Surface* piece = TTF_RenderUTF8_Blended(face, run.text.c_str(), white);
      if (piece == nullptr) {
        SDL_FreeSurface(out);
        return nullptr;
      }
      // Runs never overlap: each is copied as it is, its transparency included.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      // The face with the smaller ascent is moved down by the difference. With ascents 20 and 24
      // and a line height of 30, the smaller face on the second line starts at 30 + 24 - 20 = 34.
      SDL_Rect at{x, static_cast<int>(l) * lineHeight + ascent - TTF_FontAscent(face), piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &at);
      x += piece->w;
      SDL_FreeSurface(piece);
    }
  }
  // The caller owns the surface and has to free it.
  return out;
}

}  // namespace twinpath
