#include "board/sleep_sets.h"

#include <algorithm>
#include <bit>

#include "board/quarter_zones.h"
#include "board/slide_lanes.h"
#include "board/test_costs.h"

namespace twinpath {

namespace {

// A game's board needs 30 pictures x 16 keys; past this a board's sleep sets would cost more to
// clear and walk than they save.
constexpr std::size_t kMostKeys = 4096;

}  // namespace

bool SleepSets::Prepare(const BoardState& board, int level, std::size_t depths) {
  const LevelRules rules = RulesOf(level);
  // Two rules, half-rows then half-columns: every lane lies in a quarter of the board.
  quarters_ = rules.count == 2 && (rules.rules[0] == 6 || rules.rules[0] == 9) &&
              (rules.rules[1] == 7 || rules.rules[1] == 8);
  if (rules.count > 1 && !quarters_) return false;
  const int longest = board.LongestList();
  placeBits_ = longest > 1 ? std::bit_width(static_cast<unsigned>(longest - 1)) : 0;
  const std::size_t keys = static_cast<std::size_t>(board.pictures()) << (2 * placeBits_);
  if (keys > kMostKeys) return false;
  words_ = (keys + 63) / 64;
  cols_ = board.cols();
  rows_ = board.rows();
  lanes_.Build(rules.count > 0 ? rules.rules[0] : 0, cols_, rows_);
  if (quarters_) columns_.Build(rules.rules[1], cols_, rows_);
  BoardState slid = board;
  topClosed_ = slid.Slide(level) == 0;
  asleep_.assign(depths * words_, 0);
  counts_.assign(depths, 0);
  return true;
}

void SleepSets::Clear(std::size_t depth) {
  std::fill_n(asleep_.begin() + static_cast<std::ptrdiff_t>(depth * words_), words_, 0);
  counts_[depth] = 0;
}

bool SleepSets::StillAMatch(const BoardState& board, const TilePair& sleeper, const TilePair& entered,
                            std::optional<QuarterZone>& enteredZone, PairTests& tests) const {
  if (sleeper.picture == entered.picture &&
      (sleeper.first == entered.first || sleeper.first == entered.second || sleeper.second == entered.first ||
       sleeper.second == entered.second)) {
    return false;
  }
  Point at[2] = {board.TileAt(entered.picture, entered.first), board.TileAt(entered.picture, entered.second)};
  if (quarters_) {
    // A quarter that only one of the two pairs touches changes by that one alone. In a quarter
    // that both touch, each must take off its tiles there without moving any (see Still): then
    // either order leaves that quarter as it was but for the four cells, and the entered pair's
    // tiles stand where they stood.
    const Point sleeperAt[2] = {board.TileAt(sleeper.picture, sleeper.first),
                                board.TileAt(sleeper.picture, sleeper.second)};
    const int sleeperQuarter[2] = {QuarterOf(sleeperAt[0]), QuarterOf(sleeperAt[1])};
    const auto apartOrStill = [&] {
      for (int i = 0; i < 2; ++i) {
        const int quarter = QuarterOf(at[i]);
        if (quarter != sleeperQuarter[0] && quarter != sleeperQuarter[1]) continue;
        if (!Still(board, at[i], at[1 - i])) return false;
        for (int k = 0; k < 2; ++k) {
          if (sleeperQuarter[k] == quarter && !Still(board, sleeperAt[k], sleeperAt[1 - k])) return false;
        }
      }
      return true;
    };
    if (apartOrStill()) return true;
    // Tiles that move: the pairs still pass each other when their zones do not meet.
    if (tests.made + kTestsPerZones > tests.limit) {
      tests.stopped = true;
      return false;
    }
    tests.made += kTestsPerZones;
    if (!enteredZone) enteredZone.emplace(board, lanes_, columns_, entered);
    return QuarterZone(board, lanes_, columns_, sleeper).Apart(*enteredZone);
  }
  const LaneMap::Place s[2] = {lanes_.PlaceOf(board.TileAt(sleeper.picture, sleeper.first)),
                               lanes_.PlaceOf(board.TileAt(sleeper.picture, sleeper.second))};
  bool moves = false;
  for (Point& p : at) {
    const LaneMap::Place e = lanes_.PlaceOf(p);
    if (e.lane < 0) continue;
    // The lane is closed up: each of the sleeper's tiles ahead of this one moves it a place on.
    const int by = static_cast<int>(s[0].lane == e.lane && s[0].fromEnd < e.fromEnd) +
                   static_cast<int>(s[1].lane == e.lane && s[1].fromEnd < e.fromEnd);
    if (by == 0) continue;
    moves = true;
    p = lanes_.PointAt(lanes_.lane(e.lane), e.fromEnd - by);
  }
  if (!moves) return true;
  // The cells that become empty: the last ones of the sleeper's lanes.
  const std::uint64_t connection = TestsPerChangedConnection(cols_, rows_);
  if (tests.made + connection > tests.limit) {
    tests.stopped = true;
    return false;
  }
  tests.made += connection;
  const LaneMap::Lane& first = lanes_.lane(s[0].lane);
  const LaneMap::Lane& second = lanes_.lane(s[1].lane);
  const int n0 = LaneMap::TilesIn(board, first);
  const Point gone0 = lanes_.PointAt(first, n0 - 1);
  const Point gone1 = s[0].lane == s[1].lane ? lanes_.PointAt(first, n0 - 2)
                                             : lanes_.PointAt(second, LaneMap::TilesIn(board, second) - 1);
  return board.ConnectsWithout(at[0], at[1], gone0, gone1);
}

void SleepSets::PutToSleep(std::size_t depth, const BoardState& board, const TilePair* tried, std::size_t count,
                           const TilePair& entered, PairTests& tests) {
  Clear(depth + 1);
  if (depth == 0 && !topClosed_) return;
  const std::uint64_t looked =
      (static_cast<std::uint64_t>(counts_[depth]) + count) * kTestsPerSleeper + words_ * kTestsPerPair;
  if (tests.made + looked > tests.limit) {
    tests.stopped = true;
    return;
  }
  tests.made += looked;
  std::uint64_t* below = asleep_.data() + (depth + 1) * words_;
  int& asleepBelow = counts_[depth + 1];
  // Two rules: the entered pair's zone, worked out once for all the sleepers that need it.
  std::optional<QuarterZone> enteredZone;
  const auto keep = [&](const TilePair& sleeper) {
    if (!StillAMatch(board, sleeper, entered, enteredZone, tests)) return;
    // The sleeper's places once the entered pair has left its picture's list.
    TilePair moved = sleeper;
    if (sleeper.picture == entered.picture) {
      moved.first -= static_cast<int>(sleeper.first > entered.first) + static_cast<int>(sleeper.first > entered.second);
      moved.second -=
          static_cast<int>(sleeper.second > entered.first) + static_cast<int>(sleeper.second > entered.second);
    }
    const std::size_t key = Key(moved);
    std::uint64_t& word = below[key / 64];
    const std::uint64_t bit = std::uint64_t{1} << (key % 64);
    asleepBelow += static_cast<int>((word & bit) == 0);
    word |= bit;
  };
  const std::uint64_t* here = asleep_.data() + depth * words_;
  const std::size_t mask = (std::size_t{1} << placeBits_) - 1;
  for (std::size_t w = 0; w < words_; ++w) {
    for (std::uint64_t bits = here[w]; bits != 0; bits &= bits - 1) {
      const std::size_t key = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      keep(TilePair{static_cast<int>(key >> (2 * placeBits_)), static_cast<int>((key >> placeBits_) & mask),
                    static_cast<int>(key & mask)});
    }
  }
  for (std::size_t k = 0; k < count; ++k) keep(tried[k]);
}

}  // namespace twinpath
