/*
 * Finds the directory of word catalogs and loads the player's language from it, falling back to a
 * default-constructed Words when the script has no font or the catalog does not load.
 */
#include "app/play/player_words.h"

#include <system_error>

#include "platform/language_choice.h"
#include "platform/word_files.h"

namespace twinpath {

std::filesystem::path FindWordsDir(const std::filesystem::path& assetsDir, const std::filesystem::path& executable) {
  std::error_code ec;
  const std::filesystem::path installed = assetsDir / "words";
  // With the error code, a path that is missing or cannot be examined counts as "no" instead of
  // throwing.
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return executable.parent_path() / "words";
}

Words PlayerWords(const std::filesystem::path& wordsDir, const Preferences& prefs, bool hasCjkFace, Log& log) {
  const std::string code = ChooseLanguage(LanguageSources::FromEnvironment(), prefs.GetString(kLanguageKey, ""),
                                          WordCatalogsIn(wordsDir), log);
  if (NeedsCjkFace(code) && !hasCjkFace) {
    log.Error("Language " + code + ": no font for its script (install fonts-noto-cjk); playing in English");
    return Words();
  }
  return LoadWords(wordsDir, code, log).value_or(Words());
}

}  // namespace twinpath
