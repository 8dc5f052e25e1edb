/*
 * Stores debug and error messages as two separate lists of strings, in arrival order, and answers
 * simple queries about them. CountDebug compares whole messages, while HasError accepts a
 * fragment.
 */
#include "platform/headless/memory_log.h"

#include <algorithm>
#include <cstdio>

namespace twinpath {

void MemoryLog::Debug(std::string_view message) { debug_.emplace_back(message); }

void MemoryLog::Error(std::string_view message) {
  errors_.emplace_back(message);
  // A string_view need not end in a null character, so the precision bounds the print.
  if (echoErrors) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
}

int MemoryLog::CountDebug(std::string_view message) const {
  return static_cast<int>(std::count(debug_.begin(), debug_.end(), message));
}

bool MemoryLog::HasError(std::string_view fragment) const {
  return std::any_of(errors_.begin(), errors_.end(),
                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void MemoryLog::Clear() {
  debug_.clear();
  errors_.clear();
}

}  // namespace twinpath
