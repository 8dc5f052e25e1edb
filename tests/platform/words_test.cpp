// The words service: lookups by English source text, named slots, plural forms, numbers and dates in
// the language's form, and the compiled table's file form.
#include "platform/words.h"

#include <gtest/gtest.h>

#include "named_case.h"
#include "platform/headless/memory_log.h"
#include "platform/language_choice.h"
#include "platform/language_names.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// The shared fixture. Texts are keyed by the English singular, and each holds its forms in plural
// index order: the rule gives 0 for n = 1 and 1 for other counts. "{n} shuffle" repeats one text
// because both forms read the same but two are declared.
WordTable German() {
  WordTable table;
  table.language = "de";
  table.pluralForms = "nplurals=2; plural=(n != 1);";
  table.grouping = ".";
  table.decimalPoint = ",";
  table.dateForm = "{dd}.{mm}.{yyyy}";
  table.texts["Level {n}: {rule}"] = {"Level {n}: {rule}"};
  table.texts["tiles slide up"] = {"alles rutscht hoch"};
  table.texts["{n} shuffle"] = {"{n}-mal gemischt", "{n}-mal gemischt"};
  table.texts["{n} hint"] = {"ein Tipp", "{n} Tipps"};
  return table;
}

// When the table is refused, the expectation records the reason and the caller gets default Words,
// which speak English, so the test fails by comparison instead of reading an empty optional.
Words Must(WordTable table) {
  std::string error;
  std::optional<Words> words = Words::FromTable(std::move(table), error);
  EXPECT_TRUE(words.has_value()) << error;
  return words.value_or(Words());
}

TEST(Words, SaysTheCatalogsTextWithItsSlotsFilled) {
  const Words words = Must(German());
  EXPECT_EQ(words.language(), "de");
  // The inner Say runs first, and its German result fills {rule} as a plain string; the other slot
  // takes a number.
  EXPECT_EQ(words.Say("Level {n}: {rule}", {{"n", 3}, {"rule", words.Say("tiles slide up")}}),
            "Level 3: alles rutscht hoch");
  // 1 != 1 is false, so form 0 is taken, and that form need not contain {n}.
  EXPECT_EQ(words.SayCount("{n} hint", "{n} hints", 1), "ein Tipp");
  // 12345 selects form 1, and the count is written with the table's grouping mark.
  EXPECT_EQ(words.SayCount("{n} hint", "{n} hints", 12345), "12.345 Tipps");
  EXPECT_TRUE(words.Knows("tiles slide up"));
  // What the catalog lacks is said in English.
  EXPECT_FALSE(words.Knows("Hint"));
  EXPECT_EQ(words.Say("Hint"), "Hint");
  // For a missing key the count chooses between the two English texts passed in, here the
  // singular.
  EXPECT_EQ(words.SayCount("{n} undo", "{n} undos", 1), "1 undo");
}

// Default Words hold no table, so numbers get no grouping, zero takes the plural and a date stays
// in its ISO form.
TEST(Words, EnglishIsTheSourceTextAndWritesNumbersPlainly) {
  const Words english;
  EXPECT_EQ(english.Say("Level {n}", {{"n", 7}}), "Level 7");
  EXPECT_EQ(english.Say("Score: {score}", {{"score", 123456}}), "Score: 123456");
  EXPECT_EQ(english.Say("Score: {score}", {{"score", -20}}), "Score: -20");
  EXPECT_EQ(english.SayCount("{n} shuffle", "{n} shuffles", 1), "1 shuffle");
  EXPECT_EQ(english.SayCount("{n} shuffle", "{n} shuffles", 0), "0 shuffles");
  EXPECT_EQ(english.Date("2026-12-25"), "2026-12-25");
}

// The name becomes the suffix of the generated test, so in each of these case structs it must be
// unique and made of letters and digits.
struct SlotCase {
  const char* name;
  const char* pattern;
  const char* filled;
};

class SlotsOf : public ::testing::TestWithParam<SlotCase> {};

// Each pattern gets the same two slots. Default Words have no entry for it, so the pattern itself
// is the text being filled.
TEST_P(SlotsOf, AreFilledByNameAndTheRestKept) {
  EXPECT_EQ(Words().Say(GetParam().pattern, {{"n", 4}, {"who", "Ann"}}), GetParam().filled);
}

