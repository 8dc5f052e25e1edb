#pragma once

#include <string>
#include <string_view>

namespace twinpath {

// The kinds of game the records keep apart: normal, timer, relaxed timer (twice the time), and the
// daily deal (a normal-mode game dealt from the date).
enum class RecordMode { Normal, Timer, RelaxedTimer, Daily };
inline constexpr RecordMode kRecordModes[] = {RecordMode::Normal, RecordMode::Timer, RecordMode::RelaxedTimer,
                                              RecordMode::Daily};

// "Normal", "Timer", "RelaxedTimer", "Daily": the end of each mode's preference keys.
std::string_view RecordModeName(RecordMode mode);

// "YYYY-MM-DD" of a date; nothing else is stored as a date.
std::string IsoDate(int year, int month, int day);
// True for text of the form "YYYY-MM-DD" naming a real day of the years 2000..9999.
bool IsIsoDate(std::string_view text);

}  // namespace twinpath
