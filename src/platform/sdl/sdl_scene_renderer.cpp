#include "platform/sdl/sdl_scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/drawn_pieces.h"
#include "platform/engine.h"
#include "platform/image_pieces.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// Textures not drawn for this many prepared frames are dropped.
constexpr std::uint64_t kKeepFrames = 600;
// A picture stretched over at least this many pixels is worth a stretched copy of its own once it
// stays at one size: stretching it as it is copied costs several copies' time.
constexpr long long kLargeStretch = 128 * 128;

SDL_Color ToSdl(const Color& c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Mix(std::uint64_t& hash, std::uint64_t value) {
  hash ^= value;
  hash *= 1099511628211ull;
}

// Positions to a quarter pixel: a change smaller than that does not show.
std::uint64_t Quantized(float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * 4.0f))); }

}  // namespace

SdlSceneRenderer::~SdlSceneRenderer() {
  for (auto& [key, entry] : stretched_) SDL_DestroyTexture(entry.handle.texture);
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
}

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), textures_(renderer, log), text_(renderer, log) {
  // The software renderer draws into the window's own surface, which keeps its pixels between
  // frames; accelerated renderers swap buffers whose content is undefined after a present.
  SDL_RendererInfo info;
  keepsPicture_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

bool SdlSceneRenderer::Prepare(const Engine& engine, const Letterbox& box, Vec2 pixels) {
  ++frame_;
  box_ = box;
  pixels_ = pixels;
  quads_.clear();
  const PixelRect layerRect = VisitDrawnPieces(
      engine, box,
      [&](const GameObject& object, const Image& image, const Affine& toPixels, std::uint64_t member) {
        AddImage(object, image, toPixels, member);
      },
      [&](const GameObject& object, const Label& label, const Affine& toPixels, std::uint64_t member) {
        AddLabel(object, label, toPixels, member);
      });
  const SDL_Rect c = CanvasClip();
  still_.Plan(
      quads_, [](const Quad& q) { return q.piece; }, [](const Quad& q) { return q.member; },
      targetsWork_ ? layerRect : PixelRect{}, {c.x, c.y, c.x + c.w, c.y + c.h});
  if (frame_ % 64 == 0) {
    if (largeSeen_.size() > 256) largeSeen_.clear();
    textures_.Sweep(frame_, kKeepFrames);
    text_.Sweep(frame_, kKeepFrames);
    if (plainParts_.size() > 4096) plainParts_.clear();  // parts of pictures long gone
    // Stretched copies go sooner: a growing popup leaves one per size it passed through.
    for (auto it = stretched_.begin(); it != stretched_.end();) {
      if (it->second.lastUsed + 64 < frame_) {
        SDL_DestroyTexture(it->second.handle.texture);
        it = stretched_.erase(it);
      } else {
        ++it;
      }
    }
  }
  if (!drewOnce_ || quads_.size() != drawn_.size()) return true;
  for (std::size_t i = 0; i < quads_.size(); ++i) {
    if (quads_[i].piece.look != drawn_[i].look || !(quads_[i].piece.bounds == drawn_[i].bounds)) return true;
  }
  return false;
}

void SdlSceneRenderer::AddPiece(const TextureHandle* texture, float x0, float y0, float x1, float y1, float u0,
                                float v0, float u1, float v1, const Affine& toPixels, SDL_Color color,
                                std::uint64_t member) {
  Quad quad;
  quad.member = member;
  quad.texture = texture;
  quad.color = color;
  const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  std::uint64_t look = 14695981039346656037ull;
  Mix(look, texture != nullptr ? texture->id : 0);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toPixels.Apply(local[i]);
    quad.corners[i] = {p.x, p.y};
    quad.uv[i] = uv[i];
    Mix(look, Quantized(p.x));
    Mix(look, Quantized(p.y));
    Mix(look, Quantized(uv[i].x));
    Mix(look, Quantized(uv[i].y));
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  Mix(look, (std::uint64_t{color.r} << 24) | (std::uint64_t{color.g} << 16) | (std::uint64_t{color.b} << 8) | color.a);
  quad.piece.look = look;
  // A pixel of margin for filtering at the edges.
  quad.piece.bounds = {static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1,
                       static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1};
  if (maxX - minX < 0.01f || maxY - minY < 0.01f) return;  // nothing to see
  quads_.push_back(quad);
}

void SdlSceneRenderer::AddImage(const GameObject& object, const Image& image, const Affine& toPixels,
                                std::uint64_t member) {
  if (image.color.a <= 0.0f) return;
  const TextureHandle* texture = textures_.Get(image.sprite, frame_);
  if (texture != nullptr && texture->uniform) {
    // A plain colour (the dim, a white square) is a tinted fill rather than a stretched texture.
    const std::uint32_t p = texture->uniformPixel;
    const Color c{image.color.r * static_cast<float>((p >> 24) & 0xFF) / 255.0f,
                  image.color.g * static_cast<float>((p >> 16) & 0xFF) / 255.0f,
                  image.color.b * static_cast<float>((p >> 8) & 0xFF) / 255.0f,
                  image.color.a * static_cast<float>(p & 0xFF) / 255.0f};
    if (c.a <= 0.0f) return;
    for (const ImagePiece& piece : ImagePieces(image, object.rect(), {}, {}, 1.0f)) {
      AddPiece(nullptr, piece.x0, piece.y0, piece.x1, piece.y1, 0, 0, 0, 0, toPixels, ToSdl(c), member);
    }
    return;
  }
  SpriteRegion region;
  SliceBorder slice;
  float pixelsPerUnit = 1.0f;
  if (texture != nullptr) {
    const Sprite& sprite = *image.sprite;
    region = sprite.sheet != nullptr ? sprite.region : SpriteRegion{0, 0, sprite.width, sprite.height};
    slice = sprite.slice;
    pixelsPerUnit = sprite.pixelsPerUnit;
  }
  const SDL_Color color = ToSdl(image.color);
  for (const ImagePiece& p : ImagePieces(image, object.rect(), region, slice, pixelsPerUnit)) {
    AddPiece(texture, p.x0, p.y0, p.x1, p.y1, p.u0, p.v0, p.u1, p.v1, toPixels, color, member);
  }
}

void SdlSceneRenderer::AddLabel(const GameObject& object, const Label& label, const Affine& toPixels,
                                std::uint64_t member) {
  if (label.color.a <= 0.0f || label.text.empty()) return;
  // Rendered at the size it shows at on screen (so it is crisp), scales of the objects aside: a label
  // that pulses is stretched rather than rendered again every frame.
  const int pixelSize = static_cast<int>(std::lround(label.fontSize * box_.scale));
  const TextureHandle* texture = text_.Get(label, pixelSize, frame_);
  if (texture == nullptr) return;
  // The text's size in the object's own space.
  const float width = static_cast<float>(texture->width) / box_.scale;
  const float height = static_cast<float>(texture->height) / box_.scale;
  const RectGeometry r = object.rect();
  float x0 = r.x + (r.width - width) * 0.5f;
  if (label.align == TextAlign::Left) x0 = r.x;
  if (label.align == TextAlign::Right) x0 = r.x + r.width - width;
  const float y0 = r.y + (r.height - height) * 0.5f;
  AddPiece(texture, x0, y0, x0 + width, y0 + height, 0.0f, static_cast<float>(texture->height),
           static_cast<float>(texture->width), 0.0f, toPixels, ToSdl(label.color), member);
}

SDL_Rect SdlSceneRenderer::CanvasClip() const {
  return {static_cast<int>(std::lround(box_.offset.x)), static_cast<int>(std::lround(box_.offset.y)),
          static_cast<int>(std::lround(box_.canvas.x * box_.scale)), static_cast<int>(std::lround(box_.canvas.y * box_.scale))};
}

void SdlSceneRenderer::Draw(bool full) {
  drawnAtSize_.clear();
  std::vector<PixelRect> damage;
  if (full || !drewOnce_ || !keepsPicture_) {
    // The bars are black; the canvas is drawn whole (black only where nothing covers it).
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect c = CanvasClip();
    const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
    const SDL_Rect bars[4] = {{0, 0, w, c.y}, {0, c.y + c.h, w, h - c.y - c.h}, {0, c.y, c.x, c.h},
                              {c.x + c.w, c.y, w - c.x - c.w, c.h}};
    for (const SDL_Rect& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
    damage.push_back({c.x, c.y, c.x + c.w, c.y + c.h});
  } else {
    damage = Damage(drawn_, [&] {
      std::vector<DrawnPiece> pieces;
      pieces.reserve(quads_.size());
      for (const Quad& q : quads_) pieces.push_back(q.piece);
      return pieces;
    }());
  }
  lastDrawnArea_ = 0;
  mayBake_ = full || !drewOnce_ || !keepsPicture_ || still_.WorthBaking(damage);
  for (const PixelRect& region : damage) DrawRegion(region);
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawn_.clear();
  for (const Quad& q : quads_) drawn_.push_back(q.piece);
  drewOnce_ = true;
}

// Draws every quad that reaches into `region`, clipped to it and to the canvas (nothing spills onto
// the bars). Where the cached layer's picture lies, it is copied and only what lies over it is drawn.
void SdlSceneRenderer::DrawRegion(const PixelRect& region) {
  const SDL_Rect canvas = CanvasClip();
  const PixelRect area = region.Intersected({canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h});
  if (area.empty()) return;
  lastDrawnArea_ += area.Area();
  const std::vector<StillLayer::Step> steps = still_.Steps(area);
  if (steps.empty() || (still_.NeedsBaking() && !(mayBake_ && Bake()))) {
    DrawPieces(area, Pass::All);
    return;
  }
  for (const StillLayer::Step& step : steps) {
    if (step.kind == StillLayer::Step::Copy) {
      CopyPicture(step.area);
    } else {
      DrawPieces(step.area, step.kind == StillLayer::Step::Over ? Pass::OverPicture : Pass::All);
    }
  }
}

void SdlSceneRenderer::DrawPieces(const PixelRect& area, Pass pass) {
  const SDL_Rect clip{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  SDL_RenderSetClipRect(renderer_, &clip);
  const auto drawn = [&](std::size_t i) {
    return pass == Pass::All || (pass == Pass::InPicture ? still_.InPicture(i) : still_.OverPicture(i));
  };
  std::size_t first = 0;
  if (pass != Pass::OverPicture) {
    // What lies below the first opaque quad that covers the whole area is hidden: start there.
    bool covered = false;
    for (std::size_t i = quads_.size(); i-- > 0;) {
      const Quad& q = quads_[i];
      const PixelRect& b = q.piece.bounds;
      if (drawn(i) && q.texture == nullptr && q.color.a == 255 && b.x0 + 1 <= area.x0 && b.y0 + 1 <= area.y0 &&
          b.x1 - 1 >= area.x1 && b.y1 - 1 >= area.y1 && std::fabs(q.corners[0].y - q.corners[1].y) < 0.01f &&
          std::fabs(q.corners[0].x - q.corners[3].x) < 0.01f) {
        first = i;
        covered = true;
        break;
      }
    }
    if (!covered) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer_, &clip);
    }
  }
  for (std::size_t i = first; i < quads_.size(); ++i) {
    if (drawn(i) && quads_[i].piece.bounds.Overlaps(area)) DrawQuad(quads_[i], area);
  }
}

bool SdlSceneRenderer::Bake() {
  const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
  if (picture_ == nullptr || pictureWidth_ != w || pictureHeight_ != h) {
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    picture_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE
                   ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)
                   : nullptr;
    pictureWidth_ = w;
    pictureHeight_ = h;
    still_.Forget();
    if (picture_ == nullptr) {
      targetsWork_ = false;  // drawn directly from now on
      return false;
    }
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, picture_) != 0) {
    targetsWork_ = false;
    return false;
  }
  DrawPieces(still_.area(), Pass::InPicture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  still_.Baked();
  return true;
}

