// A deal that searches long, drawn a board and a solver try per frame: play waits meanwhile, and the
// frames end on exactly the board, hint and proof that drawing it all at once gives.

#include <string>
#include <vector>

#include "board/deal_search.h"
#include "game/game_fixture.h"
#include "named_case.h"

namespace twinpath::testing {
namespace {

using twinpath::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;

struct LongDeal {
  const char* name;
  const char* date;  // the daily deal of that date; empty: a timer game with fair deals
  unsigned seed;
  int level;
  std::uint64_t tryWork;  // what one try may spend
};

const LongDeal kLongDeals[] = {
    {"Daily_2027_04_18_Level5", "2027-04-18", 1, 5, Board::kProvenDrawWork},
    {"FairTimer_Seed1_Level3", "", 1, 3, Board::kFairDrawWork},
};

// The game started and its first level dealt to the end; the case's level is next.
void StartGameOf(GameRig& rig, const LongDeal& c) {
  if (std::string(c.date).empty()) {
    rig.board->fairDeals = true;
    rig.game->NewGameTimer();
  } else {
    rig.game->NewDailyGame(c.date);
  }
  rig.board->FinishDeal();
}

void StartLevelOf(GameRig& rig, const LongDeal& c) {
  rig.hp.log().Clear();
  if (rig.game->isTimerMode) {
    rig.game->StartGameTimer(c.level);
  } else {
    rig.game->StartGame(c.level);
  }
}

// The board's last "Proven deal: ..." or "Fair deal: ..." line.
std::string ProofLine(const GameRig& rig) {
  std::string found;
  for (const std::string& line : rig.hp.log().debug()) {
    if (line.starts_with("Proven deal: ") || line.starts_with("Fair deal: ")) found = line;
  }
  return found;
}

int ShownTiles(const GameRig& rig) {
  int shown = 0;
  for (const Ref<Box>& box : rig.board->remainingBoxes) shown += box->gameObject().activeInHierarchy() ? 1 : 0;
  return shown;
}

// What a deal drawn all at once ends on.
struct DealtAtOnce {
  BoardState board;
  Point hint1;
  Point hint2;
  std::string proofLine;
  std::string saved;
};

DealtAtOnce DealAtOnce(const LongDeal& c) {
  GameRig rig(c.seed);
  StartGameOf(rig, c);
  StartLevelOf(rig, c);
  EXPECT_FALSE(rig.board->Dealing());
  EXPECT_FALSE(ProofLine(rig).empty());
  return {rig.board->state, rig.board->hint1->pos, rig.board->hint2->pos, ProofLine(rig), rig.StoredText()};
}

class LongDealTest : public ::testing::TestWithParam<LongDeal> {};

TEST_P(LongDealTest, IsDrawnATryAFrameWhilePlayWaitsAndEndsOnTheBoardOfADealAtOnce) {
  const LongDeal& c = GetParam();
  const DealtAtOnce atOnce = DealAtOnce(c);

  GameRig sliced(c.seed);
  sliced.board->dealsInSlices = true;
  StartGameOf(sliced, c);
  StartLevelOf(sliced, c);
  ASSERT_TRUE(sliced.board->Dealing()) << "the case's deal needs more than its first try";
  EXPECT_FALSE(sliced.game->isPlaying);
  EXPECT_TRUE(sliced.game->CoveredBy(Cover::Dealing));
  EXPECT_TRUE(sliced.board->IsSettling());
  EXPECT_EQ(ShownTiles(sliced), 0) << "the undealt pairs are not shown";

  // A tap waits for the deal, said once.
  Box& tile = *sliced.board->remainingBoxes.front();
  sliced.board->BoxSelect(tile);
  EXPECT_EQ(sliced.board->selectedBox.get(), nullptr);
  EXPECT_EQ(sliced.hp.log().CountDebug("Tap is ignored: the tiles are still being dealt"), 1);

  int frames = 0;
  int draws = sliced.board->deal()->draws();
  while (sliced.board->Dealing()) {
    ASSERT_LT(frames, 100'000) << "the deal never ended";
    sliced.RunFrames(1, kFrame);
    ++frames;
    if (!sliced.board->Dealing()) break;
    EXPECT_EQ(sliced.board->deal()->draws(), draws + 1) << "one draw in frame " << frames;
    EXPECT_LE(sliced.board->deal()->lastTryWork(), c.tryWork) << "frame " << frames;
    draws = sliced.board->deal()->draws();
  }
  EXPECT_GE(frames, 3) << "spread over several frames";
  // The clock stood still while the tiles were dealt.
  EXPECT_FLOAT_EQ(sliced.game->timeCount, GameController::TIME_EACH_LEVEL);

  EXPECT_TRUE(sliced.board->state == atOnce.board);
  ASSERT_NE(sliced.board->hint1.get(), nullptr);
  EXPECT_EQ(sliced.board->hint1->pos, atOnce.hint1);
  EXPECT_EQ(sliced.board->hint2->pos, atOnce.hint2);
  EXPECT_EQ(ProofLine(sliced), atOnce.proofLine);
  // Every tile object stands on the cell the model gives it.
  for (const Ref<Box>& box : sliced.board->remainingBoxes) {
    EXPECT_EQ(sliced.board->GetBoxInData(box->pos), box.get());
    EXPECT_EQ(sliced.board->state.PictureAt(box->pos), box->boxID);
  }
  if (std::string(c.date).empty()) {
    EXPECT_EQ(sliced.StoredText(), atOnce.saved) << "saved once dealt";
  }

  sliced.RunFrames(1, kFrame);
  EXPECT_TRUE(sliced.game->isPlaying);
  EXPECT_EQ(ShownTiles(sliced), 120);
  sliced.board->BoxSelect(*sliced.board->hint1);
  EXPECT_EQ(sliced.board->selectedBox.get(), sliced.board->hint1.get()) << "taps count again";
}

INSTANTIATE_TEST_SUITE_P(Deals, LongDealTest, ::testing::ValuesIn(kLongDeals));

// Leaving for the main menu in the middle of a deal saves the board the deal ends on, never the
// pairs before their shuffle.
TEST(LongDeal, LeavingWhileDealingSavesTheDealtBoard) {
  const LongDeal& c = kLongDeals[1];
  const DealtAtOnce atOnce = DealAtOnce(c);

  GameRig sliced(c.seed);
  sliced.board->dealsInSlices = true;
  StartGameOf(sliced, c);
  StartLevelOf(sliced, c);
  sliced.RunFrames(2, kFrame);
  ASSERT_TRUE(sliced.board->Dealing());
  sliced.game->SaveOnLeaving();
  EXPECT_FALSE(sliced.board->Dealing());
  EXPECT_EQ(sliced.StoredText(), atOnce.saved);
  EXPECT_EQ(sliced.Saved().boardData, atOnce.board.Cells());
}

// The player's shuffles of a fair-deal game: each drawn as a shuffle at once draws it, a slow one a
// try a frame with a second shuffle refused meanwhile.
TEST(LongDeal, APlayersShuffleIsDrawnInSlicesToTheBoardOfAShuffleAtOnce) {
  const LongDeal& c = kLongDeals[1];
  constexpr float kSettle = Board::kShuffleSettleSeconds + 0.1f;
  std::vector<BoardState> atOnce;
  {
    GameRig rig(c.seed);
    StartGameOf(rig, c);
    StartLevelOf(rig, c);
    while (rig.game->shuffleCount > 0) {
      rig.game->ShuffleBoard();
      atOnce.push_back(rig.board->state);
      rig.RunFor(kSettle);
    }
  }
  ASSERT_FALSE(atOnce.empty());

  GameRig sliced(c.seed);
  sliced.board->dealsInSlices = true;
  StartGameOf(sliced, c);
  StartLevelOf(sliced, c);
  sliced.board->FinishDeal();
  int slow = 0;
  for (const BoardState& expected : atOnce) {
    sliced.game->ShuffleBoard();
    if (sliced.board->Dealing()) {
      ++slow;
      EXPECT_EQ(ShownTiles(sliced), 0) << "a board that takes no tap is not shown";
      const int left = sliced.game->shuffleCount;
      sliced.game->ShuffleBoard();
      EXPECT_EQ(sliced.game->shuffleCount, left) << "a second shuffle waits for the first";
      while (sliced.board->Dealing()) sliced.RunFrames(1, kFrame);
      // The tiles' flight to their new cells plays out from the end of the draws.
      sliced.RunFor(Board::kShuffleSettleSeconds - 3 * kFrame);
      EXPECT_TRUE(sliced.board->IsSettling());
    }
    EXPECT_TRUE(sliced.board->state == expected);
    sliced.RunFor(kSettle);
  }
  EXPECT_GE(slow, 1) << "at least one shuffle needed more than its first try";
}

}  // namespace
}  // namespace twinpath::testing
