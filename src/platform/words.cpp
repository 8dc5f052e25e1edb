/*
 * Finds the text for an English source string, picks the plural form where there is one, and fills
 * the slots. A text that is absent or empty in the catalog falls back to the English, which the
 * test language accents and brackets on the way out. Both lookups end in the same slot filling,
 * which writes numbers with the language's own grouping. The table, rule and test-language flag
 * are set when an object is built, and the const methods here only read them.
 */
#include "platform/words.h"

#include <cstdint>
#include <string>

namespace twinpath {

namespace {

// The test language's letters: each ASCII letter becomes an accented one of about its width.
std::string_view Accented(char c) {
  // In alphabet order, since a letter's distance from 'a' is its index. The entries are strings
  // because an accented letter takes more than one byte in UTF-8.
  static constexpr std::string_view kLower[] = {"á", "ƀ", "ç", "đ", "é", "ƒ", "ĝ", "ĥ", "í", "ĵ", "ķ", "ĺ", "ɱ",
                                                "ñ", "ó", "þ", "ǫ", "ŕ", "š", "ţ", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};
  static constexpr std::string_view kUpper[] = {"Á", "Ɓ", "Ç", "Đ", "É", "Ƒ", "Ĝ", "Ĥ", "Í", "Ĵ", "Ķ", "Ĺ", "Ṁ",
                                                "Ñ", "Ó", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Ú", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
  if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
  return {};
}

// Letters outside the slots are accented; the text grows by a third, as many languages' do.
std::string PseudoText(std::string_view text) {
  std::string out = "[";
  int letters = 0;
  bool inSlot = false;
  for (char c : text) {
    // Slot names must stay as they are, or the lookup by name in Fill would miss them. "Level {n}"
    // becomes "[Ĺéṽéĺ {n}~~]".
    if (c == '{') inSlot = true;
    if (c == '}') inSlot = false;
    const std::string_view accented = inSlot ? std::string_view{} : Accented(c);
    if (accented.empty()) {
      out.push_back(c);
    } else {
      out += accented;
      ++letters;
    }
  }
  // A third, rounded up: five letters add (5 + 2) / 3 = 2 tildes, no letters add none.
  out.append(static_cast<std::size_t>((letters + 2) / 3), '~');
  out.push_back(']');
  return out;
}

}  // namespace

WordTable Words::EnglishTable() {
  WordTable table;
  table.language = std::string(kEnglish);
  return table;
}

std::optional<Words> Words::FromTable(WordTable table, std::string& error) {
  // Parsed before the table is moved from, and a failure leaves no half-built Words.
  std::optional<PluralRule> rule = PluralRule::Parse(table.pluralForms, error);
  if (!rule) return std::nullopt;
  Words words;
  words.table_ = std::move(table);
  words.rule_ = *rule;
  return words;
}

Words Words::Pseudo() {
  // The texts stay empty, so each lookup misses and the English goes through Shown.
  Words words;
  words.table_.language = std::string(kPseudo);
  words.table_.grouping = "'";
  words.table_.decimalPoint = ",";
  words.table_.dateForm = "{dd}/{mm}/{yyyy}";
  words.pseudo_ = true;
  return words;
}

std::string Words::Shown(std::string_view text) const { return pseudo_ ? PseudoText(text) : std::string(text); }

std::string Words::Fill(std::string_view pattern, std::initializer_list<TextArg> args, const long long* count) const {
  // Holds the one formatted number the lambda points to. The next number slot overwrites it, so a
  // returned pointer is good only until then.
  std::string scratch;
  return FillSlots(pattern, [&](std::string_view name) -> const std::string* {
    for (const TextArg& arg : args) {
      if (arg.name != name) continue;
      if (const long long* number = std::get_if<long long>(&arg.value)) {
        scratch = Number(*number);
        return &scratch;
      }
      return &std::get<std::string>(arg.value);
    }
    // Reached only when no argument has the name, which is how an `n` in args overrides the count.
    if (count != nullptr && name == "n") {
      scratch = Number(*count);
      return &scratch;
    }
    return nullptr;
  });
}

std::string Words::Say(std::string_view msgid, std::initializer_list<TextArg> args) const {
  const auto found = table_.texts.find(msgid);
  // An empty first form counts as untranslated, so the English is said instead of nothing.
  if (found != table_.texts.end() && !found->second.front().empty()) return Fill(found->second.front(), args, nullptr);
  return Fill(Shown(msgid), args, nullptr);
}

std::string Words::SayCount(std::string_view singular, std::string_view plural, long long count,
                            std::initializer_list<TextArg> args) const {
  // Negated as unsigned, because the lowest long long has no positive counterpart. The form goes
  // by magnitude, so -1 takes the singular, while the slot still shows the signed count.
  const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const auto found = table_.texts.find(singular);
  if (found != table_.texts.end()) {
    const auto form = static_cast<std::size_t>(rule_.FormFor(magnitude));
    // The rule may name a form the entry lacks or leaves empty; both fall back to English.
    if (form < found->second.size() && !found->second[form].empty()) return Fill(found->second[form], args, &count);
  }
  return Fill(Shown(magnitude == 1 ? singular : plural), args, &count);
}

std::string Words::Number(long long value) const {
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  constexpr std::size_t kGroupedFrom = 5;
  std::string out = value < 0 ? "-" : "";
  if (table_.grouping.empty() || digits.size() < kGroupedFrom) return out + digits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // With "." as grouping, 12345 gets its separator before the 3, where three digits remain:
    // "12.345". The test on i keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += table_.grouping;
    out.push_back(digits[i]);
  }
  return out;
}

std::string Words::Date(std::string_view isoDate) const {
  const auto digits = [&isoDate](std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
      if (isoDate[i] < '0' || isoDate[i] > '9') return false;
    }
    return true;
  };
  // The length is tested first, since the indexing after it relies on ten characters.
  if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-' || !digits(0, 4) || !digits(5, 2) ||
      !digits(8, 2)) {
    return std::string(isoDate);
  }
  const std::string year(isoDate.substr(0, 4));
  const std::string month(isoDate.substr(5, 2));
  const std::string day(isoDate.substr(8, 2));
  // Without the leading zero, for languages that write "25. 12. 2026" or "2026年12月25日".
  const std::string monthShort = month[0] == '0' ? month.substr(1) : month;
  const std::string dayShort = day[0] == '0' ? day.substr(1) : day;
  return FillSlots(table_.dateForm, [&](std::string_view name) -> const std::string* {
    if (name == "yyyy") return &year;
    if (name == "mm") return &month;
    if (name == "dd") return &day;
    if (name == "m") return &monthShort;
    if (name == "d") return &dayShort;
    return nullptr;
  });
}

bool Words::Knows(std::string_view msgid) const {
  // Neither has catalog texts, so the lookup below would wrongly answer no.
  if (pseudo_ || table_.language == kEnglish) return true;
  const auto found = table_.texts.find(msgid);
  return found != table_.texts.end() && !found->second.front().empty();
}

}  // namespace twinpath
