#pragma once

namespace twinpath {

struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

// The local wall clock, and a steady one for measuring how long something took.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
  // Seconds since an arbitrary start; never goes back, whatever the wall clock or time zone does.
  virtual double MonotonicSeconds() const = 0;
};

}  // namespace twinpath
