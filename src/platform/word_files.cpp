/*
 * Lists the language codes that have a word catalog in a folder, and loads one catalog by its
 * code.
 */
#include "platform/word_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace twinpath {

std::vector<std::string> WordCatalogsIn(const std::filesystem::path& dir) {
  std::vector<std::string> codes;
  std::error_code ec;
  // With the error code nothing is thrown here: a missing folder gives an empty list.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == kWordFileExtension) codes.push_back(it->path().stem().string());
  }
  // A folder's own order is unspecified; sorting makes the list the same each time.
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::optional<Words> LoadWords(const std::filesystem::path& dir, const std::string& code, Log& log) {
  // English needs no file.
  if (code == Words::kEnglish) return Words();
  const std::filesystem::path file = dir / (code + kWordFileExtension);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.Error("Language " + code + ": no catalog " + file.string() + "; playing in English");
    return std::nullopt;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  // Either step may fail and give its reason in `error`; the caller then gets nullopt, not English
  // words.
  std::optional<WordTable> table = DecodeWordTable(bytes, error);
  std::optional<Words> words = table ? Words::FromTable(std::move(*table), error) : std::nullopt;
  if (!words)
    log.Error("Language " + code + ": the catalog " + file.string() + " is refused (" + error +
              "); playing in English");
  return words;
}

}  // namespace twinpath
