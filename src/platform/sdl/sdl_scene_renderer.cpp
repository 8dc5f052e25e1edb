#include "platform/sdl/sdl_scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/image_pieces.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// Textures not drawn for this many prepared frames are dropped.
constexpr std::uint64_t kKeepFrames = 600;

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

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), textures_(renderer, log), text_(renderer, log) {}

bool SdlSceneRenderer::Prepare(const Engine& engine, const Letterbox& box, Vec2 pixels) {
  ++frame_;
  box_ = box;
  pixels_ = pixels;
  quads_.clear();
  // Canvas units (origin at the centre, y up) to window pixels (top-left, y down).
  const Vec2 origin = box.ToPixels({0.0f, 0.0f});
  const Affine canvasToPixels = Affine::Translation(origin) * Affine::Scale({box.scale, -box.scale});
  engine.VisitShown([&](const GameObject& object, const Affine& world) {
    const Affine toPixels = canvasToPixels * world;
    for (const auto& component : object.components()) {
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        AddImage(object, *image, toPixels);
      } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
        AddLabel(object, *label, toPixels);
      }
    }
  });
  if (frame_ % 64 == 0) {
    textures_.Sweep(frame_, kKeepFrames);
    text_.Sweep(frame_, kKeepFrames);
  }
  const std::uint64_t signature = Signature();
  const bool changed = !drewOnce_ || signature != lastSignature_;
  lastSignature_ = signature;
  return changed;
}

std::uint64_t SdlSceneRenderer::Signature() const {
  std::uint64_t hash = 14695981039346656037ull;
  Mix(hash, Quantized(pixels_.x));
  Mix(hash, Quantized(pixels_.y));
  for (const Quad& q : quads_) {
    Mix(hash, q.texture != nullptr ? q.texture->id : 0);
    for (int i = 0; i < 4; ++i) {
      Mix(hash, Quantized(q.corners[i].x));
      Mix(hash, Quantized(q.corners[i].y));
      Mix(hash, Quantized(q.uv[i].x));
      Mix(hash, Quantized(q.uv[i].y));
    }
    Mix(hash, (std::uint64_t{q.color.r} << 24) | (std::uint64_t{q.color.g} << 16) | (std::uint64_t{q.color.b} << 8) |
                  q.color.a);
  }
  return hash;
}

void SdlSceneRenderer::AddPiece(const TextureHandle* texture, float x0, float y0, float x1, float y1, float u0,
                                float v0, float u1, float v1, const Affine& toPixels, SDL_Color color) {
  Quad quad;
  quad.texture = texture;
  quad.color = color;
  const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toPixels.Apply(local[i]);
    quad.corners[i] = {p.x, p.y};
    quad.uv[i] = uv[i];
  }
  quads_.push_back(quad);
}

void SdlSceneRenderer::AddImage(const GameObject& object, const Image& image, const Affine& toPixels) {
  if (image.color.a <= 0.0f) return;
  const TextureHandle* texture = textures_.Get(image.sprite, frame_);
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
    AddPiece(texture, p.x0, p.y0, p.x1, p.y1, p.u0, p.v0, p.u1, p.v1, toPixels, color);
  }
}

void SdlSceneRenderer::AddLabel(const GameObject& object, const Label& label, const Affine& toPixels) {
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
           static_cast<float>(texture->width), 0.0f, toPixels, ToSdl(label.color));
}

void SdlSceneRenderer::Draw() {
  drewOnce_ = true;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  // Nothing spills onto the bars.
  const SDL_Rect clip{static_cast<int>(std::lround(box_.offset.x)), static_cast<int>(std::lround(box_.offset.y)),
                      static_cast<int>(std::lround(box_.canvas.x * box_.scale)),
                      static_cast<int>(std::lround(box_.canvas.y * box_.scale))};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const Quad& quad : quads_) DrawQuad(quad);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Upright quads go through the renderer's copy and fill (fast on the software renderer); turned or
// mirrored ones through its triangle path.
void SdlSceneRenderer::DrawQuad(const Quad& q) {
  const SDL_FPoint* c = q.corners;
  const bool upright = std::fabs(c[0].y - c[1].y) < 0.01f && std::fabs(c[0].x - c[3].x) < 0.01f &&
                       c[1].x > c[0].x && c[3].y < c[0].y;
  if (upright) {
    const SDL_FRect dst{c[0].x, c[3].y, c[1].x - c[0].x, c[0].y - c[3].y};
    if (q.texture == nullptr) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    const float u0 = q.uv[0].x, u1 = q.uv[1].x, vTop = q.uv[3].y, vBottom = q.uv[0].y;
    if (u1 > u0 && vBottom > vTop) {
      const SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(vTop)),
                         std::max(1, static_cast<int>(std::lround(u1 - u0))),
                         std::max(1, static_cast<int>(std::lround(vBottom - vTop)))};
      SDL_SetTextureColorMod(q.texture->texture, q.color.r, q.color.g, q.color.b);
      SDL_SetTextureAlphaMod(q.texture->texture, q.color.a);
      SDL_RenderCopyF(renderer_, q.texture->texture, &src, &dst);
      return;
    }
  }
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
  }
  SDL_RenderGeometry(renderer_, q.texture != nullptr ? q.texture->texture : nullptr, vertices, 4, kIndices, 6);
}

}  // namespace twinpath
