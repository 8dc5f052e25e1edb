/*
 * Decides which language the game starts in and returns its code, with English as the answer when
 * nothing else fits. The game's own setting is tried first, then the entries of LANGUAGE in order,
 * then the one locale variable that counts. Each candidate goes through the same matcher, which
 * either returns a code or nothing, and nothing passes control to the next source. The environment
 * is read separately into a plain struct, so the choice itself depends only on its arguments.
 */
#include "platform/language_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace twinpath {

namespace {

// An unset variable becomes an empty string, so unset and empty count the same from here on;
// building a string from the null pointer would be undefined.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters for bytes above 127: a negative char passed to tolower is
  // undefined.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsLetters(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// Regions whose readers expect another script than the catalog of their language is written in.
bool OtherScript(std::string_view language, std::string_view region) {
  return language == "zh" && (region == "tw" || region == "hk" || region == "mo" || region == "hant");
}

}  // namespace

LanguageSources LanguageSources::FromEnvironment() {
  return {.language = Env("LANGUAGE"), .lcAll = Env("LC_ALL"), .lcMessages = Env("LC_MESSAGES"), .lang = Env("LANG")};
}

// Returns the code as `available` spells it, or nothing for a malformed or unmatched value. For
// example, "pt_BR.UTF-8" is cut to "pt_br", which finds "pt_BR" if listed, else "pt".
std::optional<std::string> MatchLanguage(std::string_view value, const std::vector<std::string>& available) {
  // ll[_CC][.codeset][@modifier]; a browser's tag writes ll-CC (or ll-Script-CC).
  const std::size_t cut = value.find_first_of(".@");
  std::string tag = Lower(value.substr(0, cut));
  std::replace(tag.begin(), tag.end(), '-', '_');
  const std::size_t underscore = tag.find('_');
  const std::string language = tag.substr(0, underscore);
  std::string region = underscore == std::string::npos ? "" : tag.substr(underscore + 1);
  // With a script in the middle, the part after it is the region: "zh-Hant-TW" gives "tw". A
  // script alone stays as the region, which is why OtherScript also knows "hant".
  if (const std::size_t more = region.find('_'); more != std::string::npos) region = region.substr(more + 1);
  // The length check also turns away "C" and "POSIX", which are locales but not languages.
  if (!IsLetters(language) || language.size() < 2 || language.size() > 3) return std::nullopt;
  if (!region.empty() && !std::all_of(region.begin(), region.end(),
                                      [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
    return std::nullopt;
  }
  // English needs no entry in `available`, and its region is dropped: "en_GB" gives "en".
  if (language == "en") return "en";
  if (OtherScript(language, region)) return std::nullopt;
  // The same language and region first, then any catalog of the language.
  for (const std::string& code : available) {
    if (Lower(code) == language + (region.empty() ? "" : "_" + region)) return code;
  }
  for (const std::string& code : available) {
    if (Lower(code.substr(0, code.find('_'))) == language) return code;
  }
  return std::nullopt;
}

std::string ChooseLanguage(const LanguageSources& sources, std::string_view setting,
                           const std::vector<std::string>& available, Log& log) {
  if (!setting.empty()) {
    if (std::optional<std::string> chosen = MatchLanguage(setting, available)) return *chosen;
    log.Error("Language: the setting \"" + std::string(setting) + "\" names no language of the game; " +
              "following the system");
  }
  // The first variable that is not empty decides alone: with LC_ALL set, LANG is not tried even if
  // LC_ALL finds no match.
  const std::string& locale = !sources.lcAll.empty()        ? sources.lcAll
                              : !sources.lcMessages.empty() ? sources.lcMessages
                                                            : sources.lang;
  const bool plainC = locale == "C" || locale == "POSIX" || locale.starts_with("C.");
  // LANGUAGE's list is the player's explicit wish: it counts under the C locale too (where gettext
  // would pass over it), as containers and bare sessions set LANG=C.UTF-8.
  if (!sources.language.empty()) {
    std::string_view list = sources.language;
    // An empty entry, as in "de::fr", matches nothing and is skipped. Each round drops one entry
    // with its colon, so the loop ends.
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (std::optional<std::string> chosen = MatchLanguage(list.substr(0, colon), available)) return *chosen;
      list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
  }
  // A plain C locale states no language, so English follows without an error line, even after a
  // LANGUAGE list that matched nothing.
  if (plainC) return "en";
  if (std::optional<std::string> chosen = MatchLanguage(locale, available)) return *chosen;
  // Nothing was asked for at all, so there is nothing to report.
  if (locale.empty() && sources.language.empty()) return "en";
  const std::string localeSaid = !sources.lcAll.empty()        ? "LC_ALL=" + sources.lcAll
                                  : !sources.lcMessages.empty() ? "LC_MESSAGES=" + sources.lcMessages
                                  : !sources.lang.empty()       ? "LANG=" + sources.lang
                                                                : "";
  const std::string listSaid = sources.language.empty() ? "" : "LANGUAGE=" + sources.language;
  log.Error("Language: the game has no catalog for " + listSaid +
            (listSaid.empty() || localeSaid.empty() ? "" : " nor ") + localeSaid + "; playing in English");
  return "en";
}

// Tests only the prefix, so codes with a region such as "zh_CN" count too; the code must be in
// lower case at its start.
bool NeedsCjkFace(std::string_view language) {
  return language.starts_with("ja") || language.starts_with("ko") || language.starts_with("zh");
}

}  // namespace twinpath