// A doubled opening brace becomes one literal brace and the scan goes on behind it: "{{n}}" gives
// "{n}}", with both closing braces kept. Blanks or a minus sign between braces mean it is no slot,
// and such text stays as written.
INSTANTIATE_TEST_SUITE_P(Patterns, SlotsOf,
                         ::testing::Values(SlotCase{"Two", "{who} has {n}", "Ann has 4"},
                                           SlotCase{"Repeated", "{n}+{n}", "4+4"},
                                           SlotCase{"Unknown", "{nobody} {n}", "{nobody} 4"},
                                           SlotCase{"DoubledBrace", "{{n}} {n}", "{n}} 4"},
                                           SlotCase{"NotAName", "{ n } {n-1}", "{ n } {n-1}"},
                                           SlotCase{"Unclosed", "{n", "{n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
  const char* name;
  const char* form;
  const char* iso;
  const char* shown;
};

class DateIn : public ::testing::TestWithParam<DateCase> {};

// Only the date form differs from the German fixture, so a failure points at the form or at the
// date's parsing.
TEST_P(DateIn, IsWrittenInTheLanguagesForm) {
  WordTable table = German();
  table.dateForm = GetParam().form;
  EXPECT_EQ(Must(table).Date(GetParam().iso), GetParam().shown);
}

// {dd} and {mm} keep two digits while {d} and {m} drop the leading zero: 2026-03-05 gives "05.03."
// or "3. 5.". A date not written with full digits, such as 2026-03-5, comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Forms, DateIn,
                         ::testing::Values(DateCase{"German", "{dd}.{mm}.{yyyy}", "2026-03-05", "05.03.2026"},
                                           DateCase{"Korean", "{yyyy}. {m}. {d}.", "2026-03-05", "2026. 3. 5."},
                                           DateCase{"NotADate", "{dd}.{mm}.{yyyy}", "yesterday", "yesterday"},
                                           DateCase{"CutShort", "{dd}.{mm}.{yyyy}", "2026-03-5", "2026-03-5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The altered letters are not spelled out here. The test checks only that the English word is
// gone, that brackets surround the text, and that the slot's number survives with its own grouping
// mark.
TEST(Words, TheTestLanguageChangesEveryTextButItsSlots) {
  const Words pseudo = Words::Pseudo();
  const std::string level = pseudo.Say("Level {n}", {{"n", 12345}});
  EXPECT_NE(level.find("12'345"), std::string::npos) << level;
  EXPECT_EQ(level.find("Level"), std::string::npos) << level;
  EXPECT_EQ(level.front(), '[');
  EXPECT_EQ(level.back(), ']');
  // Plural choice follows English: 1 must give the same text as saying the singular source, 5 the
  // same as the plural source.
  EXPECT_EQ(pseudo.SayCount("{n} file", "{n} files", 1), pseudo.Say("{n} file", {{"n", 1}}));
  EXPECT_EQ(pseudo.SayCount("{n} file", "{n} files", 5), pseudo.Say("{n} files", {{"n", 5}}));
  EXPECT_NE(pseudo.Say("{n} files", {{"n", 5}}).find("5"), std::string::npos);
  EXPECT_EQ(pseudo.Date("2026-12-25"), "25/12/2026");
}

TEST(WordTable, ComesBackFromItsFileAsItWent) {
  const WordTable table = German();
  std::string error;
  // The assertion below must come before the dereference, since decoding returns an empty optional
  // on failure.
  const std::optional<WordTable> back = DecodeWordTable(EncodeWordTable(table), error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, table);
}

TEST(WordTable, RefusesAFileCutAnywhereOrWithBytesAfterIt) {
  const std::string bytes = EncodeWordTable(German());
  // Tries each proper prefix, from the empty file to one byte short, so no cut may look like a
  // complete table.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // Declared inside the loop so that a message left by an earlier size cannot satisfy the check
    // for this one.
    std::string error;
    EXPECT_FALSE(DecodeWordTable(std::string_view(bytes).substr(0, size), error).has_value()) << size;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // One extra byte after a complete table must be refused too, with a message that tells this
  // apart from a cut.
  EXPECT_FALSE(DecodeWordTable(bytes + "x", error).has_value());
  EXPECT_NE(error.find("after the last entry"), std::string::npos) << error;
}

TEST(Words, RefusesATableWhosePluralRuleDoesNotParse) {
  WordTable table = German();
  // The plus has no right operand. The rule must be refused when the Words are built, not at the
  // first count.
  table.pluralForms = "nplurals=2; plural=n +;";
  std::string error;
  EXPECT_FALSE(Words::FromTable(table, error).has_value());
  EXPECT_FALSE(error.empty());
}

// English is not listed, as it needs no catalog; it is still matched below.
const std::vector<std::string> kAvailable = {"de", "fr", "pt_BR", "zh_CN"};

struct LocaleCase {
  const char* name;
  const char* value;
  const char* language;  // "" for none
};

class LocaleValue : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleValue, NamesItsCatalog) {
  const std::optional<std::string> found = MatchLanguage(GetParam().value, kAvailable);
  // value_or turns "no match" into the empty string, which is how the cases write it.
  EXPECT_EQ(found.value_or(""), GetParam().language);
}

// Codeset and modifier are ignored, and a region without its own catalog falls back to the same
// language: pt_PT finds pt_BR. Chinese is the exception, since script matters: zh_SG finds zh_CN,
// but zh_TW and zh-Hant-HK find nothing.
INSTANTIATE_TEST_SUITE_P(
    Values, LocaleValue,
    ::testing::Values(LocaleCase{"Plain", "de", "de"}, LocaleCase{"RegionCodesetModifier", "de_AT.UTF-8@euro", "de"},
                      LocaleCase{"OtherRegion", "pt_PT.UTF-8", "pt_BR"}, LocaleCase{"BrowserTag", "zh-CN", "zh_CN"},
                      LocaleCase{"Singapore", "zh_SG", "zh_CN"}, LocaleCase{"TraditionalScript", "zh_TW.UTF-8", ""},
                      LocaleCase{"TraditionalTag", "zh-Hant-HK", ""}, LocaleCase{"English", "en_GB.UTF-8", "en"},
                      LocaleCase{"NotOurs", "xx_YY", ""}, LocaleCase{"Broken", "d$e", ""}, LocaleCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// As the case names show, the four sources are, in order, the language list, LC_ALL, LC_MESSAGES
// and LANG.
struct ChoiceCase {
  const char* name;
  LanguageSources sources;
  const char* setting;
  const char* language;
  int logLines;
};

class LanguageChosen : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChosen, FromTheSettingTheListAndTheLocale) {
  MemoryLog log;
  EXPECT_EQ(ChooseLanguage(GetParam().sources, GetParam().setting, kAvailable, log), GetParam().language);
  // Must follow the call above, which fills the log; the count tells a quiet default from a
  // reported fallback.
  EXPECT_EQ(static_cast<int>(log.errors().size()), GetParam().logLines);
}

// The setting wins, then the first known entry of the list, then LC_ALL, LC_MESSAGES and LANG.
// Unknown list entries such as sv are passed over without a log line. A C locale means English
// quietly, while xx_YY gives English with one line; a broken setting also logs one line, then the
// system's sources decide.
INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageChosen,
    ::testing::Values(ChoiceCase{"NothingSet", {"", "", "", ""}, "", "en", 0},
                      ChoiceCase{"Lang", {"", "", "", "fr_FR.UTF-8"}, "", "fr", 0},
                      ChoiceCase{"LcAllOverLang", {"", "de_DE.UTF-8", "", "fr_FR.UTF-8"}, "", "de", 0},
                      ChoiceCase{"LcMessagesOverLang", {"", "", "de_DE", "fr_FR"}, "", "de", 0},
                      ChoiceCase{"ListFirstItKnows", {"sv:pt_BR:de", "", "", "fr_FR.UTF-8"}, "", "pt_BR", 0},
                      ChoiceCase{"ListWithoutLocale", {"de", "", "", ""}, "", "de", 0},
                      ChoiceCase{"ListCountsUnderC", {"de", "", "", "C.UTF-8"}, "", "de", 0},
                      ChoiceCase{"PlainC", {"", "", "", "C.UTF-8"}, "", "en", 0},
                      ChoiceCase{"SettingOverAll", {"de", "", "", "de_DE"}, "zh_CN", "zh_CN", 0},
                      ChoiceCase{"SettingEnglish", {"", "", "", "de_DE"}, "en", "en", 0},
                      ChoiceCase{"UnknownLocale", {"", "", "", "xx_YY.UTF-8"}, "", "en", 1},
                      ChoiceCase{"BrokenSettingFollowsTheSystem", {"", "", "", "fr_FR"}, "klingon!", "fr", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath

namespace twinpath {
namespace {

TEST(LanguageOptions, NameEachLanguageInItselfAndMarkThoseWithoutAFont) {
  const std::vector<LanguageOption> options = LanguageOptions({"de", "ja", "xx"}, false);
  // English is put in front of the given codes, so three codes make four options. Asserted because
  // the indexes below depend on it.
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0].code, "en");
  EXPECT_EQ(options[1].name, "Deutsch");
  // The false argument says there is no font for languages such as Japanese; German does not
  // depend on it.
  EXPECT_TRUE(options[1].drawable);
  EXPECT_EQ(options[2].name, "日本語");
  EXPECT_FALSE(options[2].drawable) << "Japanese without fonts-noto-cjk";
  EXPECT_EQ(options[3].name, "xx") << "a catalog the game has no name for goes by its code";
  EXPECT_TRUE(LanguageOptions({"ja"}, true)[1].drawable);
}

}  // namespace
}  // namespace twinpath
