/*
 * Draws the UI tree on the web canvas by listing its images and labels as flat pieces in drawing
 * order and repainting only the areas where that list changed. Prepare fills the list through
 * AddImage and AddLabel, which place pieces in canvas pixels and pass them to Add for snapping,
 * bounds and a hash of their look. Draw compares these with the list it drew last, and DrawRegion
 * paints the changed areas, partly from a baked picture of the still layer. Draw relies on the
 * pieces, box and plan of the latest Prepare, so Prepare comes first.
 */
#include "platform/web/web_scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/drawn_pieces.h"
#include "platform/engine.h"
#include "platform/image_pieces.h"
#include "platform/ui.h"
#include "platform/web/browser.h"
#include "platform/web/web_assets.h"

namespace twinpath {

namespace {

// Comfortaa's line spacing, as a share of its pixel size.
constexpr float kLineSpacing = 1.12f;
// Pictures of the game's own not drawn for this many frames are dropped from the page.
constexpr std::uint64_t kKeepFrames = 600;

// One step of an FNV-1a style hash, taking a whole 64-bit value instead of a byte. The order of
// the calls matters: the same values mixed in another order give another hash.
void Mix(std::uint64_t& hash, std::uint64_t value) {
  hash ^= value;
  hash *= 1099511628211ull;
}

// To a quarter pixel: a change smaller than that does not show.
std::uint64_t Quantized(float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * 4.0f))); }

// Eight bits a channel, red highest: opaque red is 0xFF0000FF. Clamping keeps a channel above 1
// from spilling into its neighbour's bits.
std::uint64_t ColourKey(const Color& c) {
  auto channel = [](float v) { return static_cast<std::uint64_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

}  // namespace

// The uploaded pixels belong to the page, so dropping the map alone would not free them.
WebSceneRenderer::~WebSceneRenderer() {
  for (auto& [sprite, upload] : uploads_) tp_release_pixels(upload.id);
}

bool WebSceneRenderer::Prepare(const Engine& engine, const Letterbox& box, Vec2 pixels) {
  ++frame_;
  box_ = box;
  pixels_ = pixels;
  pieces_.clear();
  const PixelRect layerRect = VisitDrawnPieces(
      engine, box,
      [&](const GameObject& object, const Image& image, const Affine& toPixels, std::uint64_t member) {
        AddImage(object, image, toPixels, member);
      },
      [&](const GameObject& object, const Label& label, const Affine& toPixels, std::uint64_t member) {
        AddLabel(object, label, toPixels, member);
      });
  // The plan speaks of pieces by their index in pieces_, so the list must not change between here
  // and the end of Draw.
  still_.Plan(
      pieces_, [](const Piece& p) { return p.drawn; }, [](const Piece& p) { return p.member; }, layerRect,
      CanvasRect());
  // A sweep every 64th frame, after the pieces are collected, so what this frame uses already
  // carries its number. A picture last used in frame 100 is too old from frame 701 on and goes at
  // the next sweep, frame 704.
  if (frame_ % 64 == 0) {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
      if (it->second.sprite.expired() || it->second.lastUsed + kKeepFrames < frame_) {
        tp_release_pixels(it->second.id);
        it = uploads_.erase(it);
      } else {
        ++it;
      }
    }
    // Labels that keep changing, such as a clock, would grow the cache without end; a cleared
    // width is simply measured again.
    if (widths_.size() > 2048) widths_.clear();
  }
  // drawn_ changes only in Draw, so a change that was prepared but not drawn is still reported
  // next time. Pieces are compared place by place, so a new order counts as a change too.
  if (!drewOnce_ || pieces_.size() != drawn_.size()) return true;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i].drawn.look != drawn_[i].look || !(pieces_[i].drawn.bounds == drawn_[i].bounds)) return true;
  }
  return false;
}

int WebSceneRenderer::SourceOf(const SpriteRef& sprite, SpriteRegion& region) {
  // Sprites in the page's own atlas need no upload.
  if (const std::optional<AtlasPlace> place = assets_.PlaceOf(*sprite)) {
    region = place->region;
    return place->sheet;
  }
  // A sprite cut from a sheet uploads the whole sheet under the sheet's address, so its sisters
  // share one upload and differ only in region.
  const Sprite& pixels = sprite->sheet != nullptr ? *sprite->sheet : *sprite;
  region = sprite->sheet != nullptr ? sprite->region : SpriteRegion{0, 0, sprite->width, sprite->height};
  if (pixels.pixels.empty() || pixels.width <= 0 || pixels.height <= 0) return -1;
  Upload& upload = uploads_[&pixels];
  // A new entry has id -1. An expired one means that the old sprite is gone and a new one has
  // taken its address, so the old pixels must not be drawn for it.
  if (upload.id < 0 || upload.sprite.expired()) {
    if (upload.id >= 0) tp_release_pixels(upload.id);
    upload.sprite = sprite->sheet != nullptr ? sprite->sheet : sprite;
    upload.id = tp_upload_pixels(pixels.pixels.data(), pixels.width, pixels.height);
  }
  upload.lastUsed = frame_;
  return upload.id;
}

