#pragma once

#include <filesystem>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/words.h"

namespace twinpath {

// The compiled catalogs: `words/` beside the installed pictures, else `words/` beside the binary
// in a build tree.
std::filesystem::path FindWordsDir(const std::filesystem::path& assetsDir, const std::filesystem::path& executable);

// The window's language: the "Language" setting, else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), loaded from `wordsDir`. Japanese, Korean and Chinese without their font (`hasCjkFace`
// false), a missing catalog or one that is refused are played in English, with one log line.
Words PlayerWords(const std::filesystem::path& wordsDir, const Preferences& prefs, bool hasCjkFace, Log& log);

}  // namespace twinpath
