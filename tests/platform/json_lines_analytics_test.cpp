/*
 * Runs JsonLinesAnalytics against a real file in a temporary directory and reads back what it
 * wrote, one JSON object per line. The fixture owns the directory, an in-memory log for complaints
 * and a clock set to one fixed moment, so a whole line can be compared as text. Each test builds
 * its own writer on these, logs events, then looks at the files, the logged errors or both.
 */
#include "platform/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_log.h"

namespace twinpath {
namespace {

// A file that cannot be opened gives an empty list, because the first getline already fails.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsFile : public ::testing::Test {
 public:
  AnalyticsFile() {
    // A directory of its own, so that two test runs at once never share the file.
    std::string pattern = (std::filesystem::temp_directory_path() / "twinpath-analytics-XXXXXX").string();
    // mkdtemp replaces the X's inside the string it is given, so the pattern is the real directory
    // name only after this call.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp " << pattern;
    dir = pattern;
    clock.Set({2026, 12, 23, 13, 10, 5});
  }
  // Runs after the test body, whose writer is already destroyed by then.
  ~AnalyticsFile() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  MemoryLog log;
  ManualClock clock;
};

TEST_F(AnalyticsFile, EachEventIsOneJsonLine) {
  JsonLinesAnalytics analytics(dir / "analytics.jsonl", log, clock);
  analytics.LogEvent(analytics.LoginEventName());
  analytics.LogEvent("level_end", "level", 7);
  analytics.LogEvent("score", "total", std::numeric_limits<std::int64_t>::min());
  const std::vector<std::string> lines = Lines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  // Comparing raw text also fixes the key order and shows that an event without parameters has no
  // "params" member.
  EXPECT_EQ(lines[0], R"({"event":"login","time":"2026-12-23T13:10:05"})");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["level"], 7);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["total"].get<std::int64_t>(),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(AnalyticsFile, NamesAreCheckedAndARefusedEventIsOneLogLine) {
  JsonLinesAnalytics analytics(dir / "analytics.jsonl", log, clock);
  // Six bad names, each tried once as the event and once as the parameter: 6 x 2 = 12 refusals,
  // with one log line for each.
  for (const std::string& bad : {std::string(), std::string("9lives"), std::string("with space"),
                                 std::string("quote\"d"), std::string(41, 'a'), std::string("\xff\xfe")}) {
    analytics.LogEvent(bad);
    analytics.LogEvent("ok", bad, 1);
  }
  // A refused event must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
  EXPECT_EQ(log.errors().size(), 12u);
  // 40 characters is the longest name accepted; 41 was refused above.
  analytics.LogEvent(std::string(40, 'a'));
  analytics.LogEvent("Level_2");
  EXPECT_EQ(Lines(dir / "analytics.jsonl").size(), 2u);
}

TEST_F(AnalyticsFile, TheFileStaysBoundedAndKeepsOneOlderFile) {
  constexpr std::uintmax_t kMax = 1000;
  JsonLinesAnalytics analytics(dir / "analytics.jsonl", log, clock, kMax);
  // Each line is longer than 40 bytes, so 500 of them pass 20000 bytes and cross the 1000-byte
  // limit many times.
  for (int i = 0; i < 500; ++i) analytics.LogEvent("match", "score", i);
  EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl"), kMax);
  EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl.1"), kMax);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path().filename());
  EXPECT_EQ(files.size(), 2u);
  // The newest event is the current file's last line; the older file ends where the current one starts.
  const std::vector<std::string> current = Lines(dir / "analytics.jsonl");
  const std::vector<std::string> older = Lines(dir / "analytics.jsonl.1");
  EXPECT_EQ(nlohmann::json::parse(current.back())["params"]["score"], 499);
  // Consecutive scores across the two files show that no event is lost or written twice at the
  // changeover.
  EXPECT_EQ(nlohmann::json::parse(older.back())["params"]["score"].get<int>() + 1,
            nlohmann::json::parse(current.front())["params"]["score"].get<int>());
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(AnalyticsFile, AnUnwritableFileIsReportedOnceAndNothingElseBreaks) {
  JsonLinesAnalytics analytics(dir / "missing" / "analytics.jsonl", log, clock);
  analytics.LogEvent("login");
  // The second failure has to stay silent, or a broken path would add a log line for each event.
  analytics.LogEvent("login");
  EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
}  // namespace twinpath
