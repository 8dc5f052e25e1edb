#pragma once

#include <string_view>

namespace twinpath {

// The width of `text`'s longest line, in ems of its font, as the game's faces draw it: each ASCII and
// Cyrillic letter at the rounded face's own advance, other letters at about a wide one's, a whole
// em for the ideographs, kana and Hangul of the CJK face.
float EstimatedEms(std::string_view text);

// The largest size from `largest` down to `smallest` at which `text` fits `boxWidth` by that
// estimate: a translation longer than its English shrinks rather than spilling out of its box.
float FitFontSize(std::string_view text, float boxWidth, float largest, float smallest);

}  // namespace twinpath
