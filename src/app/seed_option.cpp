/*
 * Turns seed text into a 32-bit number or an error quoting it.
 */
#include "app/seed_option.h"

#include <charconv>

namespace twinpath {

std::optional<std::uint32_t> ParseSeedOption(const std::string& text, std::string& error) {
  std::uint32_t seed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  // from_chars reads "12x" as 12 and reports success, so ptr != end rejects trailing text.
  if (text.empty() || ec != std::errc() || ptr != end) {
    error = "--seed wants a whole number from 0 to 4294967295, not '" + text + "'";
    return std::nullopt;
  }
  return seed;
}

}  // namespace twinpath
