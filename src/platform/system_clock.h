#pragma once

#include "platform/clock.h"

namespace twinpath {

// The machine's wall clock in the local time zone.
class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
  double MonotonicSeconds() const override;
};

}  // namespace twinpath
