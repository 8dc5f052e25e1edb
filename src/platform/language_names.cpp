/*
 * Gives each language code a display name and builds the rows of a language picker. A fixed table
 * maps known codes to names; the option list puts English first and adds a flag for whether the
 * language's script can be drawn.
 */
#include "platform/language_names.h"

#include "platform/language_choice.h"

namespace twinpath {

namespace {

struct Named {
  std::string_view code;
  std::string_view name;
};

constexpr Named kNames[] = {
    {"en", "English"},  {"de", "Deutsch"},     {"fr", "Français"}, {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
    {"it", "Italiano"}, {"pl", "Polski"},      {"ru", "Русский"},  {"tr", "Türkçe"},  {"ja", "日本語"},
    {"ko", "한국어"},   {"zh_CN", "简体中文"},
};

}  // namespace

std::string LanguageName(std::string_view code) {
  for (const Named& named : kNames) {
    if (named.code == code) return std::string(named.name);
  }
  return std::string(code);
}

std::vector<LanguageOption> LanguageOptions(const std::vector<std::string>& available, bool hasCjkFace) {
  std::vector<LanguageOption> options{{"en", LanguageName("en"), true}};
  for (const std::string& code : available) {
    // English already heads the list, so a catalog for it must not add a second row.
    if (code == "en") continue;
    options.push_back({code, LanguageName(code), hasCjkFace || !NeedsCjkFace(code)});
  }
  return options;
}

}  // namespace twinpath
