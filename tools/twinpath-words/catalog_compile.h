#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/word_table.h"
#include "po_file.h"

namespace twinpath {

// A language's PO file checked against the template and made into the table the game loads.
struct CompiledCatalog {
  WordTable table;
  int translated = 0;                 // entries of the template with a translation
  int total = 0;                      // entries of the template
  std::vector<std::string> problems;  // any one fails the build
};

// Problems: no Language or a Plural-Forms that does not parse; an entry the template lacks (or has
// twice); a plural with another number of forms than the rule's; a translation whose "{slots}"
// differ from the English text's. An empty or fuzzy translation is left out: the game says it in
// English. The header's X-Number-Grouping, X-Decimal-Point and X-Date-Form give the number and
// date forms.
CompiledCatalog CompileCatalog(const PoFile& templateFile, const PoFile& translation);

// The texts named in C++ source: the string literal arguments of Say("..."), SayCount("...", "...")
// and WordKey("..."), adjacent literals joined.
std::vector<std::string> KeysInSource(std::string_view source);

}  // namespace twinpath
