#include <map>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "named_case.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

constexpr float kFrame = 1.0f / 16.0f;

// Picture 0 lies on four tiles; its second and third (in reading order, as its list holds them) are
// side by side, and so are the two tiles of picture 4: neither pair is the first of its list.
const std::vector<std::string> kBoard = {
    "0.12.4",
    "3.00.4",
    "1..2.0",
    "..3...",
};

struct RestoreCase {
  std::string name;
  int level;
  bool secondPairBeforeSettling;  // picture 4's pair too, before the first match has slid
};

std::vector<RestoreCase> RestoreCases() {
  std::vector<RestoreCase> cases;
  for (int level = 1; level <= 13; ++level) {
    cases.push_back({"Level" + std::to_string(level), level, false});
    cases.push_back({"Level" + std::to_string(level) + "TwoPairs", level, true});
  }
  return cases;
}

class BoardRestoreTest : public ::testing::TestWithParam<RestoreCase>, public BoardRig {};

// Taking matches back puts every tile that stayed on the board on the cell it had before them, so
// nothing but the slide's way back moves; the matched tiles come back on their own cells.
TEST_P(BoardRestoreTest, EveryTileThatStayedGoesBackToItsOwnCell) {
  const RestoreCase& c = GetParam();
  flow.level = c.level;
  LoadRows(kBoard);
  const BoardState before = board->state;
  std::map<const Box*, Point> cellBefore;
  for (const Ref<Box>& tile : board->remainingBoxes) cellBefore[tile.get()] = tile->pos;

  ASSERT_TRUE(Tap(Tile(2, 1)));
  ASSERT_TRUE(Tap(Tile(3, 1)));
  if (c.secondPairBeforeSettling) {
    ASSERT_TRUE(Tap(Tile(5, 0)));
    ASSERT_TRUE(Tap(Tile(5, 1)));
  }
  hp.RunFrames(12, kFrame);  // the slides have run and the pairs have shrunk away
  ASSERT_FALSE(board->IsSettling());
  ASSERT_EQ(flow.shufflesSpent, 0) << "a shuffle would leave nothing to take back";
  const std::vector<Ref<Box>> stayed = board->remainingBoxes;
  ASSERT_EQ(stayed.size(), c.secondPairBeforeSettling ? 8u : 10u);

  ASSERT_TRUE(board->RestoreState(before));

  EXPECT_EQ(Cells(), before.Cells());
  for (const Ref<Box>& tile : stayed) {
    ASSERT_TRUE(tile);
    const Point was = cellBefore.at(tile.get());
    EXPECT_EQ(tile->pos, was) << "picture " << tile->boxID << " now on (" << tile->pos.x << ", " << tile->pos.y
                              << ")";
    EXPECT_EQ(board->GetBoxInData(was), tile.get());
  }
  // The lists name the tiles in the order the model keeps them, so a list place is the same tile in
  // both.
  for (int picture = 0; picture < before.pictures(); ++picture) {
    ASSERT_EQ(static_cast<int>(board->quickSameTypeList[static_cast<std::size_t>(picture)].size()),
              before.CountOf(picture));
    for (int i = 0; i < before.CountOf(picture); ++i) {
      const Box* tile = board->TileOf(picture, i);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->pos, before.TileAt(picture, i)) << "picture " << picture << " place " << i;
    }
  }
  EXPECT_EQ(board->state, before);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardRestoreTest, ::testing::ValuesIn(RestoreCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace twinpath::testing
