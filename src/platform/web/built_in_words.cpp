/*
 * Lists the languages compiled into the page and decodes one into Words, with English answered
 * before the catalogs are searched.
 */
#include "platform/web/built_in_words.h"

#include <string_view>

namespace twinpath {

std::vector<std::string> BuiltInLanguages() {
  std::vector<std::string> codes;
  for (const BuiltInCatalog& catalog : BuiltInCatalogs()) codes.emplace_back(catalog.code);
  return codes;
}

std::optional<Words> BuiltInWords(const std::string& code, Log& log) {
  if (code == Words::kEnglish) return Words();
  for (const BuiltInCatalog& catalog : BuiltInCatalogs()) {
    if (code != catalog.code) continue;
    std::string error;
    std::optional<WordTable> table =
        DecodeWordTable(std::string_view(reinterpret_cast<const char*>(catalog.bytes), catalog.size), error);
    // A table that fails to decode skips FromTable, so `error` still holds the decoder's reason.
    // The first catalog with a matching code settles the result, even when refused.
    std::optional<Words> words = table ? Words::FromTable(std::move(*table), error) : std::nullopt;
    if (!words) log.Error("Language " + code + ": the built-in catalog is refused (" + error + "); playing in English");
    return words;
  }
  log.Error("Language " + code + ": no built-in catalog; playing in English");
  return std::nullopt;
}

}  // namespace twinpath
