#include "frontend/store_notice_words.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"
#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct WordsCase {
  const char* name;
  StoreProblem problem;
  StoreNoticeWords words;
};

class StoreNoticeWordsTest : public ::testing::TestWithParam<WordsCase> {};

// Each problem has its own words; the place it names is shown whole on its own line, and a browser's
// storage is "this browser", never an empty name. The lines are the catalog's (the test language's
// here), the place as it is.
TEST_P(StoreNoticeWordsTest, SayWhatHappenedAndWhere) {
  const WordsCase& c = GetParam();
  HeadlessPlatform hp;
  const Words pseudo = Words::Pseudo();
  hp.UseWords(pseudo);
  const StoreNoticeWords words = WordsFor(c.problem);
  EXPECT_EQ(words.title, pseudo.Say(c.words.title));
  EXPECT_EQ(words.line, pseudo.Say(c.words.line));
  EXPECT_EQ(words.where, c.words.where);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, StoreNoticeWordsTest,
    ::testing::Values(
        WordsCase{"DamagedAndCopied",
                  {StoreProblem::Kind::UnreadableCopied, "/d/prefs.json.corrupt-20270105-000000"},
                  {"Some saved data could not be read",
                   "Everything else is kept. The damaged data was copied to",
                   "/d/prefs.json.corrupt-20270105-000000"}},
        WordsCase{"DamagedAndNotCopied",
                  {StoreProblem::Kind::UnreadableNotCopied, "twinpath.prefs"},
                  {"Some saved data could not be read",
                   "Everything else is kept. No copy could be made beside",
                   "twinpath.prefs"}},
        WordsCase{"BrowserKeepsNothing",
                  {StoreProblem::Kind::NotSaved, ""},
                  {"Progress can't be saved in this browser", "You can play on; nothing is kept after this visit.",
                   ""}},
        WordsCase{"FileCannotBeWritten",
                  {StoreProblem::Kind::NotSaved, "/ro/{where}/prefs.json"},
                  {"Progress can't be saved", "You can play on; this file cannot be written:",
                   "/ro/{where}/prefs.json"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
