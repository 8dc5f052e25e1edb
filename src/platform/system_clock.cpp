/*
 * Takes dates from the calendar clock and intervals from the steady clock, which a change of the
 * system time does not disturb.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace twinpath {

LocalDateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // When the conversion fails the caller gets a default-constructed value.
  if (localtime_r(&now, &local) == nullptr) return {};
  LocalDateTime result;
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second still reads as a valid time
  return result;
}

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace twinpath
