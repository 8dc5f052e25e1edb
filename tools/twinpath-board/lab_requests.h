#pragma once

#include <string>
#include <string_view>


namespace twinpath::lab {

// Answers the lab tool's requests, one JSON object per line, each on its own board model (no engine,
// no sprites):
//   {"op":"path","cols":C,"rows":R,"cells":[...],"a":[x,y],"b":[x,y]} -> {"line":[[x1,y1],[x2,y2]]}
//       (turning points in grid coordinates) or {"line":null}
//   {"op":"moves","cols":C,"rows":R,"cells":[...]} -> {"move":true,"hint":[[x,y],[x,y]]} (board
//       coordinates of the hint pair) or {"move":false}
//   {"op":"shift","level":N,"cols":C,"rows":R,"cells":[...]} -> {"cells":[...]} after the level rule
// Cells are row-major picture numbers 0..kMaxPicture, -1 empty; C and R are 1..64. A request that
// breaks any of this (a and b the same tile included), or is no JSON at all, gets
// {"error":"<what is wrong>"}.
class LabRequests {
 public:
  static constexpr int kMaxPicture = 999;
  static constexpr int kMaxSide = 64;

  // The answer to one request line, as one line of JSON without a line break.
  std::string AnswerRequest(std::string_view line);
};

// True for a line holding nothing but blanks, which the tool skips.
bool IsBlankLine(std::string_view line);

}  // namespace twinpath::lab
