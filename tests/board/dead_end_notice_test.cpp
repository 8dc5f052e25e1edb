#include <string>
#include <vector>

#include "board/board_fixture.h"

namespace twinpath::testing {
namespace {

// The two checkerboard pictures on the left can never be joined at level 1 once the others are gone;
// the pairs 2 and 3 lie side by side.
const std::vector<std::string> kDoomedBoard = {"0122", "1033"};

class DeadEndNoticeTest : public BoardFixture {
 protected:
  void SetUp() override {
    GameObject& notice = engine().CreateObject("DeadEndNotice");
    notice.SetActive(false);
    board->deadEndNotice = notice.ref();
    LoadRows(kDoomedBoard);
    board->UpdateBoxesPosition();
  }
  bool NoticeShown() { return board->deadEndNotice.get()->activeSelf(); }
  void Match(Point a, Point b) {
    ASSERT_TRUE(Tap(Tile(a.x, a.y)));
    ASSERT_TRUE(Tap(Tile(b.x, b.y)));
    hp.RunFor(0.3f);
  }
};

TEST_F(DeadEndNoticeTest, WithSmartHintsTheProofOfADeadEndIsSaidAtOnceAndGoesWithTheShuffle) {
  board->smartHints = true;
  Match({2, 0}, {3, 0});
  EXPECT_TRUE(NoticeShown()) << "a move is left, but no way through";
  EXPECT_EQ(flow.shufflesSpent, 0);

  Match({2, 1}, {3, 1});
  EXPECT_EQ(flow.shufflesSpent, 1) << "no move left: the shuffle the notice announced";
  EXPECT_FALSE(NoticeShown());
}

TEST_F(DeadEndNoticeTest, WithoutSmartHintsNothingIsSaid) {
  Match({2, 0}, {3, 0});
  EXPECT_FALSE(NoticeShown());
}

TEST_F(DeadEndNoticeTest, ANewBoardTakesTheNoticeAway) {
  board->smartHints = true;
  Match({2, 0}, {3, 0});
  ASSERT_TRUE(NoticeShown());
  board->ClearAll();
  EXPECT_FALSE(NoticeShown());
}

}  // namespace
}  // namespace twinpath::testing
