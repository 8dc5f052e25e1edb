/*
 * Works out a wall-clock reading from a settable start plus accumulated seconds, by calendar
 * arithmetic and without asking the system clock. Advance feeds both that offset and a separate
 * steady counter, while Set replaces the start and clears the offset.
 */
#include "platform/headless/manual_clock.h"

#include <chrono>
#include <cmath>

namespace twinpath {

LocalDateTime ManualClock::Now() const {
  using namespace std::chrono;
  const sys_days startDay = year{start_.year} / month{static_cast<unsigned>(start_.month)} /
                            day{static_cast<unsigned>(start_.day)};
  // A hair of slack so that 60 frames of 1/60 s count as a whole second.
  const auto elapsed = seconds{static_cast<long long>(std::floor(secondsSinceStart_ + 1e-6))};
  // Adding on the time line carries over midnight, month ends and leap days: 2026-01-31 23:59:59
  // plus 1 s reads 2026-02-01 00:00:00.
  const sys_seconds at = startDay + hours{start_.hour} + minutes{start_.minute} + seconds{start_.second} + elapsed;
  const sys_days atDay = floor<days>(at);
  const year_month_day date{atDay};
  const hh_mm_ss<seconds> time{at - atDay};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

void ManualClock::Set(LocalDateTime time) {
  start_ = time;
  secondsSinceStart_ = 0.0;
}

void ManualClock::Advance(double seconds) {
  // A negative step turns the wall reading back.
  secondsSinceStart_ += seconds;
  // The steady reading never goes back.
  if (seconds > 0.0) monotonic_ += seconds;
}

}  // namespace twinpath
