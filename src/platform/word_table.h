#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

// One language's compiled catalog: its texts by English source string (the msgid; a plural entry
// holds one text per plural form) and the few facts about the language that are not words: its
// `Plural-Forms` rule, how numbers group and break, and how a date is written.
struct WordTable {
  std::string language;     // "de", "pt_BR"
  std::string pluralForms;  // "nplurals=2; plural=(n != 1);"
  std::string grouping;     // between thousands ("." in German; empty for none)
  std::string decimalPoint = ".";
  std::string dateForm = "{yyyy}-{mm}-{dd}";
  std::map<std::string, std::vector<std::string>, std::less<>> texts;

  bool operator==(const WordTable&) const = default;
};

// The compact file the game loads ("TPW1", then counted strings: the facts above and each entry's
// msgid and forms, sorted by msgid). Written by the build's catalog compiler.
std::string EncodeWordTable(const WordTable& table);
// A file that is not such a table (cut short, counts past its end, a wrong tag) is refused in `error`.
std::optional<WordTable> DecodeWordTable(std::string_view bytes, std::string& error);

}  // namespace twinpath
