#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/damage.h"

namespace twinpath {

// Which pieces of a frame the cached picture of a layer (an object marked as a cached layer, see
// GameObject::SetCachedLayer) stands for, and when that picture must be drawn again. It knows no
// renderer: a family lists its frame's pieces with the member of the layer each belongs to, draws the
// picture when NeedsBaking(), copies it and draws over it only the pieces that are not InPicture().
//
// A member is a direct child of the layer's object (its own pieces form one more). It is live when
// its pieces changed in the last few frames (it glides, blinks, shrinks); else still.
// The picture covers area(), the canvas, while the layer is shown. It holds everything the frame
// draws up to the layer's last piece, live members aside, so it is opaque and a copy of it replaces
// those pixels; with what is drawn over it and the buried() parts drawn directly, the frame looks
// exactly as drawn without it. It is used once what it must show is the same in two frames in a row
// (a board being dealt, or a layer under something that changes every frame, is drawn directly
// rather than cached every frame).
class StillLayer {
 public:
  // A live member is still again once it has looked the same for this many frames: one that pauses
  // for a frame (a flight easing in) does not go in and out of the picture.
  static constexpr int kSettleFrames = 3;

  // Plans a frame. `members[i]` is the member piece i belongs to, 0 outside the layer; the layer's
  // pieces come one after another in drawing order. `layerRect`: the layer's own rectangle in pixels,
  // empty when no layer is shown; `canvas`: the pixels the frame draws.
  void Plan(const std::vector<DrawnPiece>& pieces, const std::vector<std::uint64_t>& members,
            const PixelRect& layerRect, const PixelRect& canvas);
  // The same from a renderer's own list: `drawn(item)` is an item's DrawnPiece, `member(item)` its member.
  template <typename Item, typename Drawn, typename Member>
  void Plan(const std::vector<Item>& items, Drawn&& drawn, Member&& member, const PixelRect& layerRect,
            const PixelRect& canvas) {
    std::vector<DrawnPiece> pieces;
    std::vector<std::uint64_t> members;
    pieces.reserve(items.size());
    members.reserve(items.size());
    for (const Item& item : items) {
      pieces.push_back(drawn(item));
      members.push_back(member(item));
    }
    Plan(pieces, members, layerRect, canvas);
  }

  // The picture stands for its pieces in this frame.
  bool usable() const { return usable_; }
  const PixelRect& area() const { return area_; }
  // Piece i is drawn into the picture rather than over it (where it lies inside area()).
  bool InPicture(std::size_t i) const { return usable_ && i < end_ && (i < first_ || !live_[i - first_]); }
  // Pieces drawn over the picture: the live members' and those after the layer.
  bool OverPicture(std::size_t i) const { return usable_ && i >= first_ && !InPicture(i); }
  // Where a live member lies under a still member that follows it in the drawing order (the
  // picture holds that still member, so drawing the live one over the picture would put it on top):
  // there the frame is drawn directly, as if there were no picture. Rectangles that do not overlap.
  const std::vector<PixelRect>& buried() const { return buried_; }
  // How a renderer draws a region of the window from the picture, in order: the parts around the
  // picture directly, the copy, what lies over it, then the buried() parts directly. Empty when the
  // picture is no help there (it does not reach the region, or live members lie under still ones
  // over most of it): the region is drawn directly.
  struct Step {
    enum Kind { Direct, Copy, Over } kind;
    PixelRect area;
  };
  std::vector<Step> Steps(const PixelRect& region) const;
  // Drawing the picture again costs about a direct draw of all it covers: worth it when the frame
  // draws much of it anyway, not for a small change (a tile selected) on a picture that stays.
  bool WorthBaking(const std::vector<PixelRect>& damage) const;

  // The picture shows something else than this frame wants: draw it again before copying it.
  bool NeedsBaking() const { return usable_ && baked_ != content_; }
  void Baked() {
    baked_ = content_;
    ++bakes_;
  }
  // The picture is gone (its texture was lost or dropped).
  void Forget() { baked_ = 0; }

  // How often the picture was drawn, and how many of this frame's members are live.
  std::uint64_t bakes() const { return bakes_; }
  std::size_t liveMembers() const { return liveMembers_; }

 private:
  struct Seen {
    std::uint64_t look = 0;  // of its pieces
    int unchanged = 0;       // frames it has looked so, up to kSettleFrames
  };
  std::unordered_map<std::uint64_t, Seen> looks_;  // member -> as last seen
  std::vector<char> live_;                                   // per piece of the layer
  std::vector<PixelRect> buried_;
  std::size_t first_ = 0, end_ = 0;
  PixelRect area_;
  std::uint64_t content_ = 0, previousContent_ = 0, baked_ = 0;
  bool usable_ = false;
  std::uint64_t bakes_ = 0;
  std::size_t liveMembers_ = 0;
};

}  // namespace twinpath
