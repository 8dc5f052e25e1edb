#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/plural_rule.h"
#include "platform/text_args.h"
#include "platform/word_table.h"

namespace twinpath {

// The game's words in the player's language: every text is named by its English source string (the
// catalog's msgid) and looked up here, with named slots for numbers ("Level {n}") and plural forms
// by the language's rule. A text the catalog lacks is said in English. English itself needs no
// catalog; the made-up test language (`Pseudo`) changes every letter so that tests see the lookup.
class Words {
 public:
  static constexpr std::string_view kEnglish = "en";
  static constexpr std::string_view kPseudo = "qps";  // the usual code of a pseudo-locale

  // English.
  Words() = default;
  // A compiled catalog; one whose plural rule does not parse is refused in `error`.
  static std::optional<Words> FromTable(WordTable table, std::string& error);
  // The test language: each text bracketed, its letters accented and a third longer, slots kept;
  // numbers grouped with an apostrophe and dates written day first, so that those show too.
  static Words Pseudo();

  const std::string& language() const { return table_.language; }
  // `msgid`'s text with its slots filled.
  std::string Say(std::string_view msgid, std::initializer_list<TextArg> args = {}) const;
  // The form for `count` of a text with plural forms (English: `singular` for 1, else `plural`);
  // its slot {n} is `count`, unless `args` names n.
  std::string SayCount(std::string_view singular, std::string_view plural, long long count,
                       std::initializer_list<TextArg> args = {}) const;
  // A whole number in the language's form: five digits and more grouped by thousands ("12.345" in
  // German); English, as the game has always written them, groups none.
  std::string Number(long long value) const;
  // "2026-12-25" in the language's form ("25.12.2026"); any other text comes back as it is.
  std::string Date(std::string_view isoDate) const;
  // Whether the catalog has its own text for `msgid` (English and the test language: every one).
  bool Knows(std::string_view msgid) const;

 private:
  std::string Fill(std::string_view pattern, std::initializer_list<TextArg> args, const long long* count) const;
  std::string Shown(std::string_view text) const;

  WordTable table_ = EnglishTable();
  static WordTable EnglishTable();
  PluralRule rule_;
  bool pseudo_ = false;
};

// Marks a text kept in a table to be said later (`GameWords().Say(entry)`), so that the build's check
// finds it in the template as it finds the literals of Say.
constexpr std::string_view WordKey(std::string_view msgid) { return msgid; }

}  // namespace twinpath
