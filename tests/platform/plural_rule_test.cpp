// Plural rules read from catalogs' Plural-Forms headers, evaluated safely.
#include "platform/plural_rule.h"

#include <gtest/gtest.h>

#include <vector>

#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// One catalog header with the counts to try on it; the name becomes part of the test's name, so it
// has to be unique and free of spaces and punctuation.
struct RuleCase {
  const char* name;
  const char* header;
  std::vector<std::pair<std::uint64_t, int>> forms;  // count, form
};

class PluralRuleOf : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PluralRuleOf, GivesEachCountItsForm) {
  std::string error;
  const std::optional<PluralRule> rule = PluralRule::Parse(GetParam().header, error);
  // Stops the test here when parsing fails, because the loop below dereferences the optional.
  ASSERT_TRUE(rule.has_value()) << error;
  for (const auto& [count, form] : GetParam().forms) EXPECT_EQ(rule->FormFor(count), form) << "n=" << count;
}

// Russian 111 ends in 1 but 111%100 is 11, so it misses form 0 and falls to 2; Polish gives 21
// form 2 because it compares n itself with 1. In Precedence, n=0 makes 1 + 0 < 2 true, which
// equals 1, so the form is 3; n=2 makes 1 + 4%3 = 2, not below 2, so the form is !2 = 0. In
// Guarded both divisions give 0 and n is left: 9 is held down to form 1.
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRuleOf,
    ::testing::Values(
        RuleCase{"German", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        RuleCase{"French", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        RuleCase{
            "Russian",
            "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
            {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {111, 2}, {101, 0}}},
        RuleCase{"Polish",
                 "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
                 {{1, 0}, {21, 2}, {22, 1}, {12, 2}, {5, 2}}},
        RuleCase{"Japanese", "nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        // Precedence as in C: * before +, + before <, < before ==, == before &&, && before ||.
        RuleCase{"Precedence",
                 "nplurals=4; plural=1 + 2 * n % 3 < 2 == 1 || n == 5 && 0 ? 3 : !n;",
                 {{0, 3}, {1, 0}, {2, 0}, {3, 3}, {5, 0}}},
        // A division by zero is 0 and a form past the last is the last, whatever the catalog says.
        RuleCase{"Guarded", "nplurals=2; plural=n / (n - n) + n % 0 + n;", {{0, 0}, {1, 1}, {9, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRule {
  const char* name;
  const char* header;
};

class PluralRuleRefuses : public ::testing::TestWithParam<BadRule> {};

// A refusal has two halves: no rule is returned, and the error text is filled in for whoever
// reports it.
TEST_P(PluralRuleRefuses, WithAReason) {
  std::string error;
  EXPECT_FALSE(PluralRule::Parse(GetParam().header, error).has_value());
  EXPECT_FALSE(error.empty());
}

// TrailingText holds a complete expression followed by a stray 1, so the parser has to check that
// nothing is left before the semicolon. HalfChoice has a ? without its colon, and SingleBar shows
// that | is not taken for ||.
INSTANTIATE_TEST_SUITE_P(Headers, PluralRuleRefuses,
                         ::testing::Values(BadRule{"Empty", ""}, BadRule{"NoCount", "plural=n != 1;"},
                                           BadRule{"ZeroForms", "nplurals=0; plural=0;"},
                                           BadRule{"TooManyForms", "nplurals=99; plural=n;"},
                                           BadRule{"UnknownName", "nplurals=2; plural=(x != 1);"},
                                           BadRule{"Unbalanced", "nplurals=2; plural=(n != 1;"},
                                           BadRule{"HalfChoice", "nplurals=2; plural=n ? 1;"},
                                           BadRule{"TrailingText", "nplurals=2; plural=n 1;"},
                                           BadRule{"SingleBar", "nplurals=2; plural=n | 1;"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PluralRule, RefusesARuleNestedBeyondItsDepthRatherThanOverflowing) {
  std::string header = "nplurals=2; plural=";
  // As many brackets are closed as opened, so the depth of 5000 is the one thing wrong with the
  // header.
  for (int i = 0; i < 5000; ++i) header += "(";
  header += "n";
  for (int i = 0; i < 5000; ++i) header += ")";
  std::string error;
  EXPECT_FALSE(PluralRule::Parse(header + ";", error).has_value());
  // Checks the reason as well, since a refusal on other grounds would not show that the depth
  // limit works.
  EXPECT_NE(error.find("deeply"), std::string::npos) << error;
}

}  // namespace
}  // namespace twinpath
