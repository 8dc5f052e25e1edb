/*
 * Advances delayed calls and animations by elapsed time, writing the results into game objects or
 * handing them to callbacks. A tween is built by NewTween, filled in by its factory method and
 * given an id by Add, which parks it in starting_; Update moves it to running_, lets Advance
 * compute one step and then runs the completion callback. Cancelling only sets finished_, and
 * Update erases the marked tweens at its end. That is why IsRunning, Count and Look go through
 * both lists and test the flag.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace twinpath {

namespace {

// Lets 12 frames of 1/60 s reach 0.2 s despite float rounding.
constexpr float kTimeEpsilon = 1e-5f;

// The InBack curve dips below 0 before it rises: t = 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25,
// about -0.088. Lerp does not clamp, so the object really moves about 9% of the way backwards
// first.
float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::InBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1.0f;
      return c3 * t * t * t - c1 * t * t;
    }
    case Ease::Linear:
      break;
  }
  return t;
}

float Lerp(float a, float b, float k) { return a + (b - a) * k; }

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetRepeat(int count) {
  repeat_ = count;
  return *this;
}

Tween& Tween::SetPingPong() {
  pingPong_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  onComplete_ = std::move(action);
  return *this;
}

TweenService::TweenService() = default;
TweenService::~TweenService() = default;

Tween& TweenService::Add(std::unique_ptr<Tween> tween) {
  // Ids start at 1, so the default id 0 matches no added tween.
  tween->id_ = nextId_++;
  Tween& added = *tween;
  // Joins the running list at the next update, so it never advances in the update that made it.
  starting_.push_back(std::move(tween));
  return added;
}

// A tween of `kind` lasting `duration` (never negative); `hasTarget` says whether it lives and dies
// with `target`.
std::unique_ptr<Tween> TweenService::NewTween(Tween::Kind kind, ObjectRef target, bool hasTarget,
                                              float duration) {
  auto tween = std::make_unique<Tween>();
  tween->kind_ = kind;
  tween->target_ = target;
  tween->hasTarget_ = hasTarget;
  // A negative duration becomes 0, which ends the pass at the first update.
  tween->duration_ = std::max(0.0f, duration);
  return tween;
}

Tween& TweenService::DelayedCall(float seconds, std::function<void()> action) {
  auto tween = NewTween(Tween::Kind::Delay, ObjectRef{}, false, seconds);
  tween->action_ = std::move(action);
  return Add(std::move(tween));
}

Tween& TweenService::Value(ObjectRef owner, float from, float to, float duration,
                           std::function<void(float)> onUpdate) {
  // A default ObjectRef means no owner: such a tween is not dropped with any object, and CancelAll
  // passes it by.
  auto tween = NewTween(Tween::Kind::Value, owner, owner != ObjectRef{}, duration);
  tween->fromValue_ = from;
  tween->toValue_ = to;
  tween->onUpdate_ = std::move(onUpdate);
  return Add(std::move(tween));
}

Tween& TweenService::Scale(ObjectRef target, Vec3 to, float duration) {
  auto tween = NewTween(Tween::Kind::Scale, target, true, duration);
  tween->toVec_ = to;
  return Add(std::move(tween));
}

Tween& TweenService::Move(ObjectRef target, Vec2 to, float duration) {
  auto tween = NewTween(Tween::Kind::Move, target, true, duration);
  tween->toVec_ = {to.x, to.y, 0.0f};
  return Add(std::move(tween));
}

Tween& TweenService::Rotate(ObjectRef target, Vec3 axis, float degrees, float duration) {
  auto tween = NewTween(Tween::Kind::Rotate, target, true, duration);
  tween->axis_ = axis;
  // Only the part of the axis facing the viewer turns a flat rectangle; looking along -z the turn
  // is counter-clockwise, which is how `rotation` counts.
  const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  // This is a turn relative to the starting rotation, not a final angle. With 90 degrees, axis (0,
  // 0, -1) gives 90 and (0, 3, -4), of length 5, gives 72; a zero axis gives no turn instead of a
  // division by zero.
  tween->toValue_ = length > 0.0f ? -degrees * axis.z / length : 0.0f;
  return Add(std::move(tween));
}

void TweenService::CancelAll(ObjectRef target) {
  for (auto* list : {&running_, &starting_}) {
    for (auto& tween : *list) {
      // Only marked, not erased, because this may be called from a callback while Update is
      // walking running_.
      if (tween->hasTarget_ && tween->target_ == target) tween->finished_ = true;
    }
  }
}

// An id that is unknown or already finished changes nothing.
void TweenService::Cancel(Tween::Id id) {
  for (auto* list : {&running_, &starting_}) {
    for (auto& tween : *list) {
      if (tween->id_ == id) tween->finished_ = true;
    }
  }
}

bool TweenService::IsRunning(Tween::Id id) const {
  // Looking in starting_ as well makes a tween count as running from its creation, before its
  // first update.
  for (const auto* list : {&running_, &starting_}) {
    for (const auto& tween : *list) {
      if (tween->id_ == id) return !tween->finished_;
    }
  }
  return false;
}

std::size_t TweenService::Count() const {
  std::size_t count = 0;
  for (const auto* list : {&running_, &starting_}) {
    for (const auto& tween : *list) count += tween->finished_ ? 0 : 1;
  }
  return count;
}

TweenService::Outlook TweenService::Look() const {
  Outlook outlook;
  for (const auto* list : {&running_, &starting_}) {
    for (const auto& tween : *list) {
      if (tween->finished_) continue;
      if (tween->kind_ == Tween::Kind::Delay) {
        // A call due in 2 s with 0.5 s elapsed yields 1.5; an overdue one yields 0, not a negative
        // wait.
        outlook.nextCallIn = std::min(outlook.nextCallIn, std::max(0.0f, tween->duration_ - tween->elapsed_));
      } else if (tween->repeat_ < 0 || (tween->pingPong_ && tween->repeat_ == 0)) {
        // An endless motion of a hidden object (the menu's, under the game) shows nothing: no frames for it.
        const GameObject* target = tween->hasTarget_ ? tween->target_.get() : nullptr;
        if (!tween->hasTarget_ || (target != nullptr && target->activeInHierarchy())) outlook.decorating = true;
      } else {
        // A tween with an end counts even when its object is hidden, since its completion still
        // has to come.
        outlook.animating = true;
      }
    }
  }
  return outlook;
}

void TweenService::Clear() {
  // Moved out first: destroying a callback may release objects that reach back here.
  auto running = std::move(running_);
  // The tweens are destroyed when these locals go out of scope, by which time both members are
  // empty.
  auto starting = std::move(starting_);
  running_.clear();
  starting_.clear();
}

void TweenService::Apply(Tween& tween, GameObject& target, float progress) {
  switch (tween.kind_) {
    case Tween::Kind::Scale:
      target.localScale = {Lerp(tween.fromVec_.x, tween.toVec_.x, progress),
                           Lerp(tween.fromVec_.y, tween.toVec_.y, progress),
                           Lerp(tween.fromVec_.z, tween.toVec_.z, progress)};
      break;
    case Tween::Kind::Move:
      target.anchoredPosition = {Lerp(tween.fromVec_.x, tween.toVec_.x, progress),
                                 Lerp(tween.fromVec_.y, tween.toVec_.y, progress)};
      break;
    case Tween::Kind::Rotate:
      // toValue_ is an amount of turn here, so it is added to the start instead of being
      // interpolated towards.
      target.rotation = tween.fromValue_ + tween.toValue_ * progress;
      break;
    case Tween::Kind::Delay:
    case Tween::Kind::Value:
      break;
  }
}

bool TweenService::Advance(Tween& tween, float deltaSeconds) {
  GameObject* target = tween.hasTarget_ ? tween.target_.get() : nullptr;
  if (tween.hasTarget_ && target == nullptr) {
    tween.finished_ = true;  // its object is gone: dropped without a callback
    return false;
  }
  // Start values are captured once, at the first step, so a tween picks up wherever earlier work
  // left its object. Later passes keep them; capturing again would make the second pass of a Move
  // start at its own end.
  if (!tween.begun_) {
    tween.begun_ = true;
    if (target != nullptr) {
      switch (tween.kind_) {
        case Tween::Kind::Scale:
          tween.fromVec_ = target->localScale;
          break;
        case Tween::Kind::Move:
          tween.fromVec_ = {target->anchoredPosition.x, target->anchoredPosition.y, 0.0f};
          break;
        case Tween::Kind::Rotate:
          tween.fromValue_ = target->rotation;
          break;
        case Tween::Kind::Delay:
        case Tween::Kind::Value:
          break;
      }
    }
  }

  tween.elapsed_ += deltaSeconds;
  // A zero duration counts as ended at once for a non-negative step, which keeps the division
  // below from being reached.
  const bool passEnded = tween.elapsed_ + kTimeEpsilon >= tween.duration_;
  const float t = passEnded ? 1.0f : tween.elapsed_ / tween.duration_;
  // A reversed pass retraces the same curve backwards: a quarter of the way in, along is 0.75.
  const float along = tween.reversed_ ? 1.0f - t : t;
  // The exact end of a pass, whatever the curve gives at 1.
  const float progress = along >= 1.0f ? 1.0f : along <= 0.0f ? 0.0f : Eased(tween.ease_, along);

  if (tween.kind_ == Tween::Kind::Value) {
    const float value = progress == 1.0f ? tween.toValue_ : Lerp(tween.fromValue_, tween.toValue_, progress);
    if (tween.onUpdate_) {
      auto onUpdate = tween.onUpdate_;
      onUpdate(value);
    }
  } else if (tween.kind_ == Tween::Kind::Delay) {
    if (passEnded && tween.action_) {
      auto action = tween.action_;
      action();
    }
  } else {
    // Rotate is left out because its toValue_ is relative; Apply adds it to the captured start.
    if (progress == 1.0f && tween.kind_ != Tween::Kind::Rotate) {
      // Exact end values, not a lerp that may land a rounding step short.
      if (tween.kind_ == Tween::Kind::Scale) {
        target->localScale = tween.toVec_;
      } else {
        target->anchoredPosition = {tween.toVec_.x, tween.toVec_.y};
      }
    } else {
      Apply(tween, *target, progress);
    }
  }

  // The callback just run may have cancelled this tween; then the pass is not counted and no
  // completion follows.
  if (!passEnded || tween.finished_) return false;
  ++tween.passesDone_;
  const bool endless = tween.repeat_ < 0 || (tween.pingPong_ && tween.repeat_ == 0);
  // Repeat counts 0 and 1 both give one pass. With ping-pong each direction is a pass, so 2 means
  // there and back.
  const int passes = std::max(1, tween.repeat_);
  if (endless || tween.passesDone_ < passes) {
    // The next pass starts over (or turns back); the overshoot carries into it.
    tween.elapsed_ = std::clamp(tween.elapsed_ - tween.duration_, 0.0f, tween.duration_);
    // At most one pass ends per update. With a duration of 0.5, an elapsed 0.6 carries 0.1 over,
    // while 1.2 is clamped to 0.5 and restarts at 0, dropping the excess.
    if (tween.elapsed_ + kTimeEpsilon >= tween.duration_) tween.elapsed_ = 0.0f;
    if (tween.pingPong_) tween.reversed_ = !tween.reversed_;
    return false;
  }
  // Set before Update runs the completion callback, so IsRunning already answers false inside it.
  tween.finished_ = true;
  return true;
}

void TweenService::Update(float deltaSeconds) {
  for (auto& tween : starting_) running_.push_back(std::move(tween));
  // Must happen before any callback runs: the entries just moved from are null, and Cancel or
  // Count would dereference them.
  starting_.clear();

  // Indices, not iterators: callbacks may start tweens (they go to starting_) or cancel them.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *running_[i];
    // An earlier callback in this same loop may have cancelled it.
    if (tween.finished_) continue;
    if (Advance(tween, deltaSeconds) && tween.onComplete_) {
      // Called through a copy, because the callback may set a new OnComplete on this tween and so
      // replace the function while it runs.
      auto onComplete = tween.onComplete_;
      onComplete();
    }
  }
  // Erasing waits until the loop is over, so indices stay put and no tween is destroyed by a
  // cancellation in its own callback.
  running_.erase(std::remove_if(running_.begin(), running_.end(), [](const auto& t) { return t->finished_; }),
                 running_.end());
}

}  // namespace twinpath
