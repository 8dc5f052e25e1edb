/*
 * Checks one language's parsed PO file against the template and fills a word table from the
 * entries that pass; separately, it scans C++ source for the literals handed to the word
 * functions. CompileCatalog reads the header, indexes the template by msgid, then takes the
 * translation's entries in turn. Problems are collected instead of ending the run, so the table
 * may be partial and the caller must look at `problems` before using it. KeysInSource relies on
 * Literal, which moves the caller's position past what it read.
 */
#include "catalog_compile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "platform/plural_rule.h"
#include "platform/text_args.h"

namespace twinpath {

namespace {

// As a set, so a translation may reorder the slots or repeat one and still compare equal.
std::set<std::string> Slots(std::string_view text) {
  const std::vector<std::string> names = SlotNames(text);
  return {names.begin(), names.end()};
}

// The fallback serves only a missing header; one that is present but empty yields the empty value.
std::string Field(const PoFile& file, const std::string& name, std::string fallback) {
  const auto found = file.header.find(name);
  return found != file.header.end() ? found->second : fallback;
}

// The C++ string literal at `pos` ("..." with escapes; adjacent literals joined), or none.
std::optional<std::string> Literal(std::string_view source, std::size_t& pos) {
  // Runs before the first literal and after each one, so on success `pos` rests on the next
  // character that is not white space, and `"one " "two"` reads as `one two`.
  const auto skipSpace = [&] {
    while (pos < source.size() &&
           (source[pos] == ' ' || source[pos] == '\n' || source[pos] == '\t' || source[pos] == '\r')) {
      ++pos;
    }
  };
  skipSpace();
  if (pos >= source.size() || source[pos] != '"') return std::nullopt;
  std::string out;
  while (pos < source.size() && source[pos] == '"') {
    ++pos;
    while (pos < source.size() && source[pos] != '"') {
      // Taking the escaped character here keeps `\"` from ending the literal; apart from \n and
      // \t, it stands for itself.
      if (source[pos] == '\\' && pos + 1 < source.size()) {
        const char c = source[++pos];
        out.push_back(c == 'n' ? '\n' : c == 't' ? '\t' : c);
      } else {
        out.push_back(source[pos]);
      }
      ++pos;
    }
    ++pos;
    skipSpace();
  }
  return out;
}

}  // namespace

CompiledCatalog CompileCatalog(const PoFile& templateFile, const PoFile& translation) {
  CompiledCatalog out;
  WordTable& table = out.table;
  table.language = Field(translation, "Language", "");
  table.pluralForms = Field(translation, "Plural-Forms", "");
  table.grouping = Field(translation, "X-Number-Grouping", "");
  table.decimalPoint = Field(translation, "X-Decimal-Point", ".");
  table.dateForm = Field(translation, "X-Date-Form", "{yyyy}-{mm}-{dd}");
  // A header cannot hold a space at the end of a value: "nbsp" and "space" name the two used.
  if (table.grouping == "nbsp") table.grouping = "\u00A0";
  if (table.grouping == "narrow-nbsp") table.grouping = "\u202F";
  if (table.language.empty()) out.problems.push_back("the header has no Language");
  std::string error;
  // A rule that fails to parse does not stop the run: the entries are still checked, only without
  // the count of plural forms.
  const std::optional<PluralRule> rule = PluralRule::Parse(table.pluralForms, error);
  if (!rule) out.problems.push_back("Plural-Forms: " + error);

  // Points into templateFile, which outlives the map. Of a repeated msgid the first entry stays,
  // and `total` counts it once.
  std::map<std::string, const PoEntry*> known;
  for (const PoEntry& entry : templateFile.entries) {
    if (!known.emplace(entry.msgid, &entry).second)
      out.problems.push_back("the template has \"" + entry.msgid + "\" twice");
  }
  out.total = static_cast<int>(known.size());
  std::set<std::string> seen;
  for (const PoEntry& entry : translation.entries) {
    const std::string where = "line " + std::to_string(entry.line) + " \"" + entry.msgid + "\": ";
    const auto source = known.find(entry.msgid);
    if (source == known.end()) {
      out.problems.push_back(where + "not in the template");
      continue;
    }
    // Marked as seen before the checks below, so a second copy is reported even when the first was
    // fuzzy, empty or rejected.
    if (!seen.insert(entry.msgid).second) {
      out.problems.push_back(where + "translated twice");
      continue;
    }
    if (entry.msgidPlural != source->second->msgidPlural) {
      out.problems.push_back(where + "its plural differs from the template's");
      continue;
    }
    // Also true for an entry with no msgstr at all. A plural with only some forms filled is not
    // empty here and is reported by the form check below.
    const bool empty =
        std::all_of(entry.msgstr.begin(), entry.msgstr.end(), [](const std::string& s) { return s.empty(); });
    if (entry.fuzzy || empty) continue;
    if (!entry.msgidPlural.empty() && rule && static_cast<int>(entry.msgstr.size()) != rule->forms()) {
      out.problems.push_back(where + std::to_string(entry.msgstr.size()) + " forms where the rule has " +
                             std::to_string(rule->forms()));
      continue;
    }
    // The slots of both English texts together: "one hint" and "{n} hints" give {n}, so a plural's
    // form may have {n} or no slot, but not {m}.
    std::set<std::string> english = Slots(entry.msgid);
    for (const std::string& name : Slots(entry.msgidPlural)) english.insert(name);
    // One bad form drops the whole entry, but the loop goes on so that each bad form is reported.
    bool sound = true;
    for (const std::string& form : entry.msgstr) {
      const std::set<std::string> slots = Slots(form);
      // A plural's form for one may leave the count out ("one hint" for "{n} hints"); no form may add a slot.
      const bool same = entry.msgidPlural.empty()
                            ? slots == english
                            : std::includes(english.begin(), english.end(), slots.begin(), slots.end());
      if (!same || form.empty()) {
        out.problems.push_back(where + "the translation \"" + form +
                               "\" has other {slots} than the English text, or is empty");
        sound = false;
      }
    }
    if (!sound) continue;
    table.texts[entry.msgid] = entry.msgstr;
    ++out.translated;
  }
  return out;
}

std::vector<std::string> KeysInSource(std::string_view source) {
  std::vector<std::string> keys;
  // One pass per function, so the keys come grouped by call and not in source order, and a text
  // named twice is listed twice.
  for (const std::string_view call : {"Say(", "SayCount(", "WordKey("}) {
    std::size_t at = 0;
    while ((at = source.find(call, at)) != std::string_view::npos) {
      // A longer name ending the same way ("MySay(") is another function.
      const bool own =
          at == 0 || !(std::isalnum(static_cast<unsigned char>(source[at - 1])) != 0 || source[at - 1] == '_');
      std::size_t pos = at + call.size();
      // Moved on before any `continue`, or the same call would be found forever.
      at = pos;
      if (!own) continue;
      std::optional<std::string> first = Literal(source, pos);
      // A first argument that is not a literal, such as a variable, names no text to collect.
      if (!first) continue;
      keys.push_back(*first);
      // Literal has already skipped the white space, so a second argument shows as a comma right
      // at `pos`.
      if (call == "SayCount(" && pos < source.size() && source[pos] == ',') {
        ++pos;
        if (std::optional<std::string> plural = Literal(source, pos)) keys.push_back(*plural);
      }
    }
  }
  return keys;
}

}  // namespace twinpath
