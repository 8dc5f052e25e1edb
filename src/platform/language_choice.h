#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace twinpath {

// The preference that overrides the system's language: a catalog's code ("de", "pt_BR"), or absent
// or empty to follow the system.
inline constexpr std::string_view kLanguageKey = "KEY_LANGUAGE";

// What the system says about the player's language, as the desktop sets it (or the browser's
// navigator.languages, given as `language` joined by ':').
struct LanguageSources {
  std::string language;    // LANGUAGE: "de:fr:en", a list
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG
  static LanguageSources FromEnvironment();
};

// The catalog of `available` that a locale value names ("de_AT.UTF-8@euro" names "de", "pt_PT"
// names "pt_BR", "zh_SG" names "zh_CN"; "zh_TW" names none), whether or not that locale is generated.
// "en..." names English ("en"), which needs no catalog.
std::optional<std::string> MatchLanguage(std::string_view value, const std::vector<std::string>& available);

// The language to play in: `setting` when it names one, else the first of LANGUAGE's list (even
// under the C locale), else the locale (LC_ALL, then LC_MESSAGES, then LANG, the first that is set).
// The locales "C" and "POSIX" are English. A value naming no language of the game, or a broken setting, gives
// English with one log line.
std::string ChooseLanguage(const LanguageSources& sources, std::string_view setting,
                           const std::vector<std::string>& available, Log& log);

// Japanese, Korean and Chinese: scripts the game's own face lacks, drawn with Noto Sans CJK.
bool NeedsCjkFace(std::string_view language);

}  // namespace twinpath
