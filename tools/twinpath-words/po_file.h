#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

// One entry of a gettext PO file (or of its template): the English text, its plural, and the
// translation's forms (one, or one per plural form), with its flags and where it is used.
struct PoEntry {
  std::string msgid;
  std::string msgidPlural;
  std::vector<std::string> msgstr;
  bool fuzzy = false;
  int line = 0;  // of its msgid
};

struct PoFile {
  std::vector<PoEntry> entries;               // without the header
  std::map<std::string, std::string> header;  // "Plural-Forms" -> "nplurals=2; plural=(n != 1);"
};

// The PO syntax translators' tools write: comments, msgid, msgid_plural, msgstr and msgstr[N], each
// string possibly continued over several quoted lines, with C escapes. Contexts (msgctxt) and obsolete
// entries (#~) are refused or skipped: the game names each text by its English words alone.
std::optional<PoFile> ParsePo(std::string_view text, std::string& error);

}  // namespace twinpath
