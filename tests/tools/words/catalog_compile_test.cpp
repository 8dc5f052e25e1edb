// The catalog compiler: PO files read as translators' tools write them, checked against the
// template, and the game's catalogs as they are in po/.
#include "catalog_compile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "named_case.h"
#include "platform/language_names.h"
#include "platform/words.h"
#include "po_file.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// On a parse error the expectation records the message and an empty file is returned, so the
// caller's own checks still run.
PoFile Parse(const std::string& text) {
  std::string error;
  std::optional<PoFile> file = ParsePo(text, error);
  EXPECT_TRUE(file.has_value()) << error;
  return file.value_or(PoFile{});
}

// Three entries count towards a catalog's total; the header, the entry with the empty msgid, does
// not.
const char* const kTemplate = R"(# template
msgid ""
msgstr ""
"Language: \n"

#: here
msgid "Level {n}"
msgstr ""

msgid "Hint"
msgstr ""

msgid "{n} shuffle"
msgid_plural "{n} shuffles"
msgstr[0] ""
msgstr[1] ""
)";

// Builds the header entry with the given plural rule. The doubled backslashes leave \n as an
// escape in the PO text for the parser to decode, and the closing blank line lets a test append
// its entries directly.
std::string Header(const std::string& plural) {
  return "msgid \"\"\nmsgstr \"\"\n\"Language: xx\\n\"\n\"Plural-Forms: " + plural +
         "\\n\"\n\"X-Number-Grouping: nbsp\\n\"\n\n";
}

// An empty first string followed by quoted lines is one joined text, with escapes decoded: "one\n"
// and "two" give two lines. The fuzzy flag holds for the entry after it only, so the second entry
// must not inherit it. The header is kept apart, leaving two entries.
TEST(PoFile, ReadsContinuedStringsEscapesPluralsAndFlags) {
  const PoFile file = Parse(Header("nplurals=2; plural=(n != 1);") +
                            "#, fuzzy\nmsgid \"a \\\"b\\\"\"\nmsgstr \"\"\n\"one\\n\"\n\"two\"\n\n"
                            "msgid \"x\"\nmsgid_plural \"xs\"\nmsgstr[0] \"y\"\nmsgstr[1] \"ys\"\n");
  // Asserted because the entries are indexed below.
  ASSERT_EQ(file.entries.size(), 2u);
  EXPECT_EQ(file.header.at("Language"), "xx");
  EXPECT_EQ(file.entries[0].msgid, "a \"b\"");
  EXPECT_EQ(file.entries[0].msgstr, std::vector<std::string>{"one\ntwo"});
  EXPECT_TRUE(file.entries[0].fuzzy);
  EXPECT_EQ(file.entries[1].msgidPlural, "xs");
  EXPECT_EQ(file.entries[1].msgstr, (std::vector<std::string>{"y", "ys"}));
  EXPECT_FALSE(file.entries[1].fuzzy);
}

// The last field is a piece of the expected message, so the rest of its wording may change without
// breaking the case.
struct BrokenPo {
  const char* name;
  const char* text;
  const char* says;
};

class PoFileRefuses : public ::testing::TestWithParam<BrokenPo> {};

