#include "platform/still_layer.h"

#include <algorithm>

namespace twinpath {

namespace {

void Mix(std::uint64_t& hash, std::uint64_t value) {
  hash ^= value;
  hash *= 1099511628211ull;
}

void MixRect(std::uint64_t& hash, const PixelRect& r) {
  for (int v : {r.x0, r.y0, r.x1, r.y1}) Mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
}

void MixPiece(std::uint64_t& hash, const DrawnPiece& piece) {
  Mix(hash, piece.look);
  MixRect(hash, piece.bounds);
}

}  // namespace

void StillLayer::Plan(const std::vector<DrawnPiece>& pieces, const std::vector<std::uint64_t>& members,
                      const PixelRect& layerRect, const PixelRect& canvas) {
  const auto inLayer = [&](std::size_t i) { return i < members.size() && members[i] != 0; };
  first_ = 0;
  while (first_ < pieces.size() && !inLayer(first_)) ++first_;
  end_ = first_;
  while (end_ < pieces.size() && inLayer(end_)) ++end_;

  // Each member's look this frame against the last.
  std::unordered_map<std::uint64_t, Seen> seen;
  for (std::size_t i = first_; i < end_; ++i) {
    auto [it, added] = seen.try_emplace(members[i], Seen{14695981039346656037ull, 0});
    MixPiece(it->second.look, pieces[i]);
  }
  std::unordered_map<std::uint64_t, bool> memberLive;
  liveMembers_ = 0;
  for (auto& [member, now] : seen) {
    const auto before = looks_.find(member);
    // A member new this frame is still: a dealt board is cached from its second frame on.
    if (before == looks_.end()) {
      now.unchanged = kSettleFrames;
    } else if (before->second.look == now.look) {
      now.unchanged = std::min(before->second.unchanged + 1, kSettleFrames);
    }
    const bool live = now.unchanged < kSettleFrames;
    memberLive.emplace(member, live);
    if (live) ++liveMembers_;
  }
  looks_ = std::move(seen);

  live_.assign(end_ - first_, 0);
  for (std::size_t i = first_; i < end_; ++i) live_[i - first_] = memberLive[members[i]] ? 1 : 0;
  // The whole canvas: a frame drawn whole is then one copy and what lies over it. What lies below the
  // layer elsewhere (a top bar, buttons) changes seldom.
  area_ = canvas;
  const bool shown = !layerRect.empty() && !area_.empty();

  // What the picture would show: every piece drawn into it where it reaches the area.
  std::uint64_t content = 14695981039346656037ull;
  MixRect(content, area_);
  MixRect(content, canvas);
  for (std::size_t i = 0; i < end_; ++i) {
    if ((i < first_ || live_[i - first_] == 0) && pieces[i].bounds.Overlaps(area_)) MixPiece(content, pieces[i]);
  }
  if (content == 0) content = 1;  // 0 is "no picture"
  content_ = shown ? content : 0;
  usable_ = shown && content_ == previousContent_;
  previousContent_ = content_;

  buried_.clear();
  if (!usable_) return;
  std::vector<DrawnPiece> buried;
  for (std::size_t i = first_; i < end_; ++i) {
    if (live_[i - first_] == 0 || pieces[i].bounds.empty()) continue;
    for (std::size_t j = i + 1; j < end_; ++j) {
      if (live_[j - first_] == 0 && pieces[j].bounds.Overlaps(pieces[i].bounds)) {
        buried.push_back(pieces[i]);
        break;
      }
    }
  }
  buried_ = Damage({}, buried);
}

std::vector<StillLayer::Step> StillLayer::Steps(const PixelRect& region) const {
  const PixelRect inner = region.Intersected(area_);
  if (!usable_ || inner.empty()) return {};
  long long buriedArea = 0;
  for (const PixelRect& buried : buried_) buriedArea += inner.Intersected(buried).Area();
  if (buriedArea * 4 > inner.Area()) return {};
  std::vector<Step> steps;
  // Around the picture: the bands above and below it, then left and right of it.
  for (const PixelRect& part : {PixelRect{region.x0, region.y0, region.x1, inner.y0},
                                PixelRect{region.x0, inner.y1, region.x1, region.y1},
                                PixelRect{region.x0, inner.y0, inner.x0, inner.y1},
                                PixelRect{inner.x1, inner.y0, region.x1, inner.y1}}) {
    if (!part.empty()) steps.push_back({Step::Direct, part});
  }
  steps.push_back({Step::Copy, inner});
  steps.push_back({Step::Over, inner});
  for (const PixelRect& buried : buried_) {
    const PixelRect part = inner.Intersected(buried);
    if (!part.empty()) steps.push_back({Step::Direct, part});
  }
  return steps;
}

bool StillLayer::WorthBaking(const std::vector<PixelRect>& damage) const {
  long long drawn = 0;
  for (const PixelRect& region : damage) drawn += region.Intersected(area_).Area();
  return drawn * 4 >= area_.Area();
}

}  // namespace twinpath
