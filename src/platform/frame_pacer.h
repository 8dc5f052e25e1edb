#pragma once

#include "platform/tween.h"

namespace twinpath {

// How long a window's loop may wait for events before it runs the next frame. It runs at the full
// rate while something moves (a tween with an end, input in the last moment, or a picture that changes
// while no decoration runs, such as a countdown's bar), at a lower rate while endless decorations move
// (their changes are theirs), and otherwise sleeps until the next delayed call is due, waking now and
// then for the components' per-frame work. Input always wakes the loop at once; this only bounds the
// wait.
class FramePacer {
 public:
  struct Rates {
    float frameSeconds = 1.0f / 60.0f;      // full rate
    float decorationSeconds = 1.0f / 20.0f; // only decorations move
    float idleSeconds = 0.25f;              // nothing moves
    float busyAfterChangeSeconds = 0.5f;    // full rate this long after a change or input
  };

  FramePacer() = default;
  explicit FramePacer(Rates rates) : rates_(rates) {}

  // After a frame of `dt` seconds: whether the frame saw input, whether it drew a changed picture,
  // and what the timed work looks like. Returns the seconds to wait for events before the next frame.
  float AfterFrame(float dt, bool input, bool changed, const TweenService::Outlook& outlook);

  bool busy() const { return busyFor_ > 0.0f; }
  const Rates& rates() const { return rates_; }

 private:
  Rates rates_;
  float busyFor_ = 0.0f;
};

}  // namespace twinpath
