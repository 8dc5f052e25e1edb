#include "platform/text_fit.h"

#include <algorithm>
#include <cstdint>

namespace twinpath {

namespace {

// The rounded face's advances in hundredths of an em (its bold weight; the regular is within 2%):
// printable ASCII from the space, then Cyrillic А to я.
constexpr unsigned char kAsciiAdvance[95] = {
    29, 29, 27, 72, 64, 86, 73, 16, 27,  27, 38, 55, 25, 39, 24, 47, 58, 39, 59, 60, 65, 63, 58, 55,
    58, 58, 20, 20, 55, 51, 55, 55, 109, 70, 72, 78, 78, 70, 63, 78, 87, 30, 63, 67, 64, 98, 83, 92,
    62, 92, 63, 69, 66, 85, 74, 94, 72,  67, 74, 32, 47, 32, 47, 47, 27, 68, 70, 60, 70, 62, 37, 68,
    68, 30, 29, 57, 30, 94, 68, 68, 70,  70, 49, 54, 40, 68, 55, 73, 56, 54, 54, 39, 39, 39, 47};
constexpr unsigned char kCyrillicAdvance[64] = {70, 74, 72, 63, 86, 70, 108, 66, 88,  88,  73, 71, 98, 87, 92,  84,
                                                62, 78, 66, 70, 88, 72, 88,  78, 111, 115, 87, 95, 71, 78, 119, 72,
                                                68, 67, 61, 53, 68, 62, 78,  53, 68,  68,  59, 59, 80, 69, 68,  68,
                                                70, 60, 94, 55, 77, 56, 70,  60, 94,  96,  69, 82, 63, 60, 92,  58};
// Accented Latin letters and other signs: about a wide lower-case letter.
constexpr float kOtherEms = 0.72f;
// The ideographs, kana and Hangul of the CJK face, and its full-width signs.
constexpr float kWideEms = 1.0f;
// Kerning and rounding aside, a little room.
constexpr float kMargin = 1.02f;

// East Asian wide characters: Hangul Jamo, the ellipsis and other general punctuation the CJK face
// draws wide, CJK punctuation to Hangul syllables, compatibility ideographs, the full-width forms.
bool IsWide(std::uint32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2010 && c <= 0x2027) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

float Ems(std::uint32_t c) {
  if (c >= 0x20 && c <= 0x7E) return kAsciiAdvance[c - 0x20] / 100.0f;
  if (c >= 0x410 && c <= 0x44F) return kCyrillicAdvance[c - 0x410] / 100.0f;
  if (c == 0xA0 || c == 0x202F) return kAsciiAdvance[0] / 100.0f;
  return IsWide(c) ? kWideEms : kOtherEms;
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
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    line += Ems(c) * kMargin;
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