void WebSceneRenderer::AddImage(const GameObject& object, const Image& image, const Affine& toPixels,
                                std::uint64_t member) {
  if (image.color.a <= 0.0f) return;
  SpriteRegion region;
  SliceBorder slice;
  float pixelsPerUnit = 1.0f;
  int source = -1;
  if (image.sprite != nullptr) {
    source = SourceOf(image.sprite, region);
    if (source >= 0) {
      slice = image.sprite->slice;
      pixelsPerUnit = image.sprite->pixelsPerUnit;
    } else {
      // SourceOf may have set the region before it gave up; the image now becomes a solid
      // rectangle in its own colour.
      region = {};
    }
  }
  for (const ImagePiece& p : ImagePieces(image, object.rect(), region, slice, pixelsPerUnit)) {
    Piece piece;
    piece.member = member;
    piece.source = source;
    piece.color = image.color;
    piece.w = p.x1 - p.x0;
    piece.h = p.y1 - p.y0;
    // The piece's own space: origin at its top-left corner, y down.
    Affine frame = toPixels * Affine::Translation({p.x0, p.y1}) * Affine::Scale({1.0f, -1.0f});
    if (source >= 0) {
      // v0 lies at the bottom edge: a picture the right way up has v1 < v0.
      if (p.u1 < p.u0) frame = frame * Affine::Translation({piece.w, 0.0f}) * Affine::Scale({-1.0f, 1.0f});
      // The shift by the piece's height before the mirroring keeps it in the same place: y 0 goes
      // to h and h to 0. The mirroring lives in the frame because the source size below is always
      // made positive.
      if (p.v1 > p.v0) frame = frame * Affine::Translation({0.0f, piece.h}) * Affine::Scale({1.0f, -1.0f});
      // With u0 = 40 and u1 = 10 the source starts at 10 and is 30 wide, and the frame above does
      // the turning round.
      piece.sx = std::min(p.u0, p.u1);
      piece.sw = std::fabs(p.u1 - p.u0);
      piece.sy = std::min(p.v0, p.v1);
      piece.sh = std::fabs(p.v1 - p.v0);
      if (piece.sw <= 0.0f || piece.sh <= 0.0f) continue;
    }
    piece.frame = frame;
    Add(std::move(piece));
  }
}

float WebSceneRenderer::TextWidth(const std::string& text, float pixels, bool bold) {
  // The size is keyed in quarter pixels, since a float makes a poor key; AddLabel asks for whole
  // pixels, so no two of its sizes share an entry.
  const auto key = std::make_tuple(text, static_cast<int>(std::lround(pixels * 4.0f)), bold);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  const float width = static_cast<float>(tp_measure_text(text.c_str(), pixels, bold ? 1 : 0));
  widths_.emplace(key, width);
  return width;
}

void WebSceneRenderer::AddLabel(const GameObject& object, const Label& label, const Affine& toPixels,
                                std::uint64_t member) {
  if (label.color.a <= 0.0f || label.text.empty()) return;
  Piece piece;
  piece.member = member;
  piece.text = label.text;
  // Whole canvas pixels, at least one: size 24 at scale 1.3 is 31.2, so 31, and the line height
  // 34.72 becomes 35.
  piece.fontPixels = std::max(1.0f, std::round(label.fontSize * box_.scale));
  piece.lineHeight = std::round(piece.fontPixels * kLineSpacing);
  piece.bold = label.bold;
  piece.color = label.color;
  piece.align = label.align == TextAlign::Left ? 0 : label.align == TextAlign::Right ? 2 : 1;
  const RectGeometry r = object.rect();
  float anchorX = r.x + r.width * 0.5f;
  if (label.align == TextAlign::Left) anchorX = r.x;
  if (label.align == TextAlign::Right) anchorX = r.x + r.width;
  // Pixels of the text's size, y down, about the anchor: the object's turn and scale still apply.
  const float unit = 1.0f / box_.scale;
  // The size already counts the box's scale, so unit takes it out again; otherwise the text would
  // be scaled twice.
  piece.frame = toPixels * Affine::Translation({anchorX, r.y + r.height * 0.5f}) * Affine::Scale({unit, -unit});
  const int lines = 1 + static_cast<int>(std::count(label.text.begin(), label.text.end(), '\n'));
  piece.w = TextWidth(label.text, piece.fontPixels, label.bold);
  piece.h = static_cast<float>(lines) * piece.lineHeight;
  Add(std::move(piece));
}

