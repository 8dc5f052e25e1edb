#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

// A language the settings' picker offers: its code, its name in itself ("Deutsch", "日本語"), and
// whether this machine can draw it (Japanese, Korean and Chinese need fonts-noto-cjk; the picker
// marks those it cannot, with "needs fonts-noto-cjk").
struct LanguageOption {
  std::string code;
  std::string name;
  bool drawable = true;
};

// A language's own name; the code itself for a language the game has no name for.
std::string LanguageName(std::string_view code);

// English first, then every catalog of `available` in the order of their names' codes.
std::vector<LanguageOption> LanguageOptions(const std::vector<std::string>& available, bool hasCjkFace);

}  // namespace twinpath
