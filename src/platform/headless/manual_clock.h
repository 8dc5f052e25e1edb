#pragma once

#include "platform/clock.h"

namespace twinpath {

// A clock that moves only when told; starts at 2026-01-01 10:00:00. Its steady reading counts every
// second advanced and is not moved by Set, as a real steady clock ignores changes of the wall clock.
class ManualClock : public Clock {
 public:
  LocalDateTime Now() const override;
  double MonotonicSeconds() const override { return monotonic_; }
  void Set(LocalDateTime time);
  void Advance(double seconds);

 private:
  double secondsSinceStart_ = 0.0;
  double monotonic_ = 0.0;
  LocalDateTime start_{2026, 1, 1, 10, 0, 0};
};

}  // namespace twinpath
