#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace twinpath {

class GameObject;

enum class Ease {
  Linear,
  InBack,  // Penner's easeInBack: swells slightly back, then accelerates to the end
};

// One running tween. Setters return the tween so that a call can be chained at creation; the
// reference stays valid until the tween ends or is cancelled, so keep the id, not the reference.
class Tween {
 public:
  using Id = std::uint64_t;

  Id id() const { return id_; }
  Tween& SetEase(Ease ease);
  // 0 or 1: once; n > 1: n passes, each from the start; negative: without end. With ping-pong, 0 also
  // means without end.
  Tween& SetRepeat(int count);
  // Successive passes alternate direction.
  Tween& SetPingPong();
  // Runs after the last pass (never for a cancelled tween or one whose object was destroyed).
  Tween& OnComplete(std::function<void()> action);

 private:
  friend class TweenService;
  enum class Kind { Delay, Value, Scale, Move, Rotate };

  Id id_ = 0;
  Kind kind_ = Kind::Delay;
  ObjectRef target_;
  bool hasTarget_ = false;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  Ease ease_ = Ease::Linear;
  int repeat_ = 0;
  int passesDone_ = 0;
  bool pingPong_ = false;
  bool reversed_ = false;
  bool begun_ = false;  // start values captured
  bool finished_ = false;  // completed or cancelled; removed after the current update
  float fromValue_ = 0.0f;
  float toValue_ = 0.0f;
  Vec3 fromVec_;
  Vec3 toVec_;
  Vec3 axis_;
  std::function<void(float)> onUpdate_;
  std::function<void()> action_;  // the delayed call
  std::function<void()> onComplete_;
};

// Timed work of the game: delayed calls and tweens, advanced once per frame by the engine. Tweens
// started during an update first advance in the next update; a delayed call of 0 seconds runs at the
// next update. Due work runs in the order it was scheduled.
class TweenService {
 public:
  TweenService();
  ~TweenService();

  Tween& DelayedCall(float seconds, std::function<void()> action);
  // A value from `from` to `to` over `duration`, reported at every update.
  Tween& Value(ObjectRef owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  // Local scale from its value at the first update to `to`.
  Tween& Scale(ObjectRef target, Vec3 to, float duration);
  // Anchored position from its value at the first update to `to`.
  Tween& Move(ObjectRef target, Vec2 to, float duration);
  // Turns the object about its pivot by `degrees` around `axis` (only the axis facing the viewer turns
  // a flat rectangle: z = -1 is counter-clockwise on screen).
  Tween& Rotate(ObjectRef target, Vec3 axis, float degrees, float duration);

  // Cancels every tween on the object, without completion callbacks.
  void CancelAll(ObjectRef target);
  void Cancel(Tween::Id id);
  bool IsRunning(Tween::Id id) const;
  std::size_t Count() const;

  void Update(float deltaSeconds);

  // What the timed work asks of a frame loop that would rather sleep: whether a tween with an end is
  // running (something moves now), whether endless tweens run (decorations that move for ever), and
  // how many seconds remain until the earliest delayed call (infinity when none is waiting).
  struct Outlook {
    bool animating = false;
    bool decorating = false;
    float nextCallIn = std::numeric_limits<float>::infinity();
  };
  Outlook Look() const;

 private:
  friend class Engine;
  static std::unique_ptr<Tween> NewTween(Tween::Kind kind, ObjectRef target, bool hasTarget,
                                         float duration);
  Tween& Add(std::unique_ptr<Tween> tween);
  // Advances one tween; true when it has just finished all its passes.
  bool Advance(Tween& tween, float deltaSeconds);
  void Apply(Tween& tween, GameObject& target, float progress);
  // Drops everything without callbacks (shutdown).
  void Clear();
  std::vector<std::unique_ptr<Tween>> running_;
  std::vector<std::unique_ptr<Tween>> starting_;
  Tween::Id nextId_ = 1;
};

}  // namespace twinpath
