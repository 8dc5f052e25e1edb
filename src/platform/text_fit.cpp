#include "platform/text_fit.h"

#include <algorithm>
#include <cstdint>

namespace twinpath {

namespace {

constexpr float kNarrowEms = 0.56f;
constexpr float kWideEms = 1.0f;

// East Asian wide characters: Hangul Jamo, CJK punctuation to Hangul syllables, compatibility
// ideographs, and the full-width forms.
bool IsWide(std::uint32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

float EstimatedEms(std::string_view text) {
  float longest = 0.0f;
  float line = 0.0f;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == '\n') {
      longest = std::max(longest, line);
      line = 0.0f;
      ++i;
      continue;
    }
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    line += IsWide(c) ? kWideEms : kNarrowEms;
    i += length;
  }
  return std::max(longest, line);
}

float FitFontSize(std::string_view text, float boxWidth, float largest, float smallest) {
  const float ems = EstimatedEms(text);
  if (ems <= 0.0f) return largest;
  return std::clamp(boxWidth / ems, smallest, largest);
}

}  // namespace twinpath