void WebSceneRenderer::Add(Piece piece) {
  // Upright and unmirrored: whole pixels, so neighbouring pieces share their edges.
  Affine& m = piece.frame;
  // Text, turned and mirrored pieces keep their exact frame.
  if (piece.text.empty() && m.AxisAligned() && m.a > 0.0f && m.d > 0.0f && piece.w > 0.0f && piece.h > 0.0f) {
    const float x0 = std::round(m.tx), y0 = std::round(m.ty);
    // The far edge is rounded from its own position, not from a rounded width. A piece from 10.4
    // to 30.7 covers 10 to 31, and a neighbour starting at 30.7 starts at 31 as well. One that
    // rounds to no width or height is dropped.
    const float x1 = std::round(m.tx + m.a * piece.w), y1 = std::round(m.ty + m.d * piece.h);
    if (x1 <= x0 || y1 <= y0) return;
    m = {(x1 - x0) / piece.w, 0.0f, 0.0f, (y1 - y0) / piece.h, x0, y0};
  }
  // The corners of what it covers: a text's block lies about its origin.
  float left = 0.0f, top = 0.0f;
  if (!piece.text.empty()) {
    // A text 100 wide starts at 0, -100 or -50 for left, right and centre.
    left = piece.align == 0 ? 0.0f : piece.align == 2 ? -piece.w : -piece.w * 0.5f;
    top = -piece.h * 0.5f;
  }
  const Vec2 corners[4] = {m.Apply({left, top}), m.Apply({left + piece.w, top}), m.Apply({left + piece.w, top + piece.h}),
                           m.Apply({left, top + piece.h})};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  std::uint64_t look = 14695981039346656037ull;
  // Adding 2 turns the -1 of a solid rectangle or a text into 1, so no negative number is cast.
  Mix(look, static_cast<std::uint64_t>(piece.source + 2));
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
    Mix(look, Quantized(p.x));
    Mix(look, Quantized(p.y));
  }
  // Turned pieces skip the snapping above, so pieces squeezed to nothing are caught here.
  if (maxX - minX < 0.01f || maxY - minY < 0.01f) return;
  for (float v : {piece.sx, piece.sy, piece.sw, piece.sh}) Mix(look, Quantized(v));
  Mix(look, ColourKey(piece.color));
  if (!piece.text.empty()) {
    Mix(look, std::hash<std::string>{}(piece.text));
    // The weight takes the lowest bit: bold at 31 pixels is 124 * 2 + 1 = 249, regular 248.
    Mix(look, Quantized(piece.fontPixels) * 2 + (piece.bold ? 1 : 0));
  }
  piece.drawn.look = look;
  // A pixel of margin for smoothing at the edges; text glyphs may reach a little past their box.
  const float margin = piece.text.empty() ? 1.0f : std::ceil(piece.fontPixels * 0.25f);
  // Rounded outwards, so the repainted area never cuts the piece: an image from 10 to 31 gets 9 to
  // 32. A text of 31 pixels has a margin of 8.
  piece.drawn.bounds = {static_cast<int>(std::floor(minX - margin)), static_cast<int>(std::floor(minY - margin)),
                        static_cast<int>(std::ceil(maxX + margin)), static_cast<int>(std::ceil(maxY + margin))};
  pieces_.push_back(std::move(piece));
}

// The game's canvas without the bars: an offset of 100.4 and a width of 400 at scale 1.5 give 100
// to 700.
PixelRect WebSceneRenderer::CanvasRect() const {
  const int x0 = static_cast<int>(std::lround(box_.offset.x)), y0 = static_cast<int>(std::lround(box_.offset.y));
  return {x0, y0, x0 + static_cast<int>(std::lround(box_.canvas.x * box_.scale)),
          y0 + static_cast<int>(std::lround(box_.canvas.y * box_.scale))};
}

