#pragma once

#include <cstdint>

namespace twinpath {

// What the steps of a search cost in pair tests (see PairTests), about a nanosecond each in an
// optimised build: the solver turns them into units of work, so that a unit costs about the same
// time on any board. Measured against each other with `solver_bench --units`.
inline constexpr std::uint64_t kTestsPerPair = 1;             // a candidate pair, or a pair looked at
inline constexpr std::uint64_t kTestsPerPicture = 4;          // a picture's tiles looked at for pairs
inline constexpr std::uint64_t kCellsPerTest = 8;             // cells of a board copied
inline constexpr std::uint64_t kTestsPerSleeper = 3;          // a pair kept asleep or put to sleep
inline constexpr std::uint64_t kTestsPerMovedTile = 4;        // a tile a slide moves
inline constexpr std::uint64_t kTestsPerScanStep = 2;         // a step finding it in its list
inline constexpr std::uint64_t kTestsPerZones = 30;           // two pairs' quarter zones compared
inline constexpr std::uint64_t kTestsPerDrawnMove = 5;        // a match ranked by a draw alone
inline constexpr std::uint64_t kTestsPerScoredMove = 20;      // a match ranked by its features too
inline constexpr std::uint64_t kTestsPerCompare = 3;          // a compare of the ranking's sort

// A connection tried on a board of cols x rows: its scans cross the rows and columns between the
// two tiles, so a larger board's cost more. One tried with two cells taken off copies the masks too.
constexpr std::uint64_t TestsPerConnection(int cols, int rows) {
  return 10 * (1 + static_cast<std::uint64_t>(cols + rows) / 64);
}
constexpr std::uint64_t TestsPerChangedConnection(int cols, int rows) { return 2 * TestsPerConnection(cols, rows); }

}  // namespace twinpath
