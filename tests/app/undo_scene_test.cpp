/*
 * Makes one match, takes it back and expects the board, score and tile count from before it, with
 * one undo fewer on the badge. The same steps run once per input, the button and the key.
 */
#include <string>

#include "app/scene_fixture.h"
#include "board/board_state.h"

namespace twinpath::testing {
namespace {

// A plain function pointer accepts only lambdas without captures, so the rig is passed as an
// argument.
struct UndoInput {
  const char* name;
  void (*undo)(SceneRig&);
};

class UndoSceneTest : public SceneFixture, public ::testing::WithParamInterface<UndoInput> {};

// The side column's Undo button and the Z key take the last match back, and its badge counts down.
TEST_P(UndoSceneTest, TakesTheLastMatchBackAndCountsDownItsBadge) {
  ASSERT_TRUE(Click("PlayButton"));
  hp.RunFrame();
  EXPECT_TRUE(Shown("UndoButton"));
  EXPECT_EQ(LabelText("UndoCount"), "3");
  // A copy by value, taken before the match so that later moves cannot change it.
  const BoardState before = board->state;
  TapHintPair();
  hp.RunFor(0.5f);
  ASSERT_EQ(game->score, 10);

  GetParam().undo(*this);
  hp.RunFrame();

  EXPECT_TRUE(board->state == before);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(LabelText("UndoCount"), "2");
  EXPECT_EQ(TilesOnBoard(), before.tileCount());
}

INSTANTIATE_TEST_SUITE_P(Inputs, UndoSceneTest,
                         ::testing::Values(UndoInput{"Button", [](SceneRig& r) { ASSERT_TRUE(r.Click("UndoButton")); }},
                                           UndoInput{"KeyZ", [](SceneRig& r) { r.hp.PressKey(Key::Z); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinpath::testing