// The bars are painted only in a full or first draw, as DrawRegion cuts its area to the canvas;
// when they move, `full` is needed.
void WebSceneRenderer::Draw(bool full) {
  std::vector<PixelRect> damage;
  if (full || !drewOnce_) {
    // The bars are black; the canvas is drawn whole.
    tp_fill_rect(0.0f, 0.0f, pixels_.x, pixels_.y, 0.0f, 0.0f, 0.0f, 1.0f);
    damage.push_back(CanvasRect());
  } else {
    std::vector<DrawnPiece> now;
    now.reserve(pieces_.size());
    for (const Piece& p : pieces_) now.push_back(p.drawn);
    damage = Damage(drawn_, now);
  }
  lastDrawnArea_ = 0;
  mayBake_ = full || !drewOnce_ || still_.WorthBaking(damage);
  for (const PixelRect& region : damage) DrawRegion(region);
  // Only now, as the damage above was worked out against the old list.
  drawn_.clear();
  for (const Piece& p : pieces_) drawn_.push_back(p.drawn);
  drewOnce_ = true;
}

// Where the cached layer's picture lies, it is copied and only what lies over it is drawn.
void WebSceneRenderer::DrawRegion(const PixelRect& region) {
  const PixelRect area = region.Intersected(CanvasRect());
  if (area.empty()) return;
  lastDrawnArea_ += area.Area();
  const std::vector<StillLayer::Step> steps = still_.Steps(area);
  // When a picture is due but baking is not worth it this time, the old copy cannot be used, so
  // the area is drawn piece by piece.
  if (steps.empty() || (still_.NeedsBaking() && !mayBake_)) {
    DrawPieces(area, Pass::All);
    return;
  }
  if (still_.NeedsBaking()) Bake();
  for (const StillLayer::Step& step : steps) {
    if (step.kind == StillLayer::Step::Copy) {
      const PixelRect& r = step.area;
      tp_layer_copy(static_cast<float>(r.x0), static_cast<float>(r.y0), static_cast<float>(r.x1 - r.x0),
                    static_cast<float>(r.y1 - r.y0));
    } else {
      DrawPieces(step.area, step.kind == StillLayer::Step::Over ? Pass::OverPicture : Pass::All);
    }
  }
}

void WebSceneRenderer::DrawPieces(const PixelRect& area, Pass pass) {
  const auto x = static_cast<float>(area.x0), y = static_cast<float>(area.y0);
  const auto w = static_cast<float>(area.x1 - area.x0), h = static_cast<float>(area.y1 - area.y0);
  tp_clip(x, y, w, h);
  // The fill clears what the canvas kept from before; over the picture's copy it would wipe out
  // the copy.
  if (pass != Pass::OverPicture) tp_fill_rect(x, y, w, h, 0.0f, 0.0f, 0.0f, 1.0f);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const bool drawn =
        pass == Pass::All || (pass == Pass::InPicture ? still_.InPicture(i) : still_.OverPicture(i));
    if (drawn && pieces_[i].drawn.bounds.Overlaps(area)) DrawPiece(pieces_[i]);
  }
  tp_unclip();
}

// The picture is the canvas's size, so that its pieces are drawn at the same pixels as on the page.
void WebSceneRenderer::Bake() {
  tp_layer_begin(static_cast<int>(std::lround(pixels_.x)), static_cast<int>(std::lround(pixels_.y)));
  // Drawn between begin and end, so it lands in the offscreen picture and not on the page.
  DrawPieces(still_.area(), Pass::InPicture);
  tp_layer_end();
  still_.Baked();
}

void WebSceneRenderer::DrawPiece(const Piece& p) const {
  const Affine& m = p.frame;
  const Color& c = p.color;
  // Text is tested first because a label's source is -1 too and would otherwise come out as a
  // solid rectangle.
  if (!p.text.empty()) {
    tp_draw_text(p.text.c_str(), p.fontPixels, p.bold ? 1 : 0, p.align, p.lineHeight, m.a, m.b, m.c, m.d, m.tx, m.ty,
                 c.r, c.g, c.b, c.a);
  } else if (p.source < 0) {
    tp_fill_quad(m.a, m.b, m.c, m.d, m.tx, m.ty, p.w, p.h, c.r, c.g, c.b, c.a);
  } else {
    tp_draw_image(p.source, p.sx, p.sy, p.sw, p.sh, m.a, m.b, m.c, m.d, m.tx, m.ty, p.w, p.h, c.r, c.g, c.b, c.a);
  }
}

}  // namespace twinpath
