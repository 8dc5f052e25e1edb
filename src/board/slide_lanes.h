#pragma once

namespace twinpath {

// The lanes a slide rule closes up: the rows (or columns) from..to - 1, cells [start, start +
// length) of each, their tiles moving towards the lane's low or high end.
struct LaneGroup {
  bool alongRow = true;
  int from = 0;
  int to = 0;
  int start = 0;
  int length = 0;
  bool towardLow = true;
};

// A rule's lanes: one group or two (the halves), on a board of cols x rows.
struct RuleLanes {
  int count = 0;
  LaneGroup groups[2];
};

// The rules a level slides by, in order: none, one, or two.
struct LevelRules {
  int count = 0;
  int rules[2] = {0, 0};
};

// The lanes of `rule` (2..11; any other has none) on a board of cols x rows.
constexpr RuleLanes LanesOf(int rule, int cols, int rows) {
  const int halfC = cols / 2;
  const int halfR = rows / 2;
  const auto rowGroup = [](int from, int to, int start, int length, bool towardLow) {
    return LaneGroup{true, from, to, start, length, towardLow};
  };
  const auto columnGroup = [](int from, int to, int start, int length, bool towardLow) {
    return LaneGroup{false, from, to, start, length, towardLow};
  };
  switch (rule) {
    case 2:  // up
      return RuleLanes{1, {columnGroup(0, cols, 0, rows, true)}};
    case 3:  // right
      return RuleLanes{1, {rowGroup(0, rows, 0, cols, false)}};
    case 4:  // down
      return RuleLanes{1, {columnGroup(0, cols, 0, rows, false)}};
    case 5:  // left
      return RuleLanes{1, {rowGroup(0, rows, 0, cols, true)}};
    case 6:  // halves apart, sideways
      return RuleLanes{2, {rowGroup(0, rows, 0, halfC, true), rowGroup(0, rows, halfC, cols - halfC, false)}};
    case 7:  // halves apart, vertically
      return RuleLanes{2, {columnGroup(0, cols, 0, halfR, true), columnGroup(0, cols, halfR, rows - halfR, false)}};
    case 8:  // halves together, vertically
      return RuleLanes{2, {columnGroup(0, cols, 0, halfR, false), columnGroup(0, cols, halfR, rows - halfR, true)}};
    case 9:  // halves together, sideways
      return RuleLanes{2, {rowGroup(0, rows, 0, halfC, false), rowGroup(0, rows, halfC, cols - halfC, true)}};
    case 10:  // top half right, bottom half left
      return RuleLanes{2, {rowGroup(0, halfR, 0, cols, false), rowGroup(halfR, rows, 0, cols, true)}};
    case 11:  // left half up, right half down
      return RuleLanes{2, {columnGroup(0, halfC, 0, rows, true), columnGroup(halfC, cols, 0, rows, false)}};
    default:
      return RuleLanes{};
  }
}

// The rules of `level`: one for levels 2..11, two for 12 and 13, none for any other.
constexpr LevelRules RulesOf(int level) {
  switch (level) {
    case 12:  // halves together, sideways then vertically
      return LevelRules{2, {9, 8}};
    case 13:  // halves apart, sideways then vertically
      return LevelRules{2, {6, 7}};
    default:
      if (level >= 2 && level <= 11) return LevelRules{1, {level, 0}};
      return LevelRules{};
  }
}

}  // namespace twinpath