void SdlSceneRenderer::CopyPicture(const PixelRect& area) {
  const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  SDL_RenderSetClipRect(renderer_, &rect);
  SDL_RenderCopy(renderer_, picture_, &rect, &rect);
}

// Upright quads go through the renderer's copy and fill (fast on the software renderer); turned or
// mirrored ones through its triangle path.
const TextureHandle* SdlSceneRenderer::Stretched(const TextureHandle& base, const SDL_Rect& src, int width,
                                                 int height) {
  const std::array<std::int64_t, 7> key{static_cast<std::int64_t>(base.id), src.x, src.y, src.w, src.h, width, height};
  if (auto it = stretched_.find(key); it != stretched_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.handle;
  }
  SDL_Surface* pixels = PixelsOf(base);
  if (pixels == nullptr) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format);
  SDL_Texture* texture = nullptr;
  if (out != nullptr && SDL_SoftStretchLinear(pixels, &src, out, nullptr) == 0) {
    // In the window's own order, as every texture here (see UploadPixels).
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != nullptr) texture = SDL_CreateTextureFromSurface(renderer_, argb);
    SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(out);
  SDL_FreeSurface(pixels);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  StretchedEntry& entry = stretched_[key];
  entry.handle.texture = texture;
  entry.handle.id = nextStretchedId_++;
  entry.handle.width = width;
  entry.handle.height = height;
  entry.handle.opaque = base.opaque;
  entry.lastUsed = frame_;
  return &entry.handle;
}

std::optional<std::uint32_t> SdlSceneRenderer::PlainColour(const TextureHandle& base, const SDL_Rect& src) {
  const std::array<std::int64_t, 5> key{static_cast<std::int64_t>(base.id), src.x, src.y, src.w, src.h};
  if (auto it = plainParts_.find(key); it != plainParts_.end()) return it->second;
  std::optional<std::uint32_t> colour;
  const std::shared_ptr<const Sprite> sprite = base.sprite.lock();  // text is never one colour
  if (sprite != nullptr && src.x >= 0 && src.y >= 0 && src.x + src.w <= sprite->width &&
      src.y + src.h <= sprite->height) {
    const std::uint32_t first = sprite->pixels[static_cast<std::size_t>(src.y) * static_cast<std::size_t>(sprite->width) +
                                               static_cast<std::size_t>(src.x)];
    bool same = true;
    for (int y = src.y; y < src.y + src.h && same; ++y) {
      const std::uint32_t* row = sprite->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sprite->width);
      for (int x = src.x; x < src.x + src.w && same; ++x) same = row[x] == first;
    }
    if (same) colour = first;
  }
  plainParts_[key] = colour;
  return colour;
}

bool SdlSceneRenderer::DrawQuarterTurned(const Quad& q) {
  const SDL_FPoint* c = q.corners;
  // Along the picture's own x axis (bottom edge) and y axis (left edge), in pixels (y down).
  const float xx = c[1].x - c[0].x, xy = c[1].y - c[0].y;
  const float yx = c[3].x - c[0].x, yy = c[3].y - c[0].y;
  const bool square =
      (std::fabs(xy) < 0.01f && std::fabs(yx) < 0.01f) || (std::fabs(xx) < 0.01f && std::fabs(yy) < 0.01f);
  // Not mirrored: the y axis lies a quarter turn counter-clockwise from the x axis on the screen.
  const bool turned = xx * yy - xy * yx < 0.0f;
  if (!square || !turned) return false;
  const float width = std::hypot(xx, xy), height = std::hypot(yx, yy);
  if (width <= 0.0f || height <= 0.0f) return false;
  const float u0 = q.uv[0].x, u1 = q.uv[1].x, vTop = q.uv[3].y, vBottom = q.uv[0].y;
  if (!(u1 > u0 && vBottom > vTop)) return false;
  const SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(vTop)),
                     std::max(1, static_cast<int>(std::lround(u1 - u0))),
                     std::max(1, static_cast<int>(std::lround(vBottom - vTop)))};
  const float centreX = (c[0].x + c[2].x) * 0.5f, centreY = (c[0].y + c[2].y) * 0.5f;
  const SDL_FRect dst{centreX - width * 0.5f, centreY - height * 0.5f, width, height};
  // Clockwise on the screen, as SDL counts.
  const double angle =
      std::atan2(static_cast<double>(xy), static_cast<double>(xx)) * 180.0 / 3.14159265358979323846;
  SDL_SetTextureScaleMode(q.texture->texture, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(q.texture->texture, q.color.r, q.color.g, q.color.b);
  SDL_SetTextureAlphaMod(q.texture->texture, q.color.a);
  SDL_SetTextureBlendMode(q.texture->texture, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, q.texture->texture, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
  return true;
}

void SdlSceneRenderer::DrawQuad(const Quad& q, const PixelRect& clip) {
  const SDL_FPoint* c = q.corners;
  const bool upright = std::fabs(c[0].y - c[1].y) < 0.01f && std::fabs(c[0].x - c[3].x) < 0.01f &&
                       c[1].x > c[0].x && c[3].y < c[0].y;
  if (upright) {
    // Whole pixels: neighbouring pieces (a nine-slice's) share their edges, with no seam between.
    const int x0 = static_cast<int>(std::lround(c[0].x)), x1 = static_cast<int>(std::lround(c[1].x));
    const int y0 = static_cast<int>(std::lround(c[3].y)), y1 = static_cast<int>(std::lround(c[0].y));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (q.texture == nullptr) {
      // An opaque fill needs no blending (a plain copy on the software renderer).
      SDL_SetRenderDrawBlendMode(renderer_, q.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
      SDL_RenderFillRect(renderer_, &dst);
      return;
    }
    const float u0 = q.uv[0].x, u1 = q.uv[1].x, vTop = q.uv[3].y, vBottom = q.uv[0].y;
    if (u1 > u0 && vBottom > vTop) {
      SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(vTop)),
                   std::max(1, static_cast<int>(std::lround(u1 - u0))),
                   std::max(1, static_cast<int>(std::lround(vBottom - vTop)))};
      const TextureHandle* texture = q.texture;
      // Art made for this window can come out a pixel larger than its place after rounding: it is
      // copied at its own size (the extra pixel lies in the quad's margin) rather than stretched.
      if (src.w - dst.w >= 0 && src.w - dst.w <= 1 && src.h - dst.h >= 0 && src.h - dst.h <= 1) {
        dst.w = src.w;
        dst.h = src.h;
      }
      if (src.w != dst.w || src.h != dst.h) {
        if (const std::optional<std::uint32_t> plain = PlainColour(*texture, src)) {
          // A stretched part of one colour (a panel's middle, an edge) is a fill: fast, and no copy.
          const std::uint32_t p = *plain;
          auto mod = [](std::uint32_t channel, Uint8 tint) { return static_cast<Uint8>((channel * tint + 127) / 255); };
          const Uint8 a = mod(p & 0xFFu, q.color.a);
          if (a == 0) return;
          SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer_, mod(p >> 24, q.color.r), mod((p >> 16) & 0xFFu, q.color.g),
                                 mod((p >> 8) & 0xFFu, q.color.b), a);
          SDL_RenderFillRect(renderer_, &dst);
          return;
        }
      }
      const bool whole = dst.x >= clip.x0 && dst.y >= clip.y0 && dst.x + dst.w <= clip.x1 && dst.y + dst.h <= clip.y1;
      SDL_SetTextureScaleMode(texture->texture, SDL_ScaleModeLinear);
      // Drawn at another size and cut by a partial redraw: a stretched copy of that size, copied pixel
      // for pixel (SDL's stretching copy would round the cut part of the source). Drawn whole, it is
      // stretched as it is copied, with the same pixels and no copy to keep, unless the same picture
      // at the same size is drawn again and again (a board of tiles): then the copy pays.
      bool useCopy = !whole;
      if (whole && (src.w != dst.w || src.h != dst.h)) {
        const std::array<std::int64_t, 7> key{static_cast<std::int64_t>(texture->id), src.x, src.y, src.w, src.h,
                                              dst.w, dst.h};
        useCopy = ++drawnAtSize_[key] >= 2 || stretched_.count(key) != 0;
        if (static_cast<long long>(dst.w) * dst.h >= kLargeStretch) {
          std::uint64_t& seen = largeSeen_[key];
          useCopy = useCopy || (seen != 0 && seen + 1 >= frame_);
          seen = frame_;
        }
      }
      if ((src.w != dst.w || src.h != dst.h) && useCopy) {
        if (const TextureHandle* stretched = Stretched(*q.texture, src, dst.w, dst.h)) {
          texture = stretched;
          src = {0, 0, dst.w, dst.h};
        }
      }
      SDL_SetTextureColorMod(texture->texture, q.color.r, q.color.g, q.color.b);
      SDL_SetTextureAlphaMod(texture->texture, q.color.a);
      // An opaque picture at full alpha is a plain copy (much faster on the software renderer).
      SDL_SetTextureBlendMode(texture->texture,
                              texture->opaque && q.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, texture->texture, &src, &dst);
      return;
    }
  }
  if (q.texture != nullptr && DrawQuarterTurned(q)) return;
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = c[i];
    vertices[i].color = q.color;
    vertices[i].tex_coord = q.texture != nullptr
                                ? SDL_FPoint{q.uv[i].x / static_cast<float>(q.texture->width),
                                             q.uv[i].y / static_cast<float>(q.texture->height)}
                                : SDL_FPoint{0.0f, 0.0f};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (q.texture != nullptr) {
    SDL_SetTextureColorMod(q.texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(q.texture->texture, 255);
    SDL_SetTextureBlendMode(q.texture->texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, q.texture != nullptr ? q.texture->texture : nullptr, vertices, 4, kIndices, 6);
}

}  // namespace twinpath
