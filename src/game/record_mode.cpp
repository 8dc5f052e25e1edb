/*
 * Supplies the mode names that end the preference keys, and writes and checks the dates the
 * records carry.
 */
#include "game/record_mode.h"

#include <cstdio>

namespace twinpath {

std::string_view RecordModeName(RecordMode mode) {
  switch (mode) {
    case RecordMode::Timer: return "Timer";
    case RecordMode::RelaxedTimer: return "RelaxedTimer";
    case RecordMode::Daily: return "Daily";
    case RecordMode::Normal: break;
  }
  return "Normal";
}

std::string IsoDate(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

bool IsIsoDate(std::string_view text) {
  // The length is tested first, so the two fixed positions can be read; with hyphens there, the
  // loop fills exactly three parts.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int parts[3] = {0, 0, 0};
  int part = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 4 || i == 7) {
      ++part;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return false;
    parts[part] = parts[part] * 10 + (text[i] - '0');
  }
  const int year = parts[0];
  const int month = parts[1];
  const int day = parts[2];
  if (year < 2000 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February gains a day in leap years: 2000-02-29 passes, while 2100-02-29 fails, as 2100 divides
  // by 100 but not by 400.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace twinpath
