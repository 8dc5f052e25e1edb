/*
 * Runs the board layout check over a table of layouts, with each case pairing its input with the
 * fault text expected or with none. Several inputs break more than one rule, so the table also
 * fixes which fault is reported first: dimensions, then the number of entries, then the range of
 * each entry, then odd picture counts. Small helpers build the cell lists and spoil single
 * entries.
 */
#include "board/board_layout_check.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twinpath {
namespace {

using twinpath::PrintTo;

struct LayoutCase {
  const char* name;
  int rows, cols;
  std::vector<int> data;
  int pictures;
  // Empty when the layout is acceptable. Otherwise the whole message is compared, so a change of
  // wording fails the case.
  std::optional<std::string> fault;
};

std::vector<int> Filled(int count, int value) { return std::vector<int>(static_cast<std::size_t>(count), value); }

// Pairs of consecutive pictures over `count` cells, as a deal leaves them.
std::vector<int> Dealt(int count, int pictures) {
  // An odd count leaves the last picture without its partner: 15 cells end with a lone picture 7,
  // which OddShapeEvenCounts blanks out.
  std::vector<int> cells;
  for (int i = 0; i < count; ++i) cells.push_back((i / 2) % pictures);
  return cells;
}

// Takes the list by value, so calls can be nested without changing a shared list. The index must
// lie inside the list, as it is not checked.
std::vector<int> With(std::vector<int> cells, std::size_t index, int value) {
  cells[index] = value;
  return cells;
}

class LayoutCheckTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCheckTest, NamesTheFaultOrAcceptsTheLayout) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(CheckBoardLayout(c.rows, c.cols, c.data, c.pictures), c.fault);
}

// In FewerSprites entry 24 is the first bad one, since 24 / 2 = 12 and 12 pictures allow only 0 to
// 11. In OddCount picture 0 starts with four tiles, and blanking one leaves three. HugeColumns
// must fail on its range, because 8 * 2147483647 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutCheckTest,
    ::testing::Values(
        LayoutCase{"StandardDeal", 8, 15, Dealt(120, 30), 30, std::nullopt},
        LayoutCase{"AllEmpty", 8, 15, Filled(120, -1), 30, std::nullopt},
        LayoutCase{"AfterAMatch", 8, 15, With(With(Dealt(120, 30), 0, -1), 1, -1), 30, std::nullopt},
        LayoutCase{"SmallestBoard", 1, 1, {-1}, 30, std::nullopt},
        LayoutCase{"LargestBoard", 64, 64, Dealt(4096, 30), 30, std::nullopt},
        LayoutCase{"OddShapeEvenCounts", 3, 5, With(Dealt(15, 30), 14, -1), 30, std::nullopt},
        LayoutCase{"NoRows", 0, 15, {}, 30, "rowCount 0 is outside 1..64"},
        LayoutCase{"NegativeRows", -8, 15, {}, 30, "rowCount -8 is outside 1..64"},
        LayoutCase{"TooManyRows", 65, 1, Filled(65, -1), 30, "rowCount 65 is outside 1..64"},
        LayoutCase{"NoColumns", 8, 0, {}, 30, "collumCount 0 is outside 1..64"},
        LayoutCase{"TooManyColumns", 1, 65, Filled(65, -1), 30, "collumCount 65 is outside 1..64"},
        LayoutCase{"HugeColumns", 8, 2147483647, {}, 30, "collumCount 2147483647 is outside 1..64"},
        LayoutCase{"TooFewEntries", 8, 15, Dealt(119, 30), 30, "boardData has 119 entries, expected 120"},
        LayoutCase{"TooManyEntries", 8, 15, Filled(240, -1), 30,
                   "boardData has 240 entries, expected 120"},
        LayoutCase{"PictureOutOfRange", 8, 15, With(Dealt(120, 30), 33, 30), 30,
                   "boardData[33] is 30, expected -1 or a picture 0..29"},
        LayoutCase{"BelowMinusOne", 8, 15, With(Dealt(120, 30), 119, -7), 30,
                   "boardData[119] is -7, expected -1 or a picture 0..29"},
        LayoutCase{"FewerSprites", 8, 15, Dealt(120, 30), 12,
                   "boardData[24] is 12, expected -1 or a picture 0..11"},
        LayoutCase{"NoSprites", 1, 2, {0, 0}, 0, "boardData[0] is 0, expected -1 (there are no pictures)"},
        LayoutCase{"OddCount", 8, 15, With(Dealt(120, 30), 0, -1), 30,
                   "picture 0 appears an odd number of times (3)"},
        LayoutCase{"LoneTile", 2, 2, {-1, 5, -1, -1}, 30, "picture 5 appears an odd number of times (1)"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath
