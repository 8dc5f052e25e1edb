/*
 * Sends JSON request lines to LabRequests and compares the JSON answers as exact text, so member
 * order and spacing count. Small helpers build the 15 x 8 boards; the other requests are written
 * out in full. A table covers path, moves and shift along with the errors for malformed requests,
 * one new LabRequests per case. The later tests send several lines to one instance, to show that
 * neither an error nor an earlier board affects the next answer.
 */
#include "../../tools/twinpath-board/lab_requests.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twinpath::lab {
namespace {

using twinpath::PrintTo;

// Row-major cells of a 15 x 8 board: `fill` everywhere, `tiles` of picture 0, `walls` of picture 6.
std::string Cells(int fill, std::vector<std::pair<int, int>> tiles, std::vector<std::pair<int, int>> walls = {}) {
  std::vector<int> cells(15 * 8, fill);
  // The cell (3,4) lands at index 4 * 15 + 3 = 63. Walls go in before tiles, so a cell named in
  // both lists ends up as a tile.
  for (auto [x, y] : walls) cells[y * 15 + x] = 6;
  for (auto [x, y] : tiles) cells[y * 15 + x] = 0;
  std::string text = "[";
  // The comma goes in front of each number but the first, as JSON allows no trailing one.
  for (std::size_t k = 0; k < cells.size(); ++k) text += (k ? "," : "") + std::to_string(cells[k]);
  return text + "]";
}

std::string Board15x8(const std::string& op, const std::string& cells, const std::string& more = "") {
  // `cells` is inserted as raw JSON, not as a quoted string. `more` must bring its own leading
  // comma, as in ,"a":[3,4].
  return R"({"op":")" + op + R"(","cols":15,"rows":8,"cells":)" + cells + more + "}";
}

struct RequestCase {
  const char* name;
  // The request and answer are std::string rather than const char*, because Board15x8 builds some
  // of the requests at run time and the case has to own them.
  std::string request;
  std::string answer;
};

class LabRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(LabRequestTest, AnswersAsDocumented) {
  LabRequests lab;
  EXPECT_EQ(lab.AnswerRequest(GetParam().request), GetParam().answer);
}

// Line points are board cells shifted by 2 on both axes, leaving room for routes outside the
// board: (3,4) becomes [5,6], and the route above the full board runs at y = 1, which is board row
// -1. Opposite corners of a full board would need three turns and get null. In UBelowWins the
// route along row 2 and down column 5 is free as well, yet the U through row 5 is expected. Level
// 4294967298 is 2^32 + 2, so cutting it to 32 bits would make it level 2.
INSTANTIATE_TEST_SUITE_P(
    Requests, LabRequestTest,
    ::testing::Values(
        RequestCase{"PathOfNeighbours", Board15x8("path", Cells(-1, {{3, 4}, {4, 4}}), R"(,"a":[3,4],"b":[4,4])"),
                    R"({"line":[[5,6],[6,6]]})"},
        RequestCase{"PathAroundAFullBoard", Board15x8("path", Cells(5, {{0, 0}, {14, 0}}), R"(,"a":[0,0],"b":[14,0])"),
                    R"({"line":[[2,1],[16,1]]})"},
        RequestCase{"NoPathBetweenOppositeCorners",
                    Board15x8("path", Cells(5, {{0, 0}, {14, 7}}), R"(,"a":[0,0],"b":[14,7])"), R"({"line":null})"},
        RequestCase{"UBelowWins", Board15x8("path", Cells(-1, {{2, 2}, {5, 4}}, {{3, 4}, {4, 3}}), R"(,"a":[2,2],"b":[5,4])"),
                    R"({"line":[[4,7],[7,7]]})"},
        RequestCase{"MovesGiveTheHintPair", R"({"op":"moves","cols":3,"rows":1,"cells":[4,7,4]})",
                    R"({"move":true,"hint":[[0,0],[2,0]]})"},
        RequestCase{"NoMove", R"({"op":"moves","cols":3,"rows":3,"cells":[0,1,2, 3,4,0, 5,6,7]})",
                    R"({"move":false})"},
        RequestCase{"ShiftRight", R"({"op":"shift","level":3,"cols":5,"rows":2,"cells":[1,-1,2,-1,-1,-1,4,-1,-1,3]})",
                    R"({"cells":[-1,-1,-1,1,2,-1,-1,-1,4,3]})"},
        RequestCase{"ShiftWithoutRule", R"({"op":"shift","level":14,"cols":3,"rows":1,"cells":[0,-1,0]})",
                    R"({"cells":[0,-1,0]})"},
        RequestCase{"HugeLevelHasNoRule", R"({"op":"shift","level":4294967298,"cols":3,"rows":1,"cells":[0,-1,0]})",
                    R"({"cells":[0,-1,0]})"},
        RequestCase{"NotAnObject", "[1,2]", R"({"error":"request must be a JSON object"})"},
        RequestCase{"UnknownOp", R"({"op":"jump","cols":1,"rows":1,"cells":[0]})", R"({"error":"unknown op: jump"})"},
        RequestCase{"MissingOp", R"({"cols":1,"rows":1,"cells":[0]})", R"({"error":"missing member: op"})"},
        RequestCase{"MistypedCols", R"({"op":"moves","cols":"15","rows":8,"cells":[]})",
                    R"({"error":"cols must be an integer"})"},
        RequestCase{"BooleanIsNoInteger", R"({"op":"moves","cols":true,"rows":8,"cells":[]})",
                    R"({"error":"cols must be an integer"})"},
        RequestCase{"TooManyColumns", R"({"op":"moves","cols":65,"rows":8,"cells":[]})",
                    R"({"error":"cols must be 1..64"})"},
        RequestCase{"NoRows", R"({"op":"moves","cols":2,"rows":0,"cells":[]})", R"({"error":"rows must be 1..64"})"},
        RequestCase{"WrongCellCount", R"({"op":"moves","cols":2,"rows":2,"cells":[0,0,0]})",
                    R"({"error":"cells has 3 entries, cols*rows is 4"})"},
        RequestCase{"CellsNotAnArray", R"({"op":"moves","cols":1,"rows":1,"cells":0})",
                    R"({"error":"cells must be an array"})"},
        RequestCase{"PictureTooLarge", R"({"op":"moves","cols":2,"rows":1,"cells":[0,1000]})",
                    R"({"error":"cells[1] must be -1 or a picture 0..999"})"},
        RequestCase{"NegativePicture", R"({"op":"moves","cols":2,"rows":1,"cells":[-2,0]})",
                    R"({"error":"cells[0] must be -1 or a picture 0..999"})"},
        RequestCase{"FractionalPicture", R"({"op":"moves","cols":2,"rows":1,"cells":[0,1.5]})",
                    R"({"error":"cells[1] must be an integer"})"},
        RequestCase{"PointOutsideTheBoard", R"({"op":"path","cols":2,"rows":1,"cells":[0,0],"a":[0,0],"b":[2,0]})",
                    R"({"error":"b is outside the board"})"},
        RequestCase{"PointOnAnEmptyCell", R"({"op":"path","cols":2,"rows":1,"cells":[-1,0],"a":[0,0],"b":[1,0]})",
                    R"({"error":"a is on an empty cell"})"},
        RequestCase{"MissingPoint", R"({"op":"path","cols":2,"rows":1,"cells":[0,0],"a":[0,0]})",
                    R"({"error":"missing member: b"})"},
        RequestCase{"ShortPoint", R"({"op":"path","cols":2,"rows":1,"cells":[0,0],"a":[0],"b":[1,0]})",
                    R"({"error":"a must be [x, y]"})"},
        RequestCase{"PathFromATileToItself", R"({"op":"path","cols":2,"rows":1,"cells":[0,0],"a":[1,0],"b":[1,0]})",
                    R"({"error":"a and b are the same tile"})"},
        RequestCase{"MissingLevel", R"({"op":"shift","cols":2,"rows":1,"cells":[0,0]})",
                    R"({"error":"missing member: level"})"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(LabRequests, BadJsonIsReportedAndTheNextRequestIsAnswered) {
  LabRequests lab;
  // The object is cut off before its closing brace.
  const std::string answer = lab.AnswerRequest(R"({"op":"path","cols":15)");
  // Only the start of the answer is compared, since the rest is the parser's own wording.
  EXPECT_EQ(answer.rfind(R"({"error":"bad JSON: )", 0), 0u) << answer;
  // Invalid UTF-8 in the input still gives valid JSON back.
  const std::string bytes = lab.AnswerRequest("\xff\xfe");
  EXPECT_EQ(bytes.rfind(R"({"error":"bad JSON: )", 0), 0u) << bytes;
  // The same instance answers this one, which shows that the two bad lines left nothing behind.
  EXPECT_EQ(lab.AnswerRequest(R"({"op":"moves","cols":2,"rows":1,"cells":[3,3]})"),
            R"({"move":true,"hint":[[0,0],[1,0]]})");
}

// A number beyond a double is refused by the parser with its own exception; the line gets its
// error like any other bad line and the tool goes on.
TEST(LabRequests, NumbersTooLargeForADoubleAreBadJson) {
  LabRequests lab;
  // A double ends near 1.8e308, so each of these numbers overflows. They stand alone, as a member
  // and inside an array, because the parser fails before the shape of the request or the type of
  // cols is looked at.
  for (const char* line : {"1e400", R"({"op":"moves","cols":1e400,"rows":1,"cells":[0]})", "[-1e999]"}) {
    const std::string answer = lab.AnswerRequest(line);
    EXPECT_EQ(answer.rfind(R"({"error":"bad JSON: )", 0), 0u) << line << " -> " << answer;
  }
  EXPECT_EQ(lab.AnswerRequest(R"({"op":"moves","cols":2,"rows":1,"cells":[3,3]})"),
            R"({"move":true,"hint":[[0,0],[1,0]]})");
}

TEST(LabRequests, EachRequestStartsFromItsOwnBoard) {
  LabRequests lab;
  // The two 1s are neighbours and come first in the row, so they are the hint rather than the 2s.
  ASSERT_EQ(lab.AnswerRequest(R"({"op":"moves","cols":4,"rows":1,"cells":[1,1,2,2]})"),
            R"({"move":true,"hint":[[0,0],[1,0]]})");
  // The first board's tiles are gone, or its neighbouring 1s would still be a move.
  EXPECT_EQ(lab.AnswerRequest(R"({"op":"moves","cols":3,"rows":3,"cells":[2,3,4, 5,1,6, 7,8,9]})"),
            R"({"move":false})");
  // Level 5 moves tiles to the left: the 7 goes from column 3 to column 0. A tile left over from
  // the 3 x 3 board would show up in these cells.
  EXPECT_EQ(lab.AnswerRequest(R"({"op":"shift","level":5,"cols":4,"rows":1,"cells":[-1,-1,-1,7]})"),
            R"({"cells":[7,-1,-1,-1]})");
}

TEST(LabRequests, BlankLinesAreSkipped) {
  EXPECT_TRUE(IsBlankLine(""));
  // The carriage return counts as blank, so an empty line with a Windows ending is skipped too.
  EXPECT_TRUE(IsBlankLine(" \t\r"));
  EXPECT_FALSE(IsBlankLine(" {}"));
}

}  // namespace
}  // namespace twinpath::lab
