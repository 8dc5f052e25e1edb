/*
 * Turns label texts into textures and keeps one entry per label address. Get() hands back the
 * stored texture while the text, pixel size, weight and alignment stay the same, and renders anew
 * otherwise, through the main font alone or split between it and the fallback. Fonts are opened on
 * first use per size and weight and stay open until the destructor. Get() stamps an entry with the
 * frame passed in and Sweep() drops entries by that stamp, so both need the same frame counter.
 */
#include "platform/sdl/sdl_text.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/sdl/sdl_text_runs.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// Debian's fonts-comfortaa, or a directory named by TWINPATH_FONT_DIR holding the same files.
std::string FindFont(const char* file) {
  // The first directory that holds the file wins, so a named directory without it falls through to
  // the system ones. The error_code overload makes an unreadable directory count as "not there"
  // instead of throwing.
  std::vector<std::filesystem::path> dirs;
  if (const char* dir = std::getenv("TWINPATH_FONT_DIR"); dir != nullptr && *dir != '\0') dirs.emplace_back(dir);
  dirs.emplace_back("/usr/share/fonts/truetype/comfortaa");
  dirs.emplace_back("/usr/local/share/fonts/truetype/comfortaa");
  for (const auto& dir : dirs) {
    std::error_code ec;
    if (std::filesystem::exists(dir / file, ec)) return (dir / file).string();
  }
  return {};
}

// Debian's fonts-noto-cjk: one collection per weight, a face per region (Japan, Korea, China, ...).
constexpr const char* kFallbackDir = "/usr/share/fonts/opentype/noto";

// Ids that never repeat, shared with no other cache.
constexpr std::uint64_t kTextIdBase = std::uint64_t{1} << 62;

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log), nextId_(kTextIdBase) {
  if (TTF_Init() != 0) {
    log_.Error(std::string("No text: ") + TTF_GetError());
    // Leaving both file names empty makes hasFont() false, so Get() returns null before it reaches
    // any font call.
    return;
  }
  regularFile_ = FindFont("Comfortaa-Regular.ttf");
  boldFile_ = FindFont("Comfortaa-Bold.ttf");
  if (boldFile_.empty()) boldFile_ = regularFile_;
  if (regularFile_.empty()) log_.Error("No text: the Comfortaa font is missing (Debian package fonts-comfortaa)");
}

SdlText::~SdlText() {
  for (auto& [key, entry] : entries_) {
    SDL_DestroyTexture(entry.handle.texture);
    SDL_FreeSurface(entry.handle.surface);
  }
  // Fonts have to be closed before TTF_Quit, which shuts down the library they belong to.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  for (auto& [key, font] : fallbacks_) TTF_CloseFont(font);
  if (TTF_WasInit() != 0) TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize);
  if (font == nullptr) log_.Error(std::string("Font cannot be opened: ") + TTF_GetError());
  // A null result is stored too, so a font that fails to open is logged once per size and weight,
  // not on every call.
  fonts_[key] = font;
  return font;
}

std::string SdlText::FallbackFile(bool bold) {
  const std::filesystem::path file =
      std::filesystem::path(kFallbackDir) / (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc");
  std::error_code ec;
  return std::filesystem::exists(file, ec) ? file.string() : std::string();
}

int SdlText::FallbackFaceFor(std::string_view language) {
  // The collection's order: JP, KR, SC, TC, HK.
  if (language.starts_with("ko")) return 1;
  if (language.starts_with("zh")) return 2;
  return 0;
}

TTF_Font* SdlText::Fallback(int pixelSize, bool bold) {
  const auto key = std::make_tuple(pixelSize, bold, fallbackFace_);
  if (auto it = fallbacks_.find(key); it != fallbacks_.end()) return it->second;
  std::string file = FallbackFile(bold);
  // Without a bold collection the regular one stands in. With neither, null is remembered and
  // Get() draws with the main font alone.
  if (file.empty()) file = FallbackFile(false);
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFontIndex(file.c_str(), pixelSize, fallbackFace_);
  fallbacks_[key] = font;
  return font;
}

const TextureHandle* SdlText::Get(const Label& label, int pixelSize, std::uint64_t frame) {
  if (label.text.empty() || !hasFont() || pixelSize <= 0) return nullptr;
  const int align = static_cast<int>(label.align);
  Entry& entry = entries_[&label];
  // Stamped before the comparison, so an unchanged label also counts as used and survives Sweep().
  entry.lastUsed = frame;
  if (entry.handle.texture != nullptr && entry.text == label.text && entry.pixelSize == pixelSize &&
      entry.bold == label.bold && entry.align == align) {
    return &entry.handle;
  }
  SDL_DestroyTexture(entry.handle.texture);
  SDL_FreeSurface(entry.handle.surface);
  // Cleared before rendering because the returns below can leave early, and the entry must not
  // keep freed pointers. A null texture also fails the test above, so a failed text is tried again
  // on the next call.
  entry.handle = {};
  entry.text = label.text;
  entry.pixelSize = pixelSize;
  entry.bold = label.bold;
  entry.align = align;
  TTF_Font* font = Font(pixelSize, label.bold);
  if (font == nullptr) return nullptr;
  ++renders_;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  const int wrappedAlign = label.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                           : label.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_CENTER;
  TTF_Font* fallback = NeedsFallback(label.text, font) ? Fallback(pixelSize, label.bold) : nullptr;
  if (fallback != nullptr) {
    surface = RenderWithFallback(label.text, font, fallback, wrappedAlign);
  } else if (label.text.find('\n') != std::string::npos) {
    // The font is shared by labels of the same size and weight, so the alignment is set before
    // each wrapped rendering. The wrap width of 0 breaks lines at newlines only.
    TTF_SetFontWrappedAlign(font, wrappedAlign);
    surface = TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), white, 0);
  } else {
    surface = TTF_RenderUTF8_Blended(font, label.text.c_str(), white);
  }
  if (surface == nullptr) {
    log_.Error(std::string("Text cannot be rendered: ") + TTF_GetError());
    return nullptr;
  }
  entry.handle.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.handle.width = surface->w;
  entry.handle.height = surface->h;
  // Each rendering gets a new id, so anything kept under the old id cannot match the new text.
  entry.handle.id = nextId_++;
  entry.handle.surface = surface;  // kept for stretched copies
  if (entry.handle.texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(entry.handle.texture, SDL_BLENDMODE_BLEND);
  // The pointer stays valid while other labels are added, since unordered_map does not move its
  // elements. It ends when Sweep() erases the entry.
  return &entry.handle;
}

void SdlText::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With lastUsed 10 and keepFrames 60 an entry lives through frame 70 and goes at 71. Adding on
    // the left avoids the unsigned wrap that frame - keepFrames would have in early frames.
    if (it->second.lastUsed + keepFrames < frame) {
      SDL_DestroyTexture(it->second.handle.texture);
      SDL_FreeSurface(it->second.handle.surface);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace twinpath
