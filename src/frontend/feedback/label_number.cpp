/*
 * Strict parse of a label's text into an integer.
 */
#include "frontend/feedback/label_number.h"

#include <charconv>

namespace twinpath {

std::optional<long long> LabelNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // "12a" stops before the end and an overflowing number sets error, so both give nothing.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace twinpath