TEST_P(PoFileRefuses, WithTheLineAndTheFault) {
  std::string error;
  EXPECT_FALSE(ParsePo(GetParam().text, error).has_value());
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// In NoMsgstr a new msgid starts before the first has its msgstr. In FormsOutOfOrder the forms
// begin at 1 with no form 0. Context has an otherwise whole entry, so msgctxt alone causes the
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoFileRefuses,
    ::testing::Values(BrokenPo{"Unquoted", "msgid Level\nmsgstr \"\"\n", "line 1"},
                      BrokenPo{"UnknownEscape", "msgid \"a\\q\"\nmsgstr \"\"\n", "escape"},
                      BrokenPo{"NoMsgstr", "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"\"\n", "has no msgstr"},
                      BrokenPo{"FormsOutOfOrder", "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"\"\n", "out of order"},
                      BrokenPo{"Context", "msgctxt \"menu\"\nmsgid \"a\"\nmsgstr \"\"\n", "msgctxt"},
                      BrokenPo{"StrayContinuation", "\"a\"\n", "continues nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fuzzy "Hint" counts in the total but not as translated, hence 2 of 3, and it is no problem
// either: an unfinished catalog still compiles.
TEST(CompileCatalog, KeepsTranslationsAndLeavesOutEmptyAndFuzzyOnes) {
  const CompiledCatalog catalog = CompileCatalog(
      Parse(kTemplate), Parse(Header("nplurals=3; plural=(n==1 ? 0 : n<5 ? 1 : 2);") +
                              "msgid \"Level {n}\"\nmsgstr \"Poziom {n}\"\n\n"
                              "#, fuzzy\nmsgid \"Hint\"\nmsgstr \"Rada\"\n\n"
                              "msgid \"{n} shuffle\"\nmsgid_plural \"{n} shuffles\"\n"
                              "msgstr[0] \"{n} tasowanie\"\nmsgstr[1] \"{n} tasowania\"\nmsgstr[2] \"{n} tasowań\"\n"));
  // The streamed part is evaluated only when the expectation fails, so front() is not reached on
  // an empty list.
  EXPECT_TRUE(catalog.problems.empty()) << catalog.problems.front();
  EXPECT_EQ(catalog.translated, 2);
  EXPECT_EQ(catalog.total, 3);
  EXPECT_EQ(catalog.table.language, "xx");
  // The header names the mark as "nbsp"; the table holds the character itself.
  EXPECT_EQ(catalog.table.grouping, "\u00A0");
  EXPECT_EQ(catalog.table.texts.count("Hint"), 0u) << "a fuzzy translation is not used";
  std::string error;
  const std::optional<Words> words = Words::FromTable(catalog.table, error);
  ASSERT_TRUE(words.has_value()) << error;
  // Three forms run through the compiled rule: 3 is not 1 but is below 5, so form 1; 7 fails both
  // tests, so form 2.
  EXPECT_EQ(words->SayCount("{n} shuffle", "{n} shuffles", 3), "3 tasowania");
  EXPECT_EQ(words->SayCount("{n} shuffle", "{n} shuffles", 7), "7 tasowań");
  // Left out of the table, the text falls back to its English source.
  EXPECT_EQ(words->Say("Hint"), "Hint");
}

struct BadTranslation {
  const char* name;
  const char* entries;
  const char* says;
};

class CompileCatalogRefuses : public ::testing::TestWithParam<BadTranslation> {};

// The header is valid and untranslated template entries raise no problem, so the first problem
// comes from the case's own entry.
TEST_P(CompileCatalogRefuses, TheEntry) {
  const CompiledCatalog catalog =
      CompileCatalog(Parse(kTemplate), Parse(Header("nplurals=2; plural=(n != 1);") + GetParam().entries));
  ASSERT_FALSE(catalog.problems.empty());
  EXPECT_NE(catalog.problems.front().find(GetParam().says), std::string::npos) << catalog.problems.front();
}

// A translation must use the same slots as its source, so renaming {n} is refused just like
// dropping it. TooFewForms gives one form where the header declares two.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompileCatalogRefuses,
    ::testing::Values(BadTranslation{"NotInTheTemplate", "msgid \"Hints\"\nmsgstr \"Tipps\"\n", "not in the template"},
                      BadTranslation{"SlotRenamed", "msgid \"Level {n}\"\nmsgstr \"Level {level}\"\n", "{slots}"},
                      BadTranslation{"SlotDropped", "msgid \"Level {n}\"\nmsgstr \"Level\"\n", "{slots}"},
                      BadTranslation{"TooFewForms",
                                     "msgid \"{n} shuffle\"\nmsgid_plural \"{n} shuffles\"\nmsgstr[0] \"{n} x\"\n",
                                     "forms"},
                      BadTranslation{"TwiceTranslated",
                                     "msgid \"Hint\"\nmsgstr \"Tipp\"\n\nmsgid \"Hint\"\nmsgstr \"Rat\"\n", "twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// "!!" is no operator between two values. The fault is reported in the problem list under the
// header field's name, with no entry needed to trigger it.
TEST(CompileCatalog, RefusesAPluralRuleThatDoesNotParse) {
  const CompiledCatalog catalog = CompileCatalog(Parse(kTemplate), Parse(Header("nplurals=2; plural=(n !! 1);")));
  ASSERT_FALSE(catalog.problems.empty());
  EXPECT_NE(catalog.problems.front().find("Plural-Forms"), std::string::npos);
}

// Keys come in source order, and SayCount yields both its singular and its plural, even across a
// line break. Adjacent literals are joined as the compiler would join them. MySay must not match
// by its ending, and a variable argument has no literal to collect.
TEST(KeysInSource, FindsTheLiteralsOfEachLookup) {
  const std::string source = R"(
    words.Say("Level {n}", {{"n", 3}});
    GameWords().SayCount("{n} shuffle",
                         "{n} shuffles", count);
    const char* tip = WordKey("Keys" " and more");
    MySay("not a key"); words.Say(variable);
  )";
  EXPECT_EQ(KeysInSource(source),
            (std::vector<std::string>{"Level {n}", "{n} shuffle", "{n} shuffles", "Keys and more"}));
}

// The game's own catalogs: each compiles without a problem against the template, every language
// translates every text, and each is a language the game can say.
TEST(GameCatalogs, EachCompilesCompleteAgainstTheTemplate) {
  const std::filesystem::path dir = TWINPATH_PO_DIR;
  // Reads a whole file as it is; one that cannot be opened reads as an empty string.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const PoFile pot = Parse(read(dir / "twinpath.pot"));
  std::set<std::string> languages;
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    // Also skips the template, whose extension is .pot.
    if (file.path().extension() != ".po") continue;
    const CompiledCatalog catalog = CompileCatalog(pot, Parse(read(file.path())));
    EXPECT_TRUE(catalog.problems.empty()) << file.path() << ": " << catalog.problems.front();
    // The header's language must equal the file's name: pt_BR.po has to say pt_BR.
    EXPECT_EQ(catalog.table.language, file.path().stem().string());
    // Stricter than compiling: an empty or fuzzy entry raises no problem above but fails here.
    EXPECT_EQ(catalog.translated, catalog.total) << file.path();
    languages.insert(catalog.table.language);
    // A language without a name of its own goes by its code, so equality means the name is
    // missing.
    EXPECT_NE(LanguageName(catalog.table.language), catalog.table.language) << "the picker needs its name";
  }
  // The exact set catches a lost catalog, and an empty directory, for which the loop would check
  // nothing. Adding a language means adding its code here.
  EXPECT_EQ(languages, (std::set<std::string>{"de", "es", "fr", "it", "ja", "ko", "pl", "pt_BR", "ru", "tr", "zh_CN"}));
}

}  // namespace
}  // namespace twinpath
