/*
 * Runs paths of different lengths through FitPath and checks the text and font size that come
 * back. Each row of kPaths goes to the one parameterised test, which splits the fitted text at its
 * line breaks, joins the pieces again and measures them with EstimatedEms. The rows give a line
 * count and whether the largest size was kept, so no exact font size is pinned.
 */
#include "frontend/path_line_fit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "named_case.h"
#include "platform/text_fit.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

constexpr float kWidth = 920.0f;  // the store notice's line
constexpr float kLargest = 22.0f;
constexpr float kSmallest = 12.0f;

// A line break at the very end adds no empty line, and empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct PathCase {
  const char* name;
  std::string path;
  std::size_t lines;
  bool atLargest;
};

const PathCase kPaths[] = {
    {"ShortKeepsItsSize", "/tmp/qa/d5/prefs.json.corrupt-20270104-235124", 1, true},
    {"LongerShrinksOnOneLine",
     "/tmp/qa/home/someone-with-a-long-name/.local/share/twinpath/prefs.json.corrupt-20270104-235140", 1, false},
    {"VeryLongBreaksAfterASlash", Repeat("/home/someone-with-a-long-name", 6) + "/prefs.json.corrupt-20270104", 2,
     false},
    {"ANameWithoutSlashesStaysWhole", Repeat("prefs.json.corrupt-20270104-235140-", 5), 1, false},
};

class PathLineFitTest : public ::testing::TestWithParam<PathCase> {};

// The path is shown whole: its lines put back together are the path, no line is wider than the box
// where a '/' could have broken it, and the size is the largest that fits, never under the floor.
TEST_P(PathLineFitTest, ShowsThePathWholeInsideTheBox) {
  const PathCase& c = GetParam();
  const FittedPath fitted = FitPath(c.path, kWidth, kLargest, kSmallest);
  const std::vector<std::string> lines = Lines(fitted.text);
  ASSERT_EQ(lines.size(), c.lines) << fitted.text;
  std::string joined;
  for (const std::string& line : lines) joined += line;
  EXPECT_EQ(joined, c.path);
  EXPECT_GE(fitted.fontSize, kSmallest);
  EXPECT_LE(fitted.fontSize, kLargest);
  EXPECT_EQ(fitted.fontSize == kLargest, c.atLargest) << fitted.fontSize;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The search starts at index 1 because a leading '/' is no useful place to break. A line
    // without a later '/' may be wider than the box, as the name of five joined pieces may.
    const bool breakable = lines[i].find('/', 1) != std::string::npos;
    if (breakable) {
      EXPECT_LE(EstimatedEms(lines[i]) * fitted.fontSize, kWidth) << lines[i];
    }
    if (i + 1 < lines.size()) {
      EXPECT_EQ(lines[i].back(), '/') << "broken after a '/': " << lines[i];
    }
  }
  // Half a unit more must overflow: a path fitted at 18 has to be too wide at 18.5.
  if (lines.size() == 1 && !c.atLargest && c.path.find('/') != std::string::npos) {
    EXPECT_GT(EstimatedEms(c.path) * (fitted.fontSize + 0.5f), kWidth) << "not the largest size that fits";
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathLineFitTest, ::testing::ValuesIn(kPaths));

}  // namespace
}  // namespace twinpath
