/*
 * Checks how a page's query string becomes a list of command-line arguments, and that the play
 * command's parser accepts that list. Parts are split at `&`, each name gains a leading `--`, and
 * a value after `=` becomes an argument of its own.
 */
#include "app/web/query_options.h"

#include <gtest/gtest.h>

#include "app/play/play_options.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct QueryCase {
  const char* name;
  const char* query;
  std::vector<std::string> args;
};

class QueryArgumentsTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryArgumentsTest, AreTheWindowsCommandLine) { EXPECT_EQ(QueryArguments(GetParam().query), GetParam().args); }

// Empty parts between ampersands are dropped, but `seed=` still yields an empty value, unlike a
// switch without `=`. `%34%32` decodes to "42", while `%4` lacks its second digit and is kept as
// written.
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryArgumentsTest,
    ::testing::Values(QueryCase{"None", "", {}}, QueryCase{"JustTheMark", "?", {}},
                      QueryCase{"Seed", "?seed=7", {"--seed", "7"}},
                      QueryCase{"Switches", "?debug-objects&debug-hint", {"--debug-objects", "--debug-hint"}},
                      QueryCase{"Mixed", "?seed=12&debug-timing", {"--seed", "12", "--debug-timing"}},
                      QueryCase{"EmptyParts", "?&&seed=3&", {"--seed", "3"}},
                      QueryCase{"Escapes", "?seed=%34%32", {"--seed", "42"}},
                      QueryCase{"BadEscapeKept", "?seed=%4", {"--seed", "%4"}},
                      QueryCase{"PlusIsSpace", "?seed=1+2", {"--seed", "1 2"}},
                      QueryCase{"EmptyValue", "?seed=", {"--seed", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the page hands the play command's parser: its switches, and a refusal for a bad seed.
TEST(QueryArgumentsTest, FeedThePlayOptions) {
  std::string error;
  std::optional<PlayOptions> options = ParsePlayOptions(QueryArguments("?seed=9&debug-objects&no-ads"), error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->seed, 9u);
  EXPECT_TRUE(options->debugObjects);
  EXPECT_TRUE(options->noAds);
  // Both bad seeds pass through QueryArguments as ordinary values, so the refusal comes from the
  // parser.
  EXPECT_FALSE(ParsePlayOptions(QueryArguments("?seed=-1"), error).has_value());
  EXPECT_FALSE(ParsePlayOptions(QueryArguments("?seed="), error).has_value());
}

}  // namespace
}  // namespace twinpath
